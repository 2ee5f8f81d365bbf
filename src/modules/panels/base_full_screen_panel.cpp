/*
 * Fits a panel to the screen's shape once, at creation, and then fades its content in and out.
 * Touch is off from creation until the opening has finished, and goes off again when closing
 * begins. The animated and the immediate ways meet in FinishOpening and FinishClosing, so both
 * raise the same events.
 */
#include "modules/panels/base_full_screen_panel.h"

#include "engine/os/screen.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "foundation/helpers/vessa_helper.h"
#include "modules/panels/panel_tools.h"

namespace lk {

LK_COMPONENT(BaseFullScreenPanel);

namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

void BaseFullScreenPanel::Describe(Fields& f) {
    f("RootCanvas", RootCanvas);
    f("ContainerCanvasGroup", ContainerCanvasGroup);
    f("BgImgNode", BgImgNode);
    f("EntityNode", EntityNode);
}

void BaseFullScreenPanel::OnCreate() {
    // A 16:9 design on a 4:3 screen gives 1.778 / 1.333 = 1.333, and the background grows by a
    // third. On a 2:1 screen it gives 0.889, and the content shrinks instead.
    _mFitRatio = RootCanvas->referenceSize.x / RootCanvas->referenceSize.y / Screen::Aspect();
    const Ref<Node> fitted = _mFitRatio < 1 ? EntityNode : BgImgNode;
    fitted->SetLocalScale(fitted->LocalScale() * _mFitRatio);
    ContainerCanvasGroup->alpha = 0;
    SetTouchable(false);
}

void BaseFullScreenPanel::Open(bool withAnime) {
    OnBeginOpen.Raise();
    ContainerCanvasGroup->alpha = withAnime ? 0 : 1;
    if (!withAnime) return FinishOpening();
    PlaySound("popup");
    SetTouchable(false);
    Tweens::Fade(ContainerCanvasGroup, 1, kFadeSeconds).OnComplete({this, &BaseFullScreenPanel::FinishOpening});
}

void BaseFullScreenPanel::FinishOpening() {
    SetTouchable(true);
    OnEndOpen.Raise();
}

void BaseFullScreenPanel::Close(bool withAnime) {
    OnBeginClose.Raise();
    SetTouchable(false);
    if (!withAnime) return FinishClosing();
    PlaySound("close");
    Tweens::Fade(ContainerCanvasGroup, 0, kFadeSeconds).OnComplete({this, &BaseFullScreenPanel::FinishClosing});
}

void BaseFullScreenPanel::FinishClosing() {
    ContainerCanvasGroup->alpha = 0;
    OnEndClose.Raise();
    node->Destroy();
}

void BaseFullScreenPanel::AddOnce(Event<>& event, Action callback) {
    // The handler stays on the event, but its first run swaps the callback for an empty one, so a
    // later raise cannot repeat it.
    event.Add(this, [callback]() mutable { std::exchange(callback, nullptr)(); });
}

void BaseFullScreenPanel::LockTouch() {
    ++_mLockCount;
    SetTouchable(false);
}

void BaseFullScreenPanel::UnlockTouch() {
    // Floored so that a surplus unlock leaves no debt: from -1, two locks would count only 1, and
    // the first unlock would open the panel too early.
    _mLockCount = std::max(0, _mLockCount - 1);
    SetTouchable(_mLockCount == 0);
}

void BaseFullScreenPanel::SetTouchable(bool touchable) {
    ContainerCanvasGroup->interactable = ContainerCanvasGroup->blocksRaycasts = touchable;
}

Ref<ParticleSystem> BaseFullScreenPanel::LoadParticle(std::string_view particlePath, Ref<Node> parent) const {
    const auto particle = VessaHelper::InstantiateBlueprint(particlePath, parent)->Get<ParticleSystem>();
    // Undoes the growth that OnCreate gave the background: at a ratio of 1.25 the effect gets 0.8
    // of its own scale.
    if (_mFitRatio > 1) particle->scale /= _mFitRatio;
    return particle;
}

void BaseFullScreenPanel::PlaySound(std::string_view clipPath) {
    PanelTools::PlayClip(node, clipPath, PanelTools::WhenBusy::Overlap);
}

}  // namespace lk
