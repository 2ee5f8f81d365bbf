// A button that offers something for a rewarded video: golden and pulsing while a video is ready, grey while none is.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lk {

class VideoOfferButton : public Component {
public:
    // Asks the bridge each frame until it says yes, and stays true until TakeVideo.
    bool IsReady() const { return isGetFreeRewardVideoReady; }
    // Whether a video may be started now. If so, readiness has to be reported anew.
    bool TakeVideo();

    // From its full size.
    void RestartPulse();
    // Until the next RestartPulse.
    void Collapse();
    // Shows whether a video is ready. Unless forced, only when that has changed.
    void UpdateState(bool force);
    // The look of a button whose video is ready, or is not.
    void UpdateGetBtnState(bool isNetworkOK);
    void SetBtnText(bool isNetworkOK);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    // The badge; its parent is the badge's holder.
    Ref<Image> videoIcon;
    // "One moment", and the two lines of the offer.
    Ref<Label> btnText, btnText1, btnText2;

    Tween getBtnAnim;
    bool isGetFreeRewardVideoReady = false;
    bool mShownAsReady = false;
};

}  // namespace lk
