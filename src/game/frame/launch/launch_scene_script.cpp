#include "game/frame/launch/launch_scene_script.h"

#include "engine/os/screen.h"
#include "engine/os/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/i18n.h"
#include "game/frame/page/p_base.h"
#include "game/frame/util/extensions.h"

namespace lk {

LK_COMPONENT(LaunchSceneScript);

namespace {

constexpr float kProgressSeconds = 0.3f, kFadeSeconds = 0.4f;
// A page that never says that it is furnished is shown after this, as it stands.
constexpr float kLongestCoverSeconds = 2;

// A new page puts its furniture in over its first frames, the restaurant over about a third of a second, and says when
// it is done.
bool IsPageFurnished() {
    const Ref<PBase> page = Scenes::FindFirst<PBase>();
    return page && page->IsFurnished();
}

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
    CopyRightText->SetText(isChinese && Settings().showQorvelGameCode ? Settings().GetCopyRightString() : "");
    Ex::SetActiveGracefully(mChinese.Panel, isChinese);
    Ex::SetActiveGracefully(mEnglish.Panel, !isChinese);

    mActive = isChinese ? mChinese : mEnglish;
    if (mActive.Loading) sourcePos = mActive.Loading->AnchoredPosition();
    if (const Ref<Slider> bar = mActive.ProgressBar) progressBarWidth = bar->node->Size().x * bar->node->LocalScale().x;
    PreparePictures();
    KeepTime(true);
}

void LaunchSceneScript::OnDestroy() { KeepTime(false); }

// The bar's movements take the time they are given, although the screen's first frames and the first page's are slow.
void LaunchSceneScript::KeepTime(bool keeps) {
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
    const float pixelsPerPoint = Renderer::Viewport(device.x, device.y).height / Screen::Size().y;
    Texture::PrepareAhead(textures, pixelsPerPoint, false);
}

Tween LaunchSceneScript::ProgressTo(float progress) {
    const auto show = [this](float value) {
        mActive.ProgressBar->SetValue(value);
        if (mActive.Loading) mActive.Loading->SetAnchoredPosition(sourcePos + Vec2(value * progressBarWidth, 0));
    };
    return Tweens::Float(
        mActive.ProgressBar, [this] { return mActive.ProgressBar->Value(); }, show, progress, kProgressSeconds);
}

void LaunchSceneScript::FadeAway(Tween barFull) { Start(Lift(barFull)); }

Routine LaunchSceneScript::Lift(Tween barFull) {
    const double giveUpAt = Time::Now() + kLongestCoverSeconds;
    co_await Until([giveUpAt] { return IsPageFurnished() || Time::Now() >= giveUpAt; });
    // Its furniture reaches the device while it is still covered.
    co_await NextFrame();
    co_await Until([barFull] { return barFull.IsDone(); });
    // Once the page shows through, it answers.
    const Ref<CanvasGroup> cover = node->GetOrAdd<CanvasGroup>();
    cover->blocksRaycasts = false;
    co_await Tweens::Fade(cover, 0, kFadeSeconds).SetEase(Ease::InOutQuad);
    node->Destroy();
}

void LaunchSceneScript::ShowFailure(bool isForWantOfRoom) {
    failure->FindDeep("message")->SetActive(!isForWantOfRoom);
    failure->FindDeep("noRoom")->SetActive(isForWantOfRoom);
    Ex::Show(failure);
    Ex::HideGracefully(mActive.LoadingText);
}

}  // namespace lk
