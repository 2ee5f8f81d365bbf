// A scene switch behind a loading scene, as a base whose hooks a derived loader fills in. The game's pages have a
// switch of their own.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace lk {

class Slider;

// It sits on the loading scene's root, beside a canvas group.
class LoadingSceneScript : public Component {
public:
    static inline std::string TargetSceneName, CurrentSceneName, LoadingSceneName;
    // Seconds between the old scene and the new one.
    static inline float LoadingWait = 0;
    static inline bool IsLoading = false;
    // While a derived loader keeps it set, the new scene waits.
    static inline bool IsAdPlaying = false;

    // Ignored while a transition runs.
    static void Load(std::string sceneName, std::string loadingSceneName = "MainApp_LoadingScene",
                     float loadingWait = 1);

    void Describe(Fields& f) override;
    void OnStart() override;

protected:
    virtual void DoGarbageCollection();
    virtual void DoScriptletGarbageCollection() {}
    virtual void OnRewardedVideoClose(const std::string& /*key*/, int /*rewarded*/) {}
    virtual void ProgressTo(float p);
    virtual void PlayAds() {}
    virtual bool CheckShouldShowAds() { return false; }

    // Optional.
    Ref<Slider> ProgressBar;

private:
    Routine Transition();
};

}  // namespace lk
