// An in-house interstitial that is one picture. A tap on it opens the game's link and closes the panel.
#pragma once

#include "foundation/widgets/web_image.h"
#include "modules/promote/interstitials/interstitial_panel.h"

namespace lk::QVPromote {

class InterstitialPicPanel : public InterstitialPanel {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    void Fill() override;
    void PlayAndClose();
    Routine Close();

    Ref<Node> close, download, button_en, button_zh;
    Ref<WebImage> image;
    // What slides, and what blocks the pointer meanwhile.
    Ref<Node> container, mask;
    bool mClosing = false;
};

}  // namespace lk::QVPromote
