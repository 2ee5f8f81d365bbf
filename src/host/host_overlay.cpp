#include "host/host_overlay.h"

#include "engine/input/input.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "game/frame/layout/popup_fit.h"

namespace lk {

LK_COMPONENT(HostOverlay);

namespace {

constexpr float kPopFromScale = 0.7f;
constexpr float kPopSeconds = 0.25f;

}  // namespace

Ref<Node> HostOverlay::Instantiate(std::string_view blueprint) {
    const Asset<Blueprint> found = Resources::Resolve<Blueprint>(blueprint);
    if (!found) throw ContentError("There is no blueprint " + std::string(blueprint));
    const Ref<Node> root = found->Instantiate();
    root->KeepAcrossScenes();
    return root;
}

Ref<HostOverlay> HostOverlay::Open(std::string_view blueprint, Callback<bool> onClosed) {
    const Ref<HostOverlay> overlay = Instantiate(blueprint)->Get<HostOverlay>();
    overlay->mOnClosed = std::move(onClosed);
    Scenes::HoldFor(overlay->node);
    return overlay;
}

Ref<HostOverlay> HostOverlay::Current() {
    const Ref<Node> holder = Scenes::HeldFor();
    return holder ? holder->Get<HostOverlay>() : nullptr;
}

void HostOverlay::SetTexts(std::string title, std::string message) {
    mTitle->SetText(std::move(title));
    mMessage->SetText(std::move(message));
}

// The game stays held to the end of this tick, so it has the host's replies before it runs again.
void HostOverlay::Close(bool accepted) {
    std::exchange(mOnClosed, nullptr)(accepted);
    node->Destroy();
}

void HostOverlay::Describe(Fields& f) {
    f("accept", mAccept);
    f("decline", mDecline);
    f("beside", mBeside);
    f("title", mTitle);
    f("message", mMessage);
    f("panel", mPanel);
}

void HostOverlay::OnCreate() {
    if (mAccept) mAccept->onClick.Add(this, [this] { Close(true); });
    if (mDecline) mDecline->onClick.Add(this, [this] { Close(false); });
    if (mBeside) mBeside->onClick.Add(this, [this] { Close(false); });
    PopupFit::Fit(mPanel);
    if (mPanel) Tweens::Scale(mPanel, kPopFromScale, kPopSeconds).SetEase(Ease::OutBack).From();
}

// Only a whole press counts, so that neither the one that opened it nor the one that closes it does two things.
void HostOverlay::OnUpdate() {
    if (Input::KeyWentDown(Key::Escape)) mEscapeIsDown = true;
    if (mEscapeIsDown && Input::KeyWentUp(Key::Escape)) Close(false);
}

}  // namespace lk
