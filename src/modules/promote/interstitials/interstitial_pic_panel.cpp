/*
 * Slides a one-picture ad up from below, and down again when it is closed. Fill raises the mask
 * and starts the slide in. A tap then leads to the Close routine, directly or through
 * PlayAndClose, and that tells the bridge, slides the container out and destroys the node.
 * `mClosing` keeps all this to one run.
 */
#include "modules/promote/interstitials/interstitial_pic_panel.h"

#include "engine/tween/tween.h"
#include "foundation/helpers/extensions.h"
#include "foundation/i18n.h"
#include "modules/promote/promote_manager.h"
#include "platform/bridge/qv_native_action.h"

namespace lk::QVPromote {

LK_COMPONENT(InterstitialPicPanel);

namespace {

using ContainerCoreMain::Extensions::OnUpClick;

constexpr Vec2 kBelow{0, -1000};
constexpr float kSlideSeconds = 0.2f;
constexpr const char* kSlideId = "common_move";

}  // namespace

void InterstitialPicPanel::Describe(Fields& f) {
    f("close", close);
    f("download", download);
    f("image", image);
    f("button_en", button_en);
    f("button_zh", button_zh);
    f("container", container);
    f("mask", mask);
}

void InterstitialPicPanel::OnCreate() {
    OnUpClick(close, {this, [this] { Start(Close()); }});
    OnUpClick(download, {this, &InterstitialPicPanel::PlayAndClose});
    OnUpClick(image->node, {this, &InterstitialPicPanel::PlayAndClose});
}

void InterstitialPicPanel::Fill() {
    PromoteManager::Instance()->images.Feed(image, model.pictureId);
    button_zh->SetActive(I18N::isChinese());
    button_en->SetActive(!I18N::isChinese());
    mask->SetActive(true);
    container->SetAnchoredPosition(kBelow);
    // Without the OnKill step the mask would go on blocking taps after the slide in.
    Tweens::AnchoredMove(container, {0, 0}, kSlideSeconds)
        .SetEase(Ease::OutCubic)
        .SetId(kSlideId)
        .OnKill({this, [this] { mask->SetActive(false); }});
}

void InterstitialPicPanel::PlayAndClose() {
    // Close has a guard of its own, but without this one a second tap during the slide out would
    // report another click and open the link again.
    if (mClosing) return;
    OnClickPlay();
    Start(Close());
}

Routine InterstitialPicPanel::Close() {
    // The exchange sets the flag and yields its old value, so a second call ends here, before
    // another STOP or Destroy.
    if (std::exchange(mClosing, true)) co_return;
    TellBridge(QVNativeAction::_ACTION_VOID_CALLBACK_INTERSTITIAL_STOP);
    co_await Tweens::AnchoredMove(container, kBelow, kSlideSeconds).SetEase(Ease::InCubic).SetId(kSlideId);
    node->Destroy();
}

}  // namespace lk::QVPromote
