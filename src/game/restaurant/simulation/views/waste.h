// Dirty dishes on a table.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class Waste : public Component {
public:
    void Describe(Fields& f) override;
    void OnStart() override;
    void OnDestroy() override;

    void ShowWarn();
    void HideWarn();

private:
    // The dishes, and the dot that warns of them.
    Ref<Node> waste;
    Ref<Node> warn;
};

}  // namespace lk
