// The launch screen: the layout of the game's language, its notices, and a bar along which the loader figure walks.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lk {

class Label;
class Slider;

class LaunchSceneScript : public Component {
public:
    // From 0 to 1, over a short tween; earlier tweens go on.
    Tween ProgressTo(float progress);
    // The same, ending when the bar is there.
    Routine ProgressToCoroutine(float progress);
    // Tells the player that the game's files do not arrive, or that the disk has no room for them.
    void ShowFailure(bool isForWantOfRoom);

    void Describe(Fields& f) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void PreparePictures();
    static void KeepTime(bool keeps);

    struct Layout {
        Ref<Node> Panel, Loading;
        Ref<Slider> ProgressBar;
        Ref<Label> LoadingText;
    };

    Layout mChinese, mEnglish;
    Ref<Node> HealthText, failure;
    Ref<Label> CopyRightText;

    Layout mActive;
    // Where the figure stands at the bar's start.
    Vec2 sourcePos;
    float progressBarWidth = 0;
};

}  // namespace lk
