/*
 * Sets up the restaurant's display and handles its pause button. OnCreate publishes Instance,
 * wires the controls and puts stars, cards and guest count in their starting state; OnStart then
 * hides the whole display until Show slides it in. Pause and Resume switch the icon, the game and
 * an overlay together, so that the three stay in step.
 */
#include "game/restaurant/level/hud/chef_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/layout/popup_fit.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/restaurant/level/tutorial/hint.h"
#include "game/restaurant/simulation/flow/guest_manager.h"

namespace lk {

LK_COMPONENT(ChefUI);

void ChefUI::Describe(Fields& f) {
    f("mPause", mPause);
    f("pause", pause);
    f("resume", resume);
    f("tray", tray);
    f("mFoodPosList", mFoodPosList);
    f("level_tip", level_tip);
    f("progress", progress);
    f("mStarArray", mStarArray);
    f("mStartStarPos", mStartStarPos);
    f("GuestNum", GuestNum);
    f("Props", Props);
    f("CallVIP", CallVIP);
    f("Burnt", Burnt);
    f("Sufferance", Sufferance);
    f("Fast", Fast);
    f("CallVIPNum", CallVIPNum);
    f("BurntNum", BurntNum);
    f("SufferanceNum", SufferanceNum);
    f("FastNum", FastNum);
    f("CallVIPImage", CallVIPImage);
    f("BurntImage", BurntImage);
    f("SufferanceImage", SufferanceImage);
    f("FastImage", FastImage);
    f("callVIP_tip", callVIP_tip);
    f("burnt_tip", burnt_tip);
    f("sufferance_tip", sufferance_tip);
    f("fast_tip", fast_tip);
    f("vip_tip", vip_tip);
}

void ChefUI::OnCreate() {
    Instance = this;
    ShowPauseIcon(false);
    mPause->onClick.Add(this, &ChefUI::Pause);
    WireTray();
    WireCards();
    SetPropsVisible(false);
    for (const Ref<Node> mark : mStarArray) mark->Find("star")->SetActive(false);
    RefreshProcess();
    SetGuestNumVisible(false);
}

void ChefUI::OnStart() {
    // Show slides the display in only when its node is inactive, so it has to start hidden.
    Hide();
    hint = Hint::Create(node);
    hint->SetMaskVisible(false);
    SetMustVipBtnEnable(false);
}

void ChefUI::Show(Action onShown) {
    constexpr float kSlideSeconds = 0.8f;
    if (!node->IsActiveSelf()) GameUtil::MoveIn(node, std::move(onShown), GameUtil::Direction::UP, kSlideSeconds);
}

void ChefUI::Pause() {
    // During the tutorial a tap does nothing at all: no sound, no tracking and no pause.
    if (GuestManager::IsNewGuide()) return;
    Common::PlaySoundEffect("Common:button");
    GameEvents::TrackClickButton(GameEvents::Button::Pause);
    ShowPauseIcon(true);
    GameUtil::PlayQAction(mPause->node);
    GuestManager::PauseGame();

    // Built at the first pause and kept, since Resume only hides it. Building it each time would
    // stack overlays, and the play button needs its listener just once.
    if (!mPauseOverlay) {
        mPauseOverlay = GameUtil::InstantiateDump("UI/P001_Chef/UI/pause.blueprint",
                                                  GameUtil::FindSceneNode(SceneRoots::kSystemPopupUI));
        if (!mPauseOverlay) return;
        PopupFit::Fit(mPauseOverlay->Find("frame"));
        const Ref<Node> play = mPauseOverlay->FindDeep("start_icon");
        GameUtil::PlayBreathAction(play, 1.04f);
        play->Get<Button>()->onClick.Add(this, &ChefUI::Resume);
    }
    mPauseOverlay->SetActive(true);
}

void ChefUI::Resume() {
    Common::PlaySoundEffect("Common:button");
    ShowPauseIcon(false);
    GuestManager::ResumeGame();
    // The play button that leads here belongs to the overlay, so the overlay exists by the time it
    // is tapped.
    mPauseOverlay->SetActive(false);
}

// Exactly one of the two icons shows: `pause` while the game runs, `resume` while it is paused.
void ChefUI::ShowPauseIcon(bool isPaused) {
    pause->SetActive(!isPaused);
    resume->SetActive(isPaused);
}

}  // namespace lk
