/*
 * Plays a popup's life as two routines: Open grows the container from nothing, and Close shrinks
 * it and destroys the node. Close sets mClosing for good, which turns away later requests and
 * makes Open give up at its next check. The mask blocks input during both movements and is off in
 * between.
 */
#include "modules/panels/base_panel.h"

#include "modules/panels/panel_tools.h"

namespace lk {

namespace {

constexpr Vec2 kRestingPlace{0, 20};
constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.2f;

}  // namespace

void BasePanel::Describe(Fields& f) {
    f("container", container);
    f("maskLayer", maskLayer);
    f("maskLoadingLayer", maskLoadingLayer);
    f("closeBtn", closeBtn);
}

void BasePanel::OnStart() {
    if (!closeBtn) return;
    PanelTools::SetClick(closeBtn, {this, [this] {
                                        PlaySound("close");
                                        ShakeAndClose(closeBtn);
                                    }});
}

Routine BasePanel::Open(Ref<Node> target) {
    ChangeMask(true);
    container->SetLocalScale(0);
    if (target) {
        node->SetPosition(target->Position());
        // Not awaited, so the node travels while its container grows.
        Tweens::AnchoredMove(node, kRestingPlace, kOpenSeconds);
    }
    co_await NextFrame();
    OnOpened.Raise();
    // A listener of OnOpened, or something during the frame before, may already have closed the
    // panel.
    if (mClosing) co_return;
    PlaySound("popup");
    co_await Tweens::Scale(container, 1, kOpenSeconds).SetEase(Ease::OutBack);
    co_await DoBtnActions();
    // Going on would lift the mask that Close has just put up.
    if (mClosing) co_return;
    OnOpenReady();
    ChangeMask(false);
}

Routine BasePanel::DoBtnActions() { co_await NextFrame(); }

Routine BasePanel::Close(Ref<Node> target) {
    if (std::exchange(mClosing, true)) co_return;
    PlaySound("popup");
    ChangeMask(true);
    // Stops the opening's growth, which would otherwise fight the shrinking over the same scale.
    Tweens::Kill(container);
    if (target) Tweens::Move(container, target->Position(), kCloseSeconds);
    co_await Tweens::Scale(container, 0, kCloseSeconds);
    OnClosed.Raise();
    node->Destroy();
}

void BasePanel::ShakeAndClose(Ref<Node> button) {
    Tweens::Kill(button);
    PanelTools::ShakeScale(button, 0.3f, 1.1f, 2);
    Close();
}

void BasePanel::ChangeMask(bool isOpen, bool isShowLoading) {
    maskLayer->SetActive(isOpen);
    if (maskLoadingLayer) maskLoadingLayer->SetActive(isShowLoading);
}

void BasePanel::PlaySound(std::string_view clipName) { PanelTools::PlayClip(node, clipName); }

}  // namespace lk
