// A small popup that offers a video in order to go on. Its opener says what follows.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class WatchAds : public PopupWindowBase {
public:
    static constexpr const char* GetFreeKey = "_WatchAds_";

    Action onCloseClick, onAdsBtnClick, onPlayAdsSuccess;
    // Pictures of the blueprint that the popup leaves as they are.
    Ref<Node> p002pet, p004pet, p005pet;

    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    void OnBeginShow() override;
    void ClickAds();
    void OnGetFreeVideoCallback(const std::string& key, int tag);

    Ref<Node> showAdsBtn, showAdsBtnBig;
};

}  // namespace lk
