// The cheer at a level's end, which pays the task's reward before the bill opens.
#pragma once

#include "engine/scene/node.h"
#include "game/restaurant/level/popups/task_reward.h"

namespace lk {

class EndGame : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;

    // Calls back when it has faded, and destroys itself.
    void RefreshTxt(int level, Action onDone);

private:
    Routine Pay(TaskReward reward);
    void FadeAway(Action onDone);

    // The note on a task level, the reward's icon and amount, and the mark that shows while it is paid.
    Ref<Node> task, coinpic, coin;
    Ref<Label> star_num;
};

}  // namespace lk
