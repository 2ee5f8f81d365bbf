/*
 * Shows the cheer, pays the task's reward if there is one, and fades away. Payment and fade start
 * together and run side by side: the reward is paid after half a second and its mark goes after
 * one, while the fade alone lasts two, so the money is in before the caller hears back.
 */
#include "game/restaurant/level/popups/end_game.h"

#include "engine/ui/label.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/particles.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/restaurant/simulation/flow/guest_manager.h"

namespace lk {

LK_COMPONENT(EndGame);

void EndGame::Describe(Fields& f) {
    f("task", task);
    f("coinpic", coinpic);
    f("star_num", star_num);
    f("coin", coin);
}

void EndGame::OnCreate() { coin->SetActive(false); }

void EndGame::RefreshTxt(int level, Action onDone) {
    task->SetActive(GuestManager::IsTaskLevel(level));
    if (const TaskReward reward = TaskReward::Of(level); reward.amount > 0) Start(Pay(reward));
    // The sound goes with the particle effect and stays silent if that could not be created.
    if (GameUtil::PlayParticleFromResourceNew("Particles/Partical_Blueprint/Common/get_newitem.blueprint",
                                              GameUtil::FindSceneNode(SceneRoots::kSystemPopupUI))) {
        Common::PlaySoundEffect("Common:041");
    }
    FadeAway(std::move(onDone));
}

Routine EndGame::Pay(TaskReward reward) {
    reward.Show(coinpic, *star_num);
    co_await Seconds(0.5f);
    coin->SetActive(true);
    reward.Pay();
    co_await Seconds(0.5f);
    coin->SetActive(false);
}

void EndGame::FadeAway(Action onDone) {
    constexpr float kDelay = 0.5f, kSeconds = 2, kRise = 50;
    GameUtil::DoFadeOutTxt(node, kSeconds, kDelay, kRise, {node, [this, onDone = std::move(onDone)] {
                                                               // The caller is told first, since destroying the
                                                               // node ends this popup.
                                                               onDone();
                                                               node->Destroy();
                                                           }});
}

}  // namespace lk
