#include "foundation/widgets/focus_input_fields.h"

namespace lk {

LK_COMPONENT(FocusInputFields);

// Without a field it does nothing.
void FocusInputFields::OnStart() {
    inputField = node->Get<InputField>();
    if (inputField) inputField->onSelect.Add(this, [this] { inputField->SetText(""); });
}

}  // namespace lk
