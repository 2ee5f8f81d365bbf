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
    Ref<Node> warn;
};

}  // namespace lk
