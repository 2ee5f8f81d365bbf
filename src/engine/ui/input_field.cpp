/*
 * At most one field is selected, in `sSelected`, which all fields share. A press on a field
 * selects it, and OnUpdate then adds typed text and passes the result to the label through
 * SetText.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"

namespace lk {

LK_COMPONENT(InputField);

namespace {

Ref<InputField> sSelected;

// The bytes of the last character of a UTF-8 text.
size_t LastCharacterSize(const std::string& text) {
    // Steps back over continuation bytes, 10xxxxxx in binary: for E4 BD A0 the size grows from 1
    // to 3.
    size_t size = 1;
    while (size < text.size() && (static_cast<unsigned char>(text[text.size() - size]) & 0xC0) == 0x80) ++size;
    return std::min(size, text.size());
}

}  // namespace

void InputField::Describe(Fields& f) { f("text", mText); }

void InputField::SetText(std::string text) {
    mText = std::move(text);
    Show();
}

bool InputField::IsSelected() const { return sSelected.Get() == this; }

void InputField::OnDisable() {
    if (IsSelected()) sSelected = nullptr;
}

void InputField::OnPointerDown(const PointerEvent&) {
    sSelected = this;
    mSelectedInFrame = Time::Frame();
    onSelect.Raise();
}

void InputField::OnUpdate() {
    if (!IsSelected()) return;
    // Without the frame check, the press that selects the field could release it at once.
    if (Input::PointerWentDown() && Time::Frame() != mSelectedInFrame) {
        sSelected = nullptr;
        return;
    }
    std::string text = mText + Input::TypedText();
    if (Input::KeyWentDown(Key::Backspace) && !text.empty()) text.resize(text.size() - LastCharacterSize(text));
    if (text != mText) SetText(std::move(text));
}

void InputField::Show() const {
    if (const Ref<Label> label = node->GetInChildren<Label>()) label->SetText(mText);
}

}  // namespace lk
