// Passes the interface events of its node on to the handlers of another.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace lk {

// The target always gets the end of a drag that it saw begin, even when the drag is cut off.
class ForwardEvent : public Component, public PointerHandler {
public:
    Ref<Node> target;
    // Off, only the kinds that are set below go on.
    bool forwardAll = true;
    bool onPointerEnter = false, onPointerExit = false, onDrag = false, onDrop = false;
    bool onPointerDown = false, onPointerUp = false, onPointerClick = false;
    bool onSelect = false, onDeselect = false, onScroll = false, onMove = false, onUpdateSelected = false;
    bool onInitializePotentialDrag = false, onBeginDrag = false, onEndDrag = false;
    bool onSubmit = false, onCancel = false;

    void Describe(Fields& f) override;
    void OnDisable() override;

    bool TakesDrags() const override { return forwardAll || onBeginDrag || onDrag || onEndDrag; }
    void OnPointerEnter(const PointerEvent& e) override { Forward(onPointerEnter, &PointerHandler::OnPointerEnter, e); }
    void OnPointerExit(const PointerEvent& e) override { Forward(onPointerExit, &PointerHandler::OnPointerExit, e); }
    void OnDrag(const PointerEvent& e) override;
    void OnDrop(const PointerEvent& e) override { Forward(onDrop, &PointerHandler::OnDrop, e); }
    void OnPointerDown(const PointerEvent& e) override { Forward(onPointerDown, &PointerHandler::OnPointerDown, e); }
    void OnPointerUp(const PointerEvent& e) override { Forward(onPointerUp, &PointerHandler::OnPointerUp, e); }
    void OnPointerClick(const PointerEvent& e) override { Forward(onPointerClick, &PointerHandler::OnPointerClick, e); }
    void OnSelect(const SelectionEvent& e) override { Forward(onSelect, &PointerHandler::OnSelect, e); }
    void OnDeselect(const SelectionEvent& e) override { Forward(onDeselect, &PointerHandler::OnDeselect, e); }
    void OnScroll(const PointerEvent& e) override { Forward(onScroll, &PointerHandler::OnScroll, e); }
    void OnMove(const SelectionEvent& e) override { Forward(onMove, &PointerHandler::OnMove, e); }
    void OnUpdateSelected(const SelectionEvent& e) override {
        Forward(onUpdateSelected, &PointerHandler::OnUpdateSelected, e);
    }
    void OnInitializePotentialDrag(const PointerEvent& e) override {
        Forward(onInitializePotentialDrag, &PointerHandler::OnInitializePotentialDrag, e);
    }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnSubmit(const SelectionEvent& e) override { Forward(onSubmit, &PointerHandler::OnSubmit, e); }
    void OnCancel(const SelectionEvent& e) override { Forward(onCancel, &PointerHandler::OnCancel, e); }

private:
    // To every handler on the target, in the order of its components.
    template <class Event>
    void Forward(bool wanted, void (PointerHandler::*handle)(const Event&), const Event& e) const;

    bool m_DragEnabled = false;
    // The latest drag event, kept also when no drag is under way.
    PointerEvent m_DragEventData;
};

}  // namespace lk
