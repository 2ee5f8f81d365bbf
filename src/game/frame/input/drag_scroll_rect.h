// For cells that would otherwise swallow the drags which their scroll view needs.
#pragma once

#include "engine/ui/scroll_view.h"

namespace lk {

class EventTriggerListener;

// Passes the drags on its node to a list. A drag is dropped once the list or the cell is switched off, but its end
// always arrives.
class DragSpoolList : public Component, public PointerHandler {
public:
    Ref<ScrollView> scrollRect;

    void SetScrollRect(Ref<ScrollView> view) { scrollRect = view; }

    void Describe(Fields& f) override;
    bool TakesPresses() const override { return false; }
    bool TakesDrags() const override { return static_cast<bool>(scrollRect); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { Pass(&PointerHandler::OnEndDrag, event); }

protected:
    using Handle = void (PointerHandler::*)(const PointerEvent&);
    virtual void Pass(Handle handle, const PointerEvent& event);

private:
    bool m_DragEnabled = true;
};

// The same, by default for the nearest view above it; a listener may hear the drags too, and the clicks.
class DragScrollRect : public DragSpoolList {
public:
    Ref<EventTriggerListener> mInETL;

    void setScrollRect(Ref<ScrollView> view) { SetScrollRect(view); }

    void Describe(Fields& f) override;
    void OnCreate() override;
    bool TakesPresses() const override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Pass(Handle handle, const PointerEvent& event) override;
};

}  // namespace lk
