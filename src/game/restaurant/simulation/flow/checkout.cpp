// Prices, payment and leaving.

#include <limits>

#include "game/frame/config/level_tables.h"
#include "game/frame/config/upgrade_tables.h"
#include "game/frame/input/pointer.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/values.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/main_data.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/level/bubbles/guest_bubble.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/flow/placement.h"
#include "game/restaurant/simulation/views/bill.h"

namespace lk::GuestManager {

namespace {

// The first pearl flies at once, the second after 0.2 seconds, the third after 0.4.
constexpr float kSecondsBetweenPearls = 0.2f;
// The special guest reads the tip, sulks, and then goes.
constexpr float kSpecialTipSeconds = 3;
constexpr float kSulkSeconds = 1.5f;

// The row of the item's present level; all zero when it has none.
const UpgradelItemsConfig& CurrentRow(std::string_view item) {
    static const UpgradelItemsConfig kNone;
    const auto* row = UpgradelItemsConfigByte::Tem(UpgradeData::instance().GetUpgradeLockLevelKey(item));
    return row ? *row : kNone;
}

// Rounded down. A damaged save can hold any ratio, and a bonus that is not a number an int holds is none.
int Bonus(float coins) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0. The largest
    // int rounds up when made a float, hence >= and not >: the cast below would be undefined for
    // that value.
    if (!(coins > 0) || coins >= static_cast<float>(std::numeric_limits<int>::max())) return 0;
    return static_cast<int>(coins);
}

// Settles one guest and sends its party off. `paidBefore` is how many were paid earlier in the
// same visit, 0 for the first.
void Pay(Ref<Player> guest, int paidBefore, const Places& exits) {
    // Set at once, because TakePayments skips complete guests and the guest stays on the scene
    // while aniBill02 plays.
    guest->IsCompleteGuest = true;
    guest->mGuestStatus = GuestStatus::CheckOuting;
    guest->ResetBleed();
    guest->HideBubble();
    Common::PlaySoundEffectOneShot("P001:007");

    // A guest with an empty bill brings no money and no achievement, but still counts as completed
    // and leaves.
    if (!guest->_mBillFoodList.empty()) {
        AchievementManager::Instance().IncreaseDoneNum(AchievementKey::kGuestPaid);
        if (guest->IsVip()) AchievementManager::Instance().IncreaseDoneNum(AchievementKey::kVipPaid);
        CollectPayment(guest, Bonuses::Yes);
    }
    ChefUI::Instance->AddCompeleGuestCount(paidBefore);

    // Such a guest leaves at once. For the others, leaving hangs on the end of aniBill02.
    if (guest->GetBubbleTessel()->IsBleedToLowPercent20()) return DiveAwayGuest(guest, exits);
    guest->PlayHappyParticles();
    guest->PlayAnimation(AnimationName::aniBill02, false, {guest, [guest, exits] { DiveAwayGuest(guest, exits); }});
}

void TakePayments(Player& shopkeeper, const Places& exits) {
    int paid = 0;
    // One visit to the counter settles everyone who has reached it; guests still walking there are
    // passed over.
    for (const Ref<Player> guest : Record().GetCheckOutPlayer()) {
        if (!guest->IsCompleteGuest && guest->HasArrived()) Pay(guest, paid++, exits);
    }
    // Whoever comes to the counter later needs a tap of its own.
    shopkeeper.ArriveAgain(ToDestinationState::EnterManagerIdle);
}

Routine SulkAndLeave(Ref<Player> guest) {
    co_await Seconds(kSpecialTipSeconds);
    guest->HideBleed();
    // Lets the routine wait for an animation: its end resolves the promise, and only then does the
    // last pause begin.
    const Promise<bool> stamped;
    guest->PlayAnimation(AnimationName::aniAngry02, false, {guest, [stamped] { stamped.Resolve(true); }});
    co_await stamped;
    co_await Seconds(kSulkSeconds);
    DiveAwayGuest(guest, {GameUtil::FindSceneNode("startPos1", GameUtil::FindSceneNode("GameView"))});
}

}  // namespace

int GetFoodMoney(FoodTypeName food) {
    // An item without a row costs 0, as CurrentRow then gives zeros. Sugar and pastry add the
    // bonus of a second item.
    const int price = CurrentRow(UpgradeItemOf(food)).prc;
    if (food == FoodTypeName::Sugar) return price + CurrentRow("SugarS").inc;
    if (food == FoodTypeName::Pastry) return price + CurrentRow("Plate").inc;
    return price;
}

