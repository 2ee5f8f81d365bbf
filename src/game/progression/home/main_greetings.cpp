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
        if (row.UnlockDecorationLevel == 0 && row.UnlockDress.empty()) continue;
        GiftLevel.push_back(level);
        const Ref<Node> bubble = LevelNode(level)->FindDeep(kGiftBubble);
        bubble->SetActive(true);
        GameUtil::PlayBreathAction(bubble, 1.02f, 1.5f);
    }
}

void Main::InitMainGift() {
    for (const int level : GiftLevel) {
        if (level <= MainData::instance().GetPassedLevel()) LevelNode(level)->FindDeep(kGiftBubble)->Destroy();
    }
}

void Main::MainGift() {
    const int level = MainData::instance().GetPassedLevel();
    if (std::ranges::count(GiftLevel, level) == 0 || !Rewards::TakeFirstTime(fmt::format("GiftUnlock{}", level)))
        return;
    if (const auto gift = PopupWindowFactory::Create<ShowGift>()) {
        gift->LevelIndex = level;
        gift->Show();
    }
}

// One thing at a time: first the new level, then the rest.
Routine Main::Greet() {
    if (!mUnlocking.IsDone()) SetSceneTouchEnable(false);
    co_await mUnlocking;
    NewHandTips();
}

void Main::NewHandTips() {
    if (CameFrom(PageNumber::P001)) GreetFromRestaurant();
    if (CameFrom(PageNumber::P002) && Prefs::GetInt(kPlayP002Count) == 1) PointOut(Guide::CardDraw);
    CommonUI::Instance->CardGetClickCallback = {this, [this] { EndHint(Guide::CardDraw); }};
    CommonUI::Instance->CardShowClickCallback = {this, [this] { EndHint(Guide::CardBook); }};
}

void Main::GreetFromRestaurant() {
    const int visit = MainData::instance().PlayP001Count;
    const bool isMakeoverDue = ModelTransformPanel::CountVisit() && visit >= 3;
    if (const auto makeover = isMakeoverDue ? ModelTransformPanel::Offer() : nullptr) {
        makeover->OnClose = {this, &Main::MainGift};
        return;
    }
    MainGift();
    if (visit == 1) PointOut(Guide::DressShop);
    if (visit == 2) Start(ShowDailyBonus());
}

void Main::PointOut(Guide guide) {
    struct Hint {
        std::string_view shownKey;
        Ref<Node> target;
        int order;
        const char* voice;
        float voiceDelay;
    };
    const Ref<CommonUI> hud = CommonUI::Instance;
    const Hint hint = guide == Guide::DressShop ? Hint{kIsClickDressButton, handDressPos, 10, "Main:002", 2}
                      : guide == Guide::CardDraw
                          ? Hint{PrefKeys::kIsClickCardGetButton, hud->HandGetObj, 100, "Main:003", 1.5f}
                          : Hint{PrefKeys::kIsClickCardGetShowButton, hud->HandShowObj, 100, "Main:004", 2};
    if (!Rewards::TakeFirstTime(hint.shownKey)) return;
    PlayNewHandAnim(hint.target, hint.order);
    mOpenHints.push_back(guide);
    GameEvents::TrackGuide(guide, GuideStep::Shown);
    After(hint.voiceDelay, {this, [voice = hint.voice] { Common::PlaySoundEffect(voice); }});
}

void Main::PlayNewHandAnim(Ref<Node> RefHand, int order) {
    if (!mHand) {
        const Ref<Node> hand = GameUtil::InstantiateDump("Blueprints/hand", handDressPos);
        if (hand) mHand = hand->Get<Hand>();
        if (!mHand) return;
    }
    GameUtil::AddChild(RefHand, mHand->node);
    mHand->node->SetActive(true);
    mHand->node->SetLocalScale(100);
    mHand->SetHandLayer(SortingLayer::GameUI, order);
    mHand->PlayAniClickAnimation(2, 6);
}

void Main::EndHint(Guide guide) {
    if (mHand) {
        mHand->StopPlayClickAnimation();
        mHand->node->SetActive(false);
    }
    if (std::erase(mOpenHints, guide) > 0) GameEvents::TrackGuide(guide, GuideStep::Followed);
}

}  // namespace lk
