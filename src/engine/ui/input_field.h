// A line of text that the player types into once it has been tapped. Its label is the first one at or under its node.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_handler.h"

namespace lk {

class InputField final : public Component, public PointerHandler {
public:
    // Raised by the tap that selects it.
    Event<> onSelect;

    const std::string& Text() const { return mText; }
    void SetText(std::string text);
    // One field at a time; a press anywhere else lets it go.
    bool IsSelected() const;

    void Describe(Fields& f) override;
    void OnStart() override { Show(); }
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Show() const;

    std::string mText;
    std::int64_t mSelectedInFrame = -1;
};

}  // namespace lk
