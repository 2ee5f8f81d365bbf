// Empties the input field on its node whenever that field is selected.
#pragma once

#include "engine/ui/input_field.h"

namespace lk {

class FocusInputFields : public Component {
public:
    void OnStart() override;

private:
    Ref<InputField> inputField;
};

}  // namespace lk
