// What must not happen in the level that is being played, as pictures for those who cannot read.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class TaskRules : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    Ref<Node> noHungryGuest, noBurntBun, noBurntBBQ, noWaste;
};

}  // namespace lk
