// Makes any graphic answer clicks, with none of a button's looks.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace lk::QVLibraryVessaDebugTool::Functions {

class SimpleClickTrigger : public Component, public PointerHandler {
public:
    static Ref<SimpleClickTrigger> Get(Ref<Component> graphic) { return graphic->node->GetOrAdd<SimpleClickTrigger>(); }

    Callback<const PointerEvent&> OnClick;

    void OnPointerClick(const PointerEvent& pointer) override { OnClick(pointer); }
};

}  // namespace lk::QVLibraryVessaDebugTool::Functions
