// Asks whether the player really wants to leave the page.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class LeaveTip : public PopupWindowBase {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;

    // Stay, and leave.
    Action onCloseClick;
    Action onYesClick;

private:
    void Stay();
    void Leave();

    Ref<Node> noBtn, yesBtn;
    // An advertisement's install button that a template may carry; this popup leaves it alone.
    Ref<Node> adsBtn;
};

}  // namespace lk