float GetDecorateRatio() {
    float percent = 0;
    // The sum is in percent: decorations that add 0.05 and 0.1 give 15. CollectPayment divides by
    // 100 again.
    for (const char* decoration : UpgradeData::UpgradeDecorateList) percent += CurrentRow(decoration).add * 100;
    return percent;
}

// Adds up the bill, books coins and pearls, and then shows them. Both bonuses are taken from the
// food total and rounded down separately: 90 coins with 15 percent for decoration and a dress
// ratio of 0.25 give 90 + 13 + 22 = 125.
void CollectPayment(Ref<Player> guest, Bonuses bonuses) {
    int coins = 0;
    for (const FoodTypeName food : guest->_mBillFoodList) coins += GetFoodMoney(food);
    // Without bonuses the base is 0, which makes both of them 0; the food and a VIP's pearls are
    // still paid.
    const float bonusBase = bonuses == Bonuses::Yes ? static_cast<float>(coins) : 0;
    const int furnishBonus = Bonus(bonusBase * GetDecorateRatio() / 100);
    const int dressBonus = Bonus(bonusBase * PrefStoreEx::GetFloat(PrefKeys::kDressEndBuffRatio));
    const int pearls = guest->IsVip() ? static_cast<int>(GetPaPaPaVIPList(guest->_PlayerId()).size()) : 0;
    // Booked before the bill is made, so a missing bill costs only the display.
    Record().AddCoin(coins + furnishBonus + dressBonus);
    Record().AddPearl(pearls);

    const Ref<Bill> bill = Bill::Create();
    if (!bill) return;
    const Vec3 from = GameUtil::Vector3DToUI(Record().GetCheckOutBillTxtPos(guest)->Position());
    // Without a counter to tap, the coins fly to where the world's origin is seen.
    const Ref<Node> counter = Record().GetClickPos(ChefToPosName::Bill);
    const Vec3 to = GameUtil::Vector3DToUI(counter ? counter->Position() : Vec3(0));
    bill->ShowCoin(from, to);
    for (int i = 0; i < pearls; ++i) {
        // Captures by value, since the later pearls fly after this function has returned.
        bill->After(static_cast<float>(i) * kSecondsBetweenPearls, {bill, [=] { bill->ShowPearl(from, to); }});
    }
    bill->ShowText(from, coins, dressBonus, furnishBonus, pearls);
}

Routine CheckCheckOutRegion(Places exits) {
    if (const Ref<Player> shopkeeper = Shopkeeper(); shopkeeper && shopkeeper->HasArrived()) {
        // Read once, so that a new errand set while serving is acted on in a later call and not in
        // this one.
        const ToDestinationState errand = shopkeeper->mToDestinationState;
        if (errand == ToDestinationState::EnterManagerTakeOutFood) ServeTakeOut(*shopkeeper);
        if (errand == ToDestinationState::EnterManagerCheckOut) TakePayments(*shopkeeper, exits);
    }
    co_await NextFrame();
}

// Needs at least one exit. The exit is drawn once, before the loop, so the whole party leaves by
// the same door.
void DiveAwayGuest(Ref<Player> guest, Places exits) {
    const Ref<Node> exit = GameUtil::SortRandom(exits).at(0);
    for (const Ref<Player> member : Actors().GetParty(guest)) {
        // Gives up the member's place before it walks off, so the place does not stay taken until
        // it reaches the door.
        Record().RemovePlayerFromPos(member);
        Actors().DiveAwayPlayer(member, exit);
    }
}

void SendSpecialGuestAway(Ref<Player> guest) {
    // A call made while the guest is still walking changes nothing.
    if (!guest->HasArrived()) return;
    guest->IsCompleteGuest = true;
    guest->PauseBleed();
    ++Record().TimeOutGuestCount;
    // Without its floating text the guest still goes: one who stayed, finished, at the counter would keep the level
    // from ending.
    if (const Ref<Bill> bill = Bill::Create()) bill->ShowSpecialTip(GameUtil::FindSceneNode("special_tip_pos"));
    guest->Start(SulkAndLeave(guest));
}

SpecialDemand GetSpecialGuestKey() {
    const GuestConfig* row = GuestConfigByte::Tem(MainData::instance().LevelLock);
    // An empty demand stands for no row, no special food and a demand already met; the caller that
    // opens the bill tests just the item.
    if (!row || row->SpecialFood.empty() || IsSpecialFoodMet(row->SpecialFood)) return {};
    return {row->SpecialFood, SpecialFoodLevel(row->SpecialFood)};
}

}  // namespace lk::GuestManager
