/*
 * Shows the task's text and reward and holds the game paused from its opening until it has flown
 * into the task button. Hide starts that flight, and the flight's last steps resume the game, tell
 * the owner and destroy the popup.
 */
#include "game/restaurant/level/popups/p001_task.h"

#include "engine/ui/label.h"
#include "game/frame/ads/banner_util.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/popups/module_popups.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/frame/util/values.h"
#include "game/restaurant/level/popups/task_reward.h"
#include "game/restaurant/simulation/flow/guest_manager.h"

namespace lk {

LK_COMPONENT(P001Task);

namespace {

void Report(GameEvents::PopupStep step) { GameEvents::TrackPopup(GameEvents::Popup::Task, step); }

}  // namespace

void P001Task::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("Text_describe", Text_describe);
    f("Text_coin", Text_coin);
    f("coin", coin);
}

void P001Task::OnCreate() {
    BindCloseButton("close", {this, [this] {
                                  // A tap during the flight is neither reported nor heard again.
                                  if (mIsClosing) return;
                                  Report(GameEvents::PopupStep::Closed);
                                  Common::PlaySoundEffect("Common:button");
                              }});
}

void P001Task::RefreshTaskTip(int level) {
    Text_describe->SetText(GameUtil::DealString(GuestConfigByte::At(level).TaskTip));
}

void P001Task::RefreshCoin(int level) { TaskReward::Of(level).Show(coin, *Text_coin); }

void P001Task::OnBeginShow() {
    PopupWindowBase::OnBeginShow();
    GuestManager::PauseGame();
    Report(GameEvents::PopupStep::Shown);
}

void P001Task::Hide(float delay, bool isHideMask, bool /*isPlaySound*/) {
    // Just the first call starts a flight. A second one would resume the game and call
    // OnCloseCallback twice.
    if (std::exchange(mIsClosing, true)) return;
    if (isHideMask) GameUtil::Hide("mask", node);
    Start(FlyIntoButton(delay));
}

Routine P001Task::FlyIntoButton(float delay) {
    constexpr float kSeconds = 0.2f;
    const Ref<Node> button = GameUtil::FindSceneNode("task_tip", GameUtil::FindSceneNode(SceneRoots::kGameUI));
    co_await Seconds(delay);
    // The move is not awaited: it runs along with the scaling, which takes the same 0.2 seconds,
    // so the popup shrinks as it travels.
    Tweens::Move(node, button->Position(), kSeconds);
    co_await Tweens::Scale(node, 0, kSeconds);

    GameUtil::ShowMiniGameMoreGame();
    BannerUtil::ShowLastBannarAd();
    // Pairs with the pause in OnBeginShow. It waits for the flight to end, so no guest moves on
    // behind a closing popup.
    GuestManager::ResumeGame();
    button->SetActive(true);
    GameUtil::PlayBreathAction(button, 1.04f);
    OnCloseCallback();
    node->Destroy();
}

}  // namespace lk
