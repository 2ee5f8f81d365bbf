// Beside a root canvas: on a tablet it scales by the screen's height alone.
#pragma once

#include "engine/scene/component.h"

namespace lk {

class IpadScreen : public Component {
public:
    void OnCreate() override;
};

}  // namespace lk
