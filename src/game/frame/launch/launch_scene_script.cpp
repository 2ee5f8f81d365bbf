/*
 * Shows the Chinese or the English launch layout, and moves the loader figure along with its
 * progress bar. OnStart copies the chosen layout into mActive and measures the figure's starting
 * place and the bar's width. The progress and failure calls work on these, so they must come after
 * it. The window's time keeping is switched on there too, and off again when the component is
 * destroyed.
 */
#include "game/frame/launch/launch_scene_script.h"

#include "engine/os/screen.h"
#include "engine/os/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/i18n.h"
#include "game/frame/util/extensions.h"

namespace lk {

LK_COMPONENT(LaunchSceneScript);

namespace {

constexpr float kProgressSeconds = 0.3f;

}  // namespace

void LaunchSceneScript::Describe(Fields& f) {
    f("Panel_CN", mChinese.Panel);
    f("ProgressBar_CN", mChinese.ProgressBar);
    f("Loading_CN", mChinese.Loading);
    f("LoadingText_CN", mChinese.LoadingText);
    f("Panel_EN", mEnglish.Panel);
    f("ProgressBar_EN", mEnglish.ProgressBar);
    f("Loading_EN", mEnglish.Loading);
    f("LoadingText_EN", mEnglish.LoadingText);
    f("HealthText", HealthText);
    f("CopyRightText", CopyRightText);
    f("failure", failure);
}

void LaunchSceneScript::OnStart() {
    const bool isChinese = I18N::isChinese();
    HealthText->SetActive(Settings().showHealthNotice);
    // The notice needs both the Chinese language and its setting; otherwise the label is emptied,
    // so that no text from the layout stays.
    CopyRightText->SetText(isChinese && Settings().showQorvelGameCode ? Settings().GetCopyRightString() : "");
    Ex::SetActiveGracefully(mChinese.Panel, isChinese);
    Ex::SetActiveGracefully(mEnglish.Panel, !isChinese);

    mActive = isChinese ? mChinese : mEnglish;
    if (mActive.Loading) sourcePos = mActive.Loading->AnchoredPosition();
    // The width counts the bar's own scale: a bar 800 wide at scale 0.5 gives 400, and at progress
    // 0.25 the figure stands 100 from its start.
    if (const Ref<Slider> bar = mActive.ProgressBar) progressBarWidth = bar->node->Size().x * bar->node->LocalScale().x;
    PreparePictures();
    KeepTime(true);
}

void LaunchSceneScript::OnDestroy() { KeepTime(false); }

// The bar's movements take the time they are given, although the screen's first frames and the first page's are slow.
void LaunchSceneScript::KeepTime(bool keeps) {
    // The flag belongs to the window, which outlives this screen, hence the reset in OnDestroy.
    // Without a window nothing is set.
    if (Window* window = Window::Current()) window->keepsTime = keeps;
}

// The screen is the first thing drawn, and its pictures the largest part of that: they are decoded while the rest of
// this tick runs.
void LaunchSceneScript::PreparePictures() {
    std::vector<Texture*> textures;
    for (const Ref<Image> image : node->GetAllInChildren<Image>()) {
        if (image->sprite) textures.push_back(image->sprite->texture.get());
    }
    const glm::ivec2 device = Screen::DeviceSize();
    // The drawn height in device pixels over the screen's height in its own units: 2400 pixels for
    // 1920 units gives 1.25.
    const float pixelsPerPoint = Renderer::Viewport(device.x, device.y).height / Screen::Size().y;
    Texture::PrepareAhead(textures, pixelsPerPoint, false);
}

Tween LaunchSceneScript::ProgressTo(float progress) {
    // The bar and the figure are set from the same value in one step, so they cannot drift apart.
    // A layout without a figure moves its bar alone.
    const auto show = [this](float value) {
        mActive.ProgressBar->SetValue(value);
        if (mActive.Loading) mActive.Loading->SetAnchoredPosition(sourcePos + Vec2(value * progressBarWidth, 0));
    };
    // The start is read from the bar itself, so a new call carries on from where the bar stands
    // instead of jumping back.
    return Tweens::Float(
        mActive.ProgressBar, [this] { return mActive.ProgressBar->Value(); }, show, progress, kProgressSeconds);
}

Routine LaunchSceneScript::ProgressToCoroutine(float progress) { co_await ProgressTo(progress); }

void LaunchSceneScript::ShowFailure(bool isForWantOfRoom) {
    // Exactly one of the two messages is active, and it is chosen before the panel is shown, so
    // the wrong one never appears.
    failure->FindDeep("message")->SetActive(!isForWantOfRoom);
    failure->FindDeep("noRoom")->SetActive(isForWantOfRoom);
    Ex::Show(failure);
    Ex::HideGracefully(mActive.LoadingText);
}

}  // namespace lk
