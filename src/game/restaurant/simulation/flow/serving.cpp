// The shopkeeper's walks, and how food gets from her tray to the guests.

#include <fmt/core.h>

#include "game/frame/input/pointer.h"
#include "game/frame/util/device.h"
#include "game/frame/util/scene_objects.h"
#include "game/restaurant/level/bubbles/guest_bubble.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/flow/placement.h"
#include "game/restaurant/simulation/views/effects.h"
#include "game/restaurant/simulation/views/food_base.h"

namespace lk::GuestManager {

namespace {

using enum ToDestinationState;

constexpr float kSecondsBetweenFoods = 0.2f;
constexpr float kSingleFoodSeconds = 0.5f;
// From the landing of the last food until the guest acts on it.
constexpr float kSettleSeconds = 0.5f;
// A meal whose animations have not ended it after more whole seconds of the wall clock than this is over all the same.
constexpr std::int64_t kLongestMealSeconds = 13;

// ServeAtTable compares the shopkeeper's state with this function's answer, so a walk to a table
// must be started with the same reason, or nobody there is served.
ToDestinationState ReasonToVisit(ChefToPosName spot) {
    if (spot == ChefToPosName::Table01) return EnterManagerTable01;
    if (spot == ChefToPosName::Table02) return EnterManagerTable02;
    return Kitchen::FoodMadeAt(spot) ? EnterManagerToFood : EnterManagerCheckOut;
}

// Everything but Table01 becomes Table02, so OnClickPlayerCallback rules out None and CheckOut
// before it calls this.
ChefToPosName SpotOf(PlayerInRegion table) {
    return table == PlayerInRegion::Table01 ? ChefToPosName::Table01 : ChefToPosName::Table02;
}

bool TrayHasSomethingFor(const Player& guest) {
    return ChefUI::Instance->HaveFood(guest._mFoodList) != FoodTypeName::None;
}

// The food flies from the tray into the guest's bubble, and from there onto its table, if it has one.
void Deliver(Ref<Player> guest, FoodTypeName food, float seconds, Action then) {
    const Ref<Node> target = guest->GetBubbleTessel()->GetBubbleCenter();
    const auto land = [=] {
        PlayEffect("guest_demands", target);
        // A bill of one food is laid in the table's centre slot; with more, the table picks a slot
        // for each.
        Record().AddFood2Table(Record().GetTablePlayerInRegionPos(guest), food, guest->_mBillFoodList.size() == 1);
        if (then) guest->After(kSettleSeconds, then);
    };
    // The food leaves the order at take-off, not on landing. The flow's next step comes while it
    // is still in the air and would otherwise serve it a second time.
    guest->RemoveFood(food);
    ChefUI::Instance->FoodFlyToPos(food, GameUtil::Vector3DToUI(target->Position()), seconds, {guest, land});
}

void DeliverWholeOrder(Ref<Player> guest, float secondsApart, Action then) {
    // A copy, because Deliver removes each food from the guest's own list while the loop runs.
    const Foods order = guest->_mFoodList;
    for (size_t i = 0; i < order.size(); ++i) {
        // The flights start together and differ in length. At 0.2 seconds apart, two foods land
        // after 0.2 and 0.4 seconds, and `then` follows at 0.9. Only the last food carries `then`,
        // so an empty order would never call it.
        Deliver(guest, order[i], static_cast<float>(i + 1) * secondsApart, i + 1 == order.size() ? then : Action());
    }
}

// The guest then shows what is still missing, unless that has come in the meantime: seated again then, it would leave
// its meal for an empty bubble whose patience runs out.
void DeliverOneFood(Ref<Player> guest, ToDestinationState waitingAs) {
    const auto askForTheRest = [=] {
        if (!guest->_mFoodList.empty()) guest->ArriveAgain(waitingAs);
    };
    // Callers have checked with CanServe that the tray holds something for the guest, so this is
    // not None.
    Deliver(guest, ChefUI::Instance->HaveFood(guest->_mFoodList), kSingleFoodSeconds, {guest, askForTheRest});
}

void Cheer(Ref<Player> guest) {
    guest->ResetBleed();
    guest->PlayAnimation(AnimationName::aniHappy);
}

bool CanServe(const Player& shopkeeper, const Player& guest) {
    return shopkeeper.HasArrived() && guest.HasArrived() && TrayHasSomethingFor(guest);
}

void ServeAtTable(Ref<Player> leader) {
    const Ref<Player> shopkeeper = Shopkeeper();
    const ChefToPosName table = SpotOf(Record().GetTablePlayerInRegionPos(leader));
    // This is tested at every step of the flow, not just on arrival, so a shopkeeper who stays at
    // the table serves as soon as her tray has something. One who came for the other table serves
    // nobody here.
    if (!shopkeeper || shopkeeper->mToDestinationState != ReasonToVisit(table) || !CanServe(*shopkeeper, *leader))
        return;

    if (ChefUI::Instance->IsHaveAllFood(leader->_mFoodList)) {
        leader->ResetBleed();
        ServeWholeOrderAtTable(leader, kSecondsBetweenFoods);
        return;
    }
    // Only part of the order is there. If a leader wants tea and a bun and the tray has just tea,
    // the tea flies now; the bun is then the whole remaining order and later takes the branch
    // above, which starts the meal.
    for (const Ref<Player> member : Actors().GetParty(leader)) Cheer(member);
    DeliverOneFood(leader, EnterGuestHallFood);
}

// Time spent away from the game counts, so a meal may end here while the guest still eats. The leader leaves its
// dishes and is ready to pay at once; its party follows it when it pays.
void EndLongMeal(Player& guest) {
    // A difference of 13 still counts as eating; 14 ends the meal.
    if (GameUtil::GetTimeStampL() - guest.mStartEatFoodTime <= kLongestMealSeconds) return;
    guest.mGuestStatus = GuestStatus::CheckOut;
    // Companions change only their status; the table is handled once, through the leader.
    if (!guest.IsShowGuestBubble) return;
    guest.ResetBleed();
    // Noted while the guest still holds its seat: once Send has moved it, the lookup by seat finds
    // no table.
    guest.mPlayerInRegion = Record().GetTablePlayerInRegionPos(&guest);
    Record().AddDirty2Table(guest.mPlayerInRegion);
}

// The leader alone goes to the counter, so one place is enough for any party. If the waiting area
// is full too, it keeps its seat and the next step tries again.
void SendToPay(Ref<Player> leader) {
    if (const auto room = RoomOrWait(GuestStatus::CheckOut, 1)) room->Send({leader});
}

}  // namespace

void ManagerWalk(Ref<Node> clickFoodPos) {
    const ChefToPosName spot = Record().GetChefPosNameByManagerWalkRegionList(clickFoodPos).key;
    ManagerWalk(spot, clickFoodPos, ReasonToVisit(spot), {});
}

void ManagerWalk(ChefToPosName spot, Ref<Node> clickFoodPos, ToDestinationState reason, Ref<Player> clickPlayer) {
    const Ref<Node> target = Record().GetChefPos(spot);
    // The tutorial alone does not stop her, since IsPauseGame covers just the story and the pause.
    if (IsPauseGame() || !target) return;
    if (spot != ChefToPosName::Tea) Record().HideTeaBubble();

    if (const Ref<Player> shopkeeper = Shopkeeper()) {
        // Both are overwritten at every walk, even with nothing, so that on arrival she does not
        // act on an earlier tap. ServeTakeOut reads ClickPlayer.
        shopkeeper->ClickFoodPos = clickFoodPos;
        shopkeeper->ClickPlayer = clickPlayer;
        shopkeeper->WalkTo(target, reason);
    }
}

void OnClickPlayerCallback(Ref<Player> guest) {
    const PlayerInRegion region = GetGuestInRegion(guest);
    // A guest who holds neither a table nor a counter place, such as one in the waiting area, does
    // not react to taps.
    if (region == PlayerInRegion::None) return;
    if (region != PlayerInRegion::CheckOut)
        return ManagerWalk(SpotOf(region), {}, ReasonToVisit(SpotOf(region)), guest);

    // The reason for the guest's last walk or arrival tells a payer from one who still waits for
    // food; both stand at the counter.
    const bool wantsToPay = guest->mToDestinationState == EnterGuestCheckOut;
    if (guest->IsSpecialFood && !guest->IsCompleteGuest && !wantsToPay) return SendSpecialGuestAway(guest);
    ManagerWalk(ChefToPosName::Bill, {}, wantsToPay ? EnterManagerCheckOut : EnterManagerTakeOutFood, guest);
}

PlayerInRegion GetGuestInRegion(Ref<Player> guest) {
    return Record().IsInCheckOutPos(guest) ? PlayerInRegion::CheckOut : Record().GetTablePlayerInRegionPos(guest);
}

// The answer is that for the last guest who waits there.
TrayCheck IsHaveFoodInTable(PlayerInRegion table) {
    TrayCheck check;
    for (const Ref<Player> guest : Record().GetTablePlayer()) {
        if (guest->IsCompleteGuest) continue;
        // This comes before the test for the table, so special guests at either table are listed
        // as unserved.
        if (guest->IsSpecialFood) {
            check.unserved.push_back(guest);
            continue;
        }
        if (guest->mGuestStatus != GuestStatus::HallFood || GetGuestInRegion(guest) != table) continue;
        check.hasFood = TrayHasSomethingFor(*guest);
        if (!check.hasFood) check.unserved.push_back(guest);
    }
    return check;
}

// The search ends at the first guest whom the tray can serve, so later ones are not listed. With
// guests A, B and C and food for B alone, hasFood is true and unserved holds just A.
TrayCheck IsHaveFoodInCheckOut() {
    TrayCheck check;
    for (const Ref<Player> guest : Record().GetCheckOutTakeOutFoodPlayer()) {
        if (guest->IsCompleteGuest) continue;
        check.hasFood = !guest->IsSpecialFood && TrayHasSomethingFor(*guest);
        if (check.hasFood) break;
        check.unserved.push_back(guest);
    }
    return check;
}

bool IsHaveCheckOutGuest() { return !Record().GetCheckOutPlayer().empty(); }

Ref<Node> CreateFood(FoodTypeName food, Ref<Node> parent, bool isSpecialFood) {
    if (food == FoodTypeName::None) return {};
    const std::string blueprint = fmt::format("UI/P001_Chef/Food/{}.blueprint", UpgradeItemOf(food));
    const Ref<Node> object = GameUtil::InstantiateDump(blueprint, parent);
    if (object && isSpecialFood) {
        const Ref<FoodBase> view = object->Get<FoodBase>();
        view->IsSpecailFood = true;
        view->RefreshIcon();
    }
    return object;
}

void ServeWholeOrderAtTable(Ref<Player> leader, float secondsApart) {
    const auto startEating = [leader] {
        // The party is looked up when the last food has settled, not when it takes off.
        for (const Ref<Player> member : Actors().GetParty(leader)) member->ArriveAgain(EnterGuestEatFood);
    };
    DeliverWholeOrder(leader, secondsApart, {leader, startEating});
}

void ServeTakeOut(Player& shopkeeper) {
    const Ref<Player> guest = shopkeeper.ClickPlayer;
    // The guest was tapped before the walk began and may have moved or changed status since, so
    // place and status are checked on arrival.
    if (!Record().IsInCheckOutPos(guest) || guest->mGuestStatus != GuestStatus::TakeOutFood) return;
    if (guest->IsCompleteGuest || guest->IsSpecialFood || !CanServe(shopkeeper, *guest)) return;

    Cheer(guest);
    if (ChefUI::Instance->IsHaveAllFood(guest->_mFoodList)) {
        // The guest already holds a place at the counter, so it does not walk: it arrives again
        // where it stands, now in order to pay.
        DeliverWholeOrder(guest, kSecondsBetweenFoods, {guest, [guest] { guest->ArriveAgain(EnterGuestCheckOut); }});
    } else {
        DeliverOneFood(guest, EnterGuestTakeOutFood);
    }
}

Routine CheckTableRegion() {
    for (const Ref<Player> guest : Record().GetTablePlayer()) {
        // Read before EndLongMeal can change it: a leader whose meal ends here still counts as
        // eating in this pass and is sent to pay in the next one.
        const GuestStatus status = guest->mGuestStatus;
        if (status == GuestStatus::EatFood) EndLongMeal(*guest);
        if (!IsActiveLeader(guest)) continue;
        if (status == GuestStatus::CheckOut) SendToPay(guest);
        if (status == GuestStatus::HallFood) ServeAtTable(guest);
    }
    co_await NextFrame();
}

}  // namespace lk::GuestManager
