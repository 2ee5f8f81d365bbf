// The note that rises and fades when a locked level is tapped. The page stays as it is meanwhile.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class UnlockTips : public PopupWindowBase {
public:
    void Describe(Fields& f) override;
    void OnStart() override { Start(RiseAndFade()); }

private:
    void OnBeginShow() override;
    Routine RiseAndFade();

    // Which of the two looks it has.
    bool IsSam = false;
    Ref<Node> sam, common;
};

}  // namespace lk
