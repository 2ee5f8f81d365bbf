// Tells that today's videos for pearls are used up, and offers to go and earn some in the restaurant.
#pragma once

#include "game/frame/popups/popup_window_base.h"
#include "modules/promote/native_ads.h"

namespace lk {

namespace GameEvents {
enum class PopupStep;
}

class CardNoPearlTipPanel : public PopupWindowBase {
public:
    static constexpr const char* kFromCardPool = "cardPool";

    // Why pearls were wanted. Set before showing.
    std::string reson;

    void Describe(Fields& f) override;

private:
    void OnBeginShow() override;
    void OnShowComplete() override;
    void OnBeginHide() override;
    void Cancel();
    void Go();
    void Answer(GameEvents::PopupStep step);
    void Track(GameEvents::PopupStep step) const;
    // Where the popup was asked for, as its events tell it: the card draw, or else the page.
    std::string PopupSource() const;

    Ref<Node> btnGo, btnCancel;
    Ref<NativeAdInstallBtn> adsBtn;
};

}  // namespace lk
