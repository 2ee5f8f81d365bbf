// Offers an amount of currency for a rewarded video. It reports how the video ended, and grants nothing itself.
#pragma once

#include "modules/panels/base_panel.h"
#include "modules/panels/video_offer_button.h"

namespace lk {

class ClaimCoinScript : public BasePanel {
public:
    static constexpr std::string_view mClaimCoin = "claimCoinKey";

    Ref<Image> coinIcon;
    // The question, and "+N".
    Ref<Label> coinText, countText;

    // For every rewarded video that closes while the panel lives: 1 when its reward was earned, else 0. The panel
    // stays open.
    Callback<int> OnVideoPlayed;
    Action OnStartPlayGetFreeRewardVideo;
    Action OnRewardVideoNotReadyClick;

    void Show(Asset<Sprite> coinTex, Callback<int> onVideoPlayedCallback, int count, Ref<Node> tran = {});
    void OnClickGet();
    void SetBtnText(bool isNetworkOK);
    void UpdateGetBtnState(bool isNetworkOK);

    void Describe(Fields& f) override;
    void OnStart() override;

private:
    void OnOpenReady() override;

    Ref<VideoOfferButton> getBtn;
    Ref<Label> closeTextBtn;
};

namespace ClaimCoinManager {

// Kept for the caller; the panel shows its "no thanks" at once.
inline float CloseBtnDelayShowTime = 0;

// The panel is laid out for a canvas 768 wide.
Ref<ClaimCoinScript> Show(bool isLandscape, Asset<Sprite> coinTex, int coinCount, Callback<int> onVideoPlayed,
                          Ref<Canvas> renderCanvas = {}, Ref<Node> tran = {}, float closeBtnDelayShowTime = 0);

}  // namespace ClaimCoinManager
}  // namespace lk
