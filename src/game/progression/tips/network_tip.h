// Tells why a video cannot be shown.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class NetworkTip : public PopupWindowBase {
public:
    enum class NotworkState { NoNet, AdsNotReady };

    using PopupWindowBase::Show;
    // Empty when its blueprint does not load.
    static Ref<NetworkTip> Show(NotworkState state);

    // Runs as it starts to hide.
    Action mCloseCallBack;

    void OnCreate() override { BindCloseButton(); }

private:
    void OnBeginShow() override;
    void OnBeginHide() override;
};

}  // namespace lk
