/*
 * Leads the player through the first level with two scripted guests. NewGuide moves the page's
 * mNewGuideStep, which brings the guests in, while callbacks from the shopkeeper, the guest, the
 * steamer and the card move the finer HintStep within each visit. The first guest buys sugar and
 * ends in FinishFirstGuest; the second has tea and a bun and ends in Finish. InitNewGuide must
 * come first, as it creates the hint and stores the doors that the rest uses.
 */
#include "game/restaurant/level/tutorial/p001_guide.h"

#include "engine/core/promise.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/input/pointer.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/values.h"
#include "game/progression/cards/card_manager.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/level/p001.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/stations/steaming_or_baking_food_bun.h"

namespace lk {

using enum HintStep;

namespace {

constexpr std::string_view kIsCompleteKey = "P001IsCompleteNewGuide";

Ref<Player> Shopkeeper() { return PlayerManager::Instance->GetPlayer(PlayerId::Manager); }

}  // namespace

// The first bun is ready for so short a time that it always burns, which is the lesson for the NoFail card.
bool P001Guide::IsFirstBun() { return PrefStoreEx::GetInt(PrefKeys::kIsFirstDoBun, 1) == 1; }

// FinishFirstGuest saves this, so it is already true while the second guest is being served.
bool P001Guide::IsComplete() { return PrefStoreEx::GetInt(kIsCompleteKey) == 1; }

void P001Guide::InitNewGuide(Ref<P001> page, Places doors, Action onFinished) {
    mPage = page;
    mDoors = std::move(doors);
    mOnFinished = std::move(onFinished);

    // A dish that was thrown away would never be made again.
    ChefUI::Instance->SetClickEnable(false);
    ChefUI::Instance->OnClickNoFailCallback = {this, &P001Guide::OnNoFailCardTapped};
    Shopkeeper()->OnCompleteWalkCallback.Add(
        this, [this](Ref<Node> tapped, Ref<Node>, bool) { OnShopkeeperArrived(tapped); });
    const auto steamer = ChefDataManager::Instance->StationOf(FoodTypeName::Bun01).As<SteamingOrBakingFoodBun>();
    steamer->OnFoodToGood = {this, &P001Guide::OnBunReady};
    steamer->OnFoodToBurnt = {this, &P001Guide::OnBunBurnt};

    mPage->mHint = Hint::Create(page->GameUI);
    // A plain std::function with a bare pointer, unlike the callbacks below that also name their
    // owner: the hint must not ask it once this guide is gone.
    mPage->mHint->IsClickVailde = std::bind_front(&P001Guide::IsTapAccepted, this);
    // The step that arrives here is the waiting one, such as ClickSugar, so the row is looked up
    // with WaitingAt and not with ShownAt.
    mPage->mHint->OnClickMask = {this, [this](HintStep step) { OnAcceptedTap(*LessonStep::WaitingAt(step)); }};
    mPage->mHint->OnShowFingerTipCallback = {this, &P001Guide::FlashTarget};
}

// Does one stage per call and has to be called again for the next. Stages that wait first set an
// in-between value, such as NewGuideStorying or GuestIng01; a call made during the wait then falls
// to the default and cannot start the same scene twice.
Routine P001Guide::NewGuide() {
    using enum NewGuideStep;
    switch (mPage->mNewGuideStep) {
        case NewGuideStory:
            mPage->mNewGuideStep = NewGuideStorying;
            co_await Seconds(1);
            co_await GuestManager::ShowNewGuideStoryBubble({this, [this] { mPage->mNewGuideStep = NewGuideStoryEnd; }});
            break;
        // Only moves the stage on; the guest comes in at the next call.
        case NewGuideStoryEnd: mPage->mNewGuideStep = EnterGuest01; break;
        case EnterGuest01:
            mPage->mNewGuideStep = GuestIng01;
            co_await GuestManager::EnterNewGuideGuest01(NextDoor());
            // Has to follow the wait, because it looks the guest up in the list of those who are
            // there.
            FollowGuest();
            break;
        // Set by FinishFirstGuest two seconds after the first guest has paid.
        case EndGuest01: mPage->mNewGuideStep = EnterGuest02; break;
        case EnterGuest02:
            mPage->mNewGuideStep = GuestIng02;
            co_await GuestManager::EnterNewGuideGuest02(NextDoor());
            FollowGuest();
            break;
        default: break;
    }
}

// The first in the list, so a guest must be present when this is called.
Ref<Player> P001Guide::Guest() { return PlayerManager::Instance->GetAllGuestPlayers().at(0); }

Ref<Node> P001Guide::TapObjectOf(HintTarget target) {
    // The guest has no fixed place, so its bubble is asked for each time.
    if (target == HintTarget::Guest) return Guest()->bubble_pos;
    if (const auto piece = ParseEnum<TeaPice>(EnumName(target)))
        return ChefDataManager::Instance->GetClickPosByPice(*piece);
    // The other targets are found by name, first among the tea pieces and then among the places. A
    // name in neither enum makes value() throw, so the enumerators have to be spelled alike.
    return ChefDataManager::Instance->GetClickPos(ParseEnum<ChefToPosName>(EnumName(target)).value());
}

void P001Guide::SendShopkeeperTo(HintTarget target) {
    ChefDataManager::Instance->OnClickManagerRegionDelegate.Raise(TapObjectOf(target));
}

Ref<Node> P001Guide::NextDoor() { return GameUtil::SortRandom(mDoors).at(0); }

void P001Guide::FollowGuest() {
    const Ref<Player> guest = Guest();
    // The reason is read on arrival and not now, so this one callback serves both the walk to the
    // seat and the later walk to the bill.
    guest->OnCompleteWalkCallback.Add(this, [this, guest] { OnGuestArrived(guest->mToDestinationState); });
    guest->OnEatFood.Add(this, &P001Guide::OnGuestHasEaten);
    // A guest who was there before the callback was added would not be reported, and its first
    // lesson would never start.
    if (guest->HasArrived()) OnGuestArrived(guest->mToDestinationState);
}

// The reason for the walk picks the lesson: the takeaway guest starts with the sugar steps, the
// seated one with tea after a second, and a guest at the counter with the bill for the bun.
void P001Guide::OnGuestArrived(ToDestinationState reason) {
    if (reason == ToDestinationState::EnterGuestTakeOutFood) GoTo(HintBleed);
    if (reason == ToDestinationState::EnterGuestHallFood) GoToAfter(1, HintTeaCupPre);
    if (reason == ToDestinationState::EnterGuestCheckOut) GoTo(HintCheckOutBun);
}

void P001Guide::OnGuestHasEaten() {
    ChefDataManager& level = *ChefDataManager::Instance;
    const auto slots = level.IsCheckOutEmpty(1);
    if (!GuestManager::IsNewGuide() || !slots) return;
    // The old place is given up before the new one is taken, so the guest is not on record at
    // both. The reason given to the walk is what later makes OnGuestArrived show the bill.
    level.RemovePlayerFromPos(Guest());
    level.AddPlayer2CheckOutPos(slots->front(), Guest());
    Guest()->WalkTo(slots->front(), ToDestinationState::EnterGuestCheckOut);
}

// Acts on why the shopkeeper walked; the tapped node matters only at a station, where one reason
// covers several places.
void P001Guide::OnShopkeeperArrived(Ref<Node> tapped) {
    if (!GuestManager::IsNewGuide()) return;
    constexpr float kSecondsPerDish = 0.4f, kWipingSeconds = 1.5f;
    switch (Shopkeeper()->mToDestinationState) {
        case ToDestinationState::EnterManagerToFood: return OnShopkeeperAtStation(tapped);
        case ToDestinationState::EnterManagerTakeOutFood: Start(DeliverSugar()); break;
        case ToDestinationState::EnterManagerCheckOut:
            // CompleteBunGuest comes right after ClickCheckOutBun. At any other step a walk to the
            // counter takes no payment here.
            if (mPage->mHint->mHintStep != CompleteBunGuest) break;
            GuestChecktOut();
            return GoTo(HintClearTable);
        case ToDestinationState::EnterManagerTable02:
            // A walk to the table has two meanings. At CompleteClearTable it is for wiping, and
            // the tutorial ends 1.5 seconds later; before that it serves the guest, but only if
            // every dish of the order is at hand.
            if (mPage->mHint->mHintStep == CompleteClearTable) {
                After(kWipingSeconds, {this, &P001Guide::Finish});
            } else if (ChefUI::Instance->IsHaveAllFood(Guest()->_mFoodList)) {
                GuestManager::ServeWholeOrderAtTable(Guest(), kSecondsPerDish);
            }
            break;
        default: break;
    }
}

// A station is known by comparing its node with the one that TapObjectOf gives for the target. The
// bun lesson alone is delayed, by two seconds after the water, so that the tea can brew.
void P001Guide::OnShopkeeperAtStation(Ref<Node> station) {
    constexpr float kBrewingSeconds = 2;
    if (station == TapObjectOf(HintTarget::Sugar)) GoTo(HintSugarGiveToGuest);
    if (station == TapObjectOf(HintTarget::TeaCup)) GoTo(HintTea);
    if (station == TapObjectOf(HintTarget::Tea)) GoTo(HintTeaWater);
    if (station == TapObjectOf(HintTarget::Water)) GoToAfter(kBrewingSeconds, HintBun01);
    if (station == TapObjectOf(HintTarget::Bun01)) GoTo(HintBunWarningTime);
}

Routine P001Guide::DeliverSugar() {
    constexpr float kBeat = 0.5f;
    // Kept for the whole routine, so that the steps after each wait still speak of the same guest.
    const Ref<Player> guest = Guest();
    co_await Seconds(kBeat);

    const Ref<Node> bubble = guest->GetBubbleCenter();
    // Turns a chain of callbacks into something the routine can wait for: the sugar lands, the
    // particles play, the bubble hides, and onBubbleGone resolves it. The lambda holds a copy,
    // which shares its state with the one awaited below.
    const Promise<bool> handedOver;
    const Action onBubbleGone{this, [handedOver] { handedOver.Resolve(true); }};
    ChefUI::Instance->FoodFlyToPos(FoodTypeName::Sugar, GameUtil::Vector3DToUI(bubble->Position()), kBeat,
                                   {guest, [guest, bubble, onBubbleGone] {
                                        GameUtil::PlayParticleFromResourceNew(
                                            "Particles/Partical_Blueprint/P001_Chef/guest_demands.blueprint", bubble);
                                        guest->HideBubble(kBeat, onBubbleGone);
                                    }});
    co_await handedOver;

    co_await Seconds(kBeat);
    guest->ShowBubble(BubbleContentType::CheckOut);
    GoTo(HintCheckOutSugar);
}

void P001Guide::OnBunReady() {
    // Nothing is shown when the first bun is ready; OnBunBurnt takes up the lesson when it burns.
    if (GuestManager::IsNewGuide() && !IsFirstBun()) GoTo(HintBunGoodTime);
}

void P001Guide::OnBunBurnt() {
    // OfferNoFailCard clears the first-bun mark, so BunFastBurnt is for the first one and a later
    // burnt bun gets HintBunBurntTime.
    if (GuestManager::IsNewGuide()) GoTo(IsFirstBun() ? BunFastBurnt : HintBunBurntTime);
}

void P001Guide::OfferNoFailCard() {
    // Cleared before anything else, so that the next ready bun passes the test in OnBunReady and
    // shows HintBunGoodTime.
    PrefStoreEx::SetInt(PrefKeys::kIsFirstDoBun, 0);
    CardManager::Instance().AddToolCard(EnumName(PropCardType::NoFail), 1);
    // A collection that was damaged may lack the card, and then the lesson would wait for ever for a tap on a card
    // that is not there: the burnt bun is thrown away and cooked again, as a later one is.
    if (CardManager::Instance().GetToolCardNum(EnumName(PropCardType::NoFail)) <= 0) return GoTo(HintBunBurntTime);
    ChefUI::Instance->ShowNewGuidePropsTool(true);
    ChefUI::Instance->RefreshPropsText();
    // The card must be in reach.
    mPage->mHint->SetMaskVisible(false);
    mPage->mHint->SetHandLayer(SortingLayer::PopupUI1);
    GoTo(HintClickToolToGoodBun);
}

void P001Guide::OnNoFailCardTapped() {
    // The callback stays set for the whole tutorial, so a tap on the card at another step has to
    // be ignored.
    if (mPage->mHint->mHintStep != ClickToolToGoodBun) return;
    ReportLesson(LessonState::Done, Lesson::NoFailCard);
    ChefDataManager::Instance->RefreshTimerBg(FoodTypeName::Bun01);
    mPage->mHint->SetMaskVisible(true);
    // "It's ready" waits for the bun that the card brings back: while the card flies the bun is still burnt, and a tap
    // on it then would send the shopkeeper to throw it away.
    mPage->mHint->mHintStep = HintBunWarningTimeComplete;
    mPage->mHint->Hide();
}

// Used for both guests. The guest's region is read for the dirty mark, and the payment taken,
// before the guest is sent away to the doors.
void P001Guide::GuestChecktOut() {
    const Ref<Player> guest = Guest();
    ChefDataManager::Instance->ShowDirtyWarn(guest->mPlayerInRegion);
    GuestManager::CollectPayment(guest, GuestManager::Bonuses::No);
    GuestManager::DiveAwayGuest(guest, mDoors);
}

void P001Guide::FinishFirstGuest() {
    GoTo(CompleteSugarGuest);
    GuestChecktOut();
    // Saved here and not in Finish, so leaving during the second visit still counts as having done
    // the tutorial.
    PrefStoreEx::SetInt(kIsCompleteKey, 1);
    // The pause comes before the stage changes, so until then NewGuide has nothing to do and the
    // second guest stays out.
    After(2, {this, [this] { mPage->mNewGuideStep = NewGuideStep::EndGuest01; }});
}

// Runs the owner's callback first, while the controls are still in their tutorial state, and then
// gives back what was held: the clicks that InitNewGuide turned off, the guest count and the home
// button. The card tool that OfferNoFailCard showed is put away.
void P001Guide::Finish() {
    mPage->mNewGuideStep = NewGuideStep::EndGuest02;
    mOnFinished();
    ChefUI::Instance->SetGuestNumVisible(true);
    ChefUI::Instance->SetClickEnable(true);
    ChefUI::Instance->ShowNewGuidePropsTool(false);
    CommonUI::Instance->homeButton->SetActive(true);
    ChefDataManager::Instance->CleartNewGuideData();
    // Cleared before the shopkeeper is sent to the bill, so whatever answers that request already
    // finds the tutorial over.
    ChefDataManager::Instance->IsNewGuide = false;
    SendShopkeeperTo(HintTarget::Bill);
    ReportLesson(LessonState::Done, Lesson::WholeTutorial);
}

}  // namespace lk
