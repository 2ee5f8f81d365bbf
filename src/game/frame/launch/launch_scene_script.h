// The launch screen: the layout of the game's language, its notices, and a bar along which the loader figure walks.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lk {

class Label;
class Slider;

class LaunchSceneScript : public Component {
public:
    // From 0 to 1. A routine can wait for the tween.
    Tween ProgressTo(float progress);
    // Tells the player that the game's files do not arrive, or that the disk has no room for them.
    void ShowFailure(bool isForWantOfRoom);
    // Call once the first page is loaded. Stays over it while it furnishes itself and until `barFull` has ended, then
    // fades into it and is gone. The screen must have been kept across the scene change.
    void FadeAway(Tween barFull);

    void Describe(Fields& f) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine Lift(Tween barFull);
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
