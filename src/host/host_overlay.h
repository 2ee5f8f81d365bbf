// Something that the host shows over the whole game. The game's time stands still and it gets no input meanwhile.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace lk {

// Escape declines it.
class HostOverlay : public Component {
public:
    // `onClosed` is told whether the overlay was accepted.
    static Ref<HostOverlay> Open(std::string_view blueprint, Callback<bool> onClosed);
    // The newest that is open.
    static Ref<HostOverlay> Current();
    // A copy that outlives every scene. Throws when there is no such blueprint.
    static Ref<Node> Instantiate(std::string_view blueprint);

    void SetTexts(std::string title, std::string message);
    void Close(bool accepted);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Button> mAccept, mDecline;
    // A tap on it, the dimmed screen beside a notice, closes the overlay as Escape does.
    Ref<Button> mBeside;
    Ref<Label> mTitle, mMessage;
    // Pops up when the overlay opens.
    Ref<Node> mPanel;

    Callback<bool> mOnClosed;
    bool mEscapeIsDown = false;
};

}  // namespace lk
