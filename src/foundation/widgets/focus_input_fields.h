// Empties a field of text whenever it is selected. The field is the first label at or under its node.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace lk {

class FocusInputFields : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace lk
