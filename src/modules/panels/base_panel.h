// The base of the modules' popups: it grows out of an origin, blocks input while it moves, and destroys its own node
// when it has closed.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/canvas.h"

namespace lk {

class BasePanel : public Component {
public:
    // The visible body.
    Ref<Node> container;
    // Input blockers; the second is optional and has a loading look.
    Ref<Node> maskLayer, maskLoadingLayer;
    // Optional.
    Ref<Node> closeBtn;
    // What Close() shrinks back into; may be empty.
    Ref<Node> mOrigin;

    // One frame into the opening, and just before the node is destroyed.
    Event<> OnOpened, OnClosed;

    Routine Open(Ref<Node> target);
    // Only the first request to close counts.
    Routine Close(Ref<Node> target);
    void Close() { Start(Close(mOrigin)); }
    bool IsClosing() const { return mClosing; }

    void ChangeMask(bool isOpen, bool isShowLoading = false);
    // Dropped while the panel's last sound still plays.
    void PlaySound(std::string_view clipName);

    void Describe(Fields& f) override;
    void OnStart() override;

protected:
    // Between the scale-in and OnOpenReady.
    virtual Routine DoBtnActions();
    virtual void OnOpenReady() {}

    void ShakeAndClose(Ref<Node> button);

private:
    bool mClosing = false;
};

}  // namespace lk
