// What a level pays for its task: coins if it names any, or else pearls.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class Label;

struct TaskReward {
    static TaskReward Of(int level);

    void Show(Ref<Node> icon, Label& number) const;
    void Pay() const;

    bool isCoins = false;
    int amount = 0;
};

}  // namespace lk
