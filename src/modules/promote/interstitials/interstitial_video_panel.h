// An in-house interstitial that plays a video, and then shows an end card until it is closed.
#pragma once

#include "engine/ui/label.h"
#include "engine/video/video_player.h"
#include "foundation/widgets/web_image.h"
#include "modules/promote/interstitials/interstitial_panel.h"

namespace lk::QVPromote {

// What both parts show of the game.
class GameCard : public Component {
public:
    void Describe(Fields& f) override;

protected:
    void ShowGame(const DisplayInterstitialModel& model);

private:
    Ref<WebImage> gameIcon;
    Ref<Label> gameName, gameDesc, playText;
};

class VideoPlayPanel : public GameCard {
public:
    // A video that fails counts as skipped.
    void SetData(const DisplayInterstitialModel& model, Action finished, Action skip, Action play);

    void Describe(Fields& f) override;
    void OnUpdate() override;

private:
    void Fail(int errorCode);
    void SetMuted(bool muted);

    Ref<VideoPlayer> video;
    Ref<Label> timeText, skipText;
    Ref<Node> soundBtn, soundBtnMark, skipBtn, blockBtn;

    Action onVideoFinished, onClickSkip;
    // None when it cannot be skipped.
    std::optional<float> videoSkipDelay;
    // Real time; none until it has its data. The countdown runs from here, not from the first picture.
    std::optional<double> startTime;
};

class FinalPanel : public GameCard {
public:
    void SetData(const DisplayInterstitialModel& model, Action onClickClose, Action onClickPlay);

    void Describe(Fields& f) override;

private:
    Ref<WebImage> bgImage;
    Ref<Node> playBtn, closeBtn;
};

class InterstitialVideoPanel : public InterstitialPanel {
public:
    void Describe(Fields& f) override;

private:
    void Fill() override;
    void ShowEndCard();
    void Close();

    Ref<VideoPlayPanel> videoPanel;
    Ref<FinalPanel> finalPanel;
};

}  // namespace lk::QVPromote
