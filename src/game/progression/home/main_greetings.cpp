// What the home page puts before the player on arrival: level gifts, pointing hands and the makeover.

#include "engine/storage/prefs.h"
#include "game/dressup/popups/model_transform_panel.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/home/main.h"
#include "game/progression/home/show_gift.h"
#include "game/progression/main_data.h"
#include "game/progression/progression_events.h"
#include "game/progression/rewards.h"
#include "game/restaurant/level/tutorial/hand.h"

namespace lk {

using GameEvents::Guide;
using GameEvents::GuideStep;

namespace {

constexpr const char* kGiftBubble = "bubble_item";

}  // namespace

void Main::GetGiftLevel() {
    for (int level = 1; level <= MainData::kLastLevel; ++level) {
        const GuestConfig& row = GuestConfigByte::At(level);
        // A level counts as a gift level if its row unlocks a decoration, a dress or both.
        if (row.UnlockDecorationLevel == 0 && row.UnlockDress.empty()) continue;
        GiftLevel.push_back(level);
        const Ref<Node> bubble = LevelNode(level)->FindDeep(kGiftBubble);
        bubble->SetActive(true);
        GameUtil::PlayBreathAction(bubble, 1.02f, 1.5f);
    }
}

void Main::InitMainGift() {
    for (const int level : GiftLevel) {
        // The level just passed loses its bubble too, as MainGift now presents its gift. With
        // gifts at 3, 5 and 8 and level 5 passed, only the bubble at 8 stays. GiftLevel keeps all
        // three, because MainGift still looks the passed level up in it.
        if (level <= MainData::instance().GetPassedLevel()) LevelNode(level)->FindDeep(kGiftBubble)->Destroy();
    }
}

void Main::MainGift() {
    const int level = MainData::instance().GetPassedLevel();
    // The list is asked first, so a level without a gift never uses up a first-time mark. Each
    // level has its own key, such as "GiftUnlock5", so a gift isn't presented again on later
    // visits.
    if (std::ranges::count(GiftLevel, level) == 0 || !Rewards::TakeFirstTime(fmt::format("GiftUnlock{}", level)))
        return;
    if (const auto gift = PopupWindowFactory::Create<ShowGift>()) {
        gift->LevelIndex = level;
        gift->Show();
    }
}

void Main::NewHandTips() {
    if (CameFrom(PageNumber::P001)) GreetFromRestaurant();
    // SuperAwake has already counted this return, so 1 means the first time back from the dress
    // shop.
    if (CameFrom(PageNumber::P002) && Prefs::GetInt(kPlayP002Count) == 1) PointOut(Guide::CardDraw);
    CommonUI::Instance->CardGetClickCallback = {this, [this] { EndHint(Guide::CardDraw); }};
    CommonUI::Instance->CardShowClickCallback = {this, [this] { EndHint(Guide::CardBook); }};
}

void Main::GreetFromRestaurant() {
    const int visit = MainData::instance().PlayP001Count;
    // CountVisit stands first so that it runs on every return. Behind the visit test, && would
    // skip it on the first two visits and they would go uncounted.
    const bool isMakeoverDue = ModelTransformPanel::CountVisit() && visit >= 3;
    if (visit == 1) PointOut(Guide::DressShop);
    if (visit == 2) Start(ShowDailyBonus());
    // The makeover goes first and the level gift waits for it to close. If none is due or Offer
    // gives nothing, the gift comes at once; without the early return it would open on top of the
    // makeover.
    if (const auto makeover = isMakeoverDue ? ModelTransformPanel::Offer() : nullptr) {
        makeover->OnClose = {this, &Main::MainGift};
        return;
    }
    MainGift();
}

bool& Main::IsHintShowing(Guide guide) {
    // Gives a reference, so that callers can set or clear the flag itself. Any guide but the first
    // two lands on the card book's flag.
    return guide == Guide::DressShop ? CanClickDress : guide == Guide::CardDraw ? CanClickCardGet : CanClickCardShow;
}

void Main::PointOut(Guide guide) {
    struct Hint {
        std::string_view shownKey;
        Ref<Node> target;
        Vec3 scale;
        int order;
        const char* voice;
        float voiceDelay;
    };
    const Ref<CommonUI> hud = CommonUI::Instance;
    const Hint hint = guide == Guide::DressShop ? Hint{kIsClickDressButton, handDressPos, Vec3(1), 10, "Main:002", 2}
                      : guide == Guide::CardDraw
                          ? Hint{PrefKeys::kIsClickCardGetButton, hud->HandGetObj, Vec3(100), 100, "Main:003", 1.5f}
                          : Hint{PrefKeys::kIsClickCardGetShowButton, hud->HandShowObj, Vec3(100), 100, "Main:004", 2};
    // Each hint has its own key and is shown once. When the key is already taken, no hand, event
    // or voice follows.
    if (!Rewards::TakeFirstTime(hint.shownKey)) return;
    PlayNewHandAnim(hint.target, hint.scale, SortingLayer::GameUI, hint.order);
    IsHintShowing(guide) = true;
    GameEvents::TrackGuide(guide, GuideStep::Shown);
    // Only the pointer to the voice's name is kept. It points to a string literal, so it is still
    // valid when the delay ends and the hint itself is gone.
    After(hint.voiceDelay, {this, [voice = hint.voice] { Common::PlaySoundEffect(voice); }});
}

void Main::PlayNewHandAnim(Ref<Node> RefHand, Vec3 vet, SortingLayer sortingLayer, int orderLayer) {
    // One hand serves all hints: it is made under the dress shop's anchor and then moved under
    // whichever target is wanted. If the hand or its component can't be had, the hint goes on
    // without it.
    if (!NewHand) NewHand = GameUtil::InstantiateDump("Blueprints/hand", handDressPos);
    if (!NewHand || !(mHand = NewHand->Get<Hand>())) return;
    GameUtil::AddChild(RefHand, NewHand);
    NewHand->SetActive(true);
    NewHand->SetLocalScale(vet);
    NewHand->SetPosition(RefHand->Position());
    mHand->SetHandLayer(sortingLayer, orderLayer);
    mHand->PlayAniClickAnimation(2, 6);
}

void Main::EndHint(Guide guide) {
    // The HUD buttons call this on every tap, even when no hand has yet been made. A hand that
    // points elsewhere is hidden as well.
    if (mHand) {
        mHand->StopPlayClickAnimation();
        NewHand->SetActive(false);
    }
    SendHintFollowed(guide);
}

void Main::SendHintFollowed(Guide guide) {
    // Reads and clears the flag in one step, so a hint is reported as followed once, and taps
    // without a showing hint send nothing.
    if (std::exchange(IsHintShowing(guide), false)) GameEvents::TrackGuide(guide, GuideStep::Followed);
}

}  // namespace lk
