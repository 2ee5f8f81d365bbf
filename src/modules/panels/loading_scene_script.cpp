/*
 * Load keeps the scene names in static fields and adds the loading scene on top of the current
 * one. The component in that scene finds them there when it starts, and Transition does the whole
 * switch: cover, unload, wait, load, uncover. The IsLoading flag spans all of it and is lowered
 * only at the end.
 */
#include "modules/panels/loading_scene_script.h"

#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(LoadingSceneScript);

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kProgressSeconds = 0.3f;

}  // namespace

void LoadingSceneScript::Load(std::string sceneName, std::string loadingSceneName, float loadingWait) {
    if (IsLoading) return;
    LoadingWait = loadingWait;
    TargetSceneName = std::move(sceneName);
    LoadingSceneName = std::move(loadingSceneName);
    CurrentSceneName = Scenes::ActiveName();
    // A false result leaves the flag down, so the next call is not ignored.
    IsLoading = Scenes::Load(LoadingSceneName, SceneMode::Additive);
}

void LoadingSceneScript::Describe(Fields& f) { f("ProgressBar", ProgressBar); }

void LoadingSceneScript::OnStart() {
    // Transition unloads the loading scene before it ends, and this node has to outlive that to
    // lower IsLoading.
    node->KeepAcrossScenes();
    QVNative::Instance().OnRewardedVideoClose.Add(this, &LoadingSceneScript::OnRewardedVideoClose);
    Start(Transition());
}

Routine LoadingSceneScript::Transition() {
    const Ref<CanvasGroup> cover = node->Get<CanvasGroup>();
    cover->alpha = 0;
    co_await Tweens::Fade(cover, 1, kFadeSeconds);
    if (CheckShouldShowAds()) PlayAds();
    if (!CurrentSceneName.empty()) Scenes::UnloadAsync(CurrentSceneName);
    DoGarbageCollection();
    co_await Seconds(LoadingWait);
    // Checked after the fixed wait, so LoadingWait is the least time spent here and a running ad
    // can only lengthen it.
    co_await Until([] { return !IsAdPlaying; });
    co_await Scenes::LoadAsync(TargetSceneName);
    co_await Tweens::Fade(cover, 0, kFadeSeconds);
    co_await Scenes::UnloadAsync(LoadingSceneName);
    IsLoading = false;
    node->Destroy();
}

void LoadingSceneScript::DoGarbageCollection() {
    Resources::UnloadUnused();
    DoScriptletGarbageCollection();
}

void LoadingSceneScript::ProgressTo(float p) {
    if (!ProgressBar) return;
    // Starts from the value now shown, so a new target reached in mid-move does not make the bar
    // jump.
    Tweens::Float(ProgressBar, ProgressBar->Value(), p, kProgressSeconds,
                  [bar = ProgressBar](float value) { bar->SetValue(value); });
}

}  // namespace lk
