/*
 * Plays a cached video with a countdown, and then swaps it for an end card that stays until it is
 * closed. InterstitialVideoPanel fills both child panels at once and hands them its own methods as
 * callbacks, so the children decide when something happens and the parent decides what. The video
 * panel polls in OnUpdate: it waits for the length, shows the time left, offers the skip button
 * and reports the end. Finishing, skipping and failing all lead to ShowEndCard.
 */
#include "modules/promote/interstitials/interstitial_video_panel.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "foundation/helpers/extensions.h"
#include "foundation/i18n.h"
#include "modules/promote/client/video_cache.h"
#include "modules/promote/promote_manager.h"
#include "modules/promote/widgets/promoted_text.h"
#include "platform/bridge/qv_native_action.h"

namespace lk::QVPromote {

LK_COMPONENT(VideoPlayPanel);
LK_COMPONENT(FinalPanel);
LK_COMPONENT(InterstitialVideoPanel);

namespace {

using ContainerCoreMain::Extensions::OnUpClick;

// A video that has told neither its length nor an error by then never will.
constexpr float kPatienceSeconds = 4;
// Given to Fail, and so logged, when patience runs out and the player itself has reported nothing.
constexpr int kNoLengthError = -1;

}  // namespace

void GameCard::Describe(Fields& f) {
    f("gameIcon", gameIcon);
    f("gameName", gameName);
    f("gameDesc", gameDesc);
    f("playText", playText);
}

void GameCard::ShowGame(const DisplayInterstitialModel& model) {
    ShowPromotedText(gameName, model.gameName);
    ShowPromotedText(gameDesc, model.gameDesc);
    playText->SetText(I18N::Get("TAP_TO_PLAY"));
    PromoteManager::Instance()->images.Feed(gameIcon, model.gameIconUrl);
}

void VideoPlayPanel::Describe(Fields& f) {
    // The shared icon and labels are described by the base, and would be left out without this
    // call.
    GameCard::Describe(f);
    f("video", video);
    f("timeText", timeText);
    f("skipText", skipText);
    f("soundBtn", soundBtn);
    f("soundBtnMark", soundBtnMark);
    f("skipBtn", skipBtn);
    f("blockBtn", blockBtn);
}

void VideoPlayPanel::SetData(const DisplayInterstitialModel& model, Action finished, Action skip, Action play) {
    ShowGame(model);
    onVideoFinished = std::move(finished);
    onClickSkip = std::move(skip);
    // Without `isShowSkip` the delay stays empty, and OnUpdate then never shows the skip button.
    if (model.isShowSkip) videoSkipDelay = model.videoSkipDelay;
    startTime = Time::Real();
    // Stands until the length is known and OnUpdate writes the real count.
    timeText->SetText("30");
    skipText->SetText(I18N::Get("SKIP"));
    skipBtn->SetActive(false);
    SetMuted(false);

    for (const Ref<Node> area : {blockBtn, video->node}) OnUpClick(area, {this, play}, false);
    OnUpClick(skipBtn, {this, onClickSkip});
    // The mark's active state is the only record of the mute: while it is hidden the sound is on,
    // so a click mutes.
    OnUpClick(soundBtn, {this, [this] { SetMuted(!soundBtnMark->IsActiveSelf()); }});
    // Added before Open, so that an error raised during the opening is heard too.
    video->OnError.Add(this, &VideoPlayPanel::Fail);
    video->Open(VideoCache::GetVideoFullLocalPath(model.videoUrl));
}

void VideoPlayPanel::OnUpdate() {
    if (!startTime) return;
    const double t = Time::Real() - *startTime, duration = video->DurationMs() / 1000;
    if (duration <= 0) {
        if (t > kPatienceSeconds) Fail(kNoLengthError);
        return;
    }
    // The cast cuts the fraction off: a video of 15 seconds shows 10 at t = 4.3, and 0 throughout
    // its last second.
    timeText->SetText(std::to_string(static_cast<int>(std::max(0.0, duration - t))));
    if (videoSkipDelay && t >= *videoSkipDelay) skipBtn->SetActive(true);
    // `startTime` stays set, so a further update would call this again; ShowEndCard answers by
    // hiding this panel's node.
    if (t > duration) onVideoFinished();
}

// Sends FAIL first and then takes the skip path, where ShowEndCard adds its STOP.
void VideoPlayPanel::Fail(int errorCode) {
    TellBridge(QVNativeAction::_ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL);
    onClickSkip();
    Log::Error("Video Play Error===>{}", errorCode);
}

void VideoPlayPanel::SetMuted(bool muted) {
    soundBtnMark->SetActive(muted);
    video->SetMuted(muted);
}

void FinalPanel::Describe(Fields& f) {
    GameCard::Describe(f);
    f("bgImage", bgImage);
    f("playBtn", playBtn);
    f("closeBtn", closeBtn);
}

void FinalPanel::SetData(const DisplayInterstitialModel& model, Action onClickClose, Action onClickPlay) {
    ShowGame(model);
    PromoteManager::Instance()->images.Feed(bgImage, model.bgUrl);
    OnUpClick(closeBtn, {this, onClickClose});
    for (const Ref<Node> area : {playBtn, bgImage->node}) OnUpClick(area, {this, onClickPlay}, false);
}

void InterstitialVideoPanel::Describe(Fields& f) {
    f("videoPanel", videoPanel);
    f("finalPanel", finalPanel);
}

void InterstitialVideoPanel::Fill() {
    const Action play{this, &InterstitialPanel::OnClickPlay}, end{this, &InterstitialVideoPanel::ShowEndCard};
    videoPanel->node->SetActive(true);
    finalPanel->node->SetActive(false);
    // The same `end` serves for finished and for skipped. The end card is filled already here,
    // while hidden, so that its pictures are asked for during the video.
    videoPanel->SetData(model, end, end, play);
    finalPanel->SetData(model, {this, &InterstitialVideoPanel::Close}, play);
}

void InterstitialVideoPanel::ShowEndCard() {
    TellBridge(QVNativeAction::_ACTION_VOID_CALLBACK_INTERSTITIAL_STOP);
    videoPanel->node->SetActive(false);
    finalPanel->node->SetActive(true);
}

void InterstitialVideoPanel::Close() {
    TellBridge(QVNativeAction::_ACTION_VOID_CALLBACK_INTERSTITIAL_STOP);
    node->Destroy();
}

}  // namespace lk::QVPromote
