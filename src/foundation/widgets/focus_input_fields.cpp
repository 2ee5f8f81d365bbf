#include "foundation/widgets/focus_input_fields.h"

#include "engine/ui/label.h"

namespace lk {

LK_COMPONENT(FocusInputFields);

void FocusInputFields::OnPointerDown(const PointerEvent&) { node->GetInChildren<Label>()->SetText(""); }

}  // namespace lk
