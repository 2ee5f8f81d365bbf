// Asks whether the player really wants to leave the page. In a level it shows what leaving gives up.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class Label;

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
    void ShowWhatIsLost();

    Ref<Node> noBtn, yesBtn;
    // The earnings that leaving would give up, and the two texts: one for a level, one for elsewhere.
    Ref<Node> loss, missTip, lossTip;
    Ref<Label> coins, pearls;
};

}  // namespace lk
