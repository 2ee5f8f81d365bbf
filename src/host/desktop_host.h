// The desktop's native layer. It answers the bridge's queries, and draws with the engine what a phone's system would
// draw over the game: videos, ads and dialogs.
#pragma once

#include <deque>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "platform/bridge/native_host.h"

namespace lk {

struct HostOptions {
    std::string channel = "GOOGLE_PLAY";
    // Labelled samples stand where ads would be. Without them there are no ads at all.
    bool demoAds = false;
};

// How rewarded videos end. Cancel closes them early, as a player might; tools and tests choose the last two.
enum class VideoMode { Complete, Cancel, Unready };

// It is the bridge's host for as long as it lives, which must be within the engine's life.
class DesktopHost final : public NativeHost, public Object {
public:
    explicit DesktopHost(HostOptions options = {});

    VideoMode videoMode = VideoMode::Complete;
    // Every call that reaches the host, as its code and text.
    Event<int, const std::string&> OnCall;

    void Perform(int action, const std::string& text) override;
    std::string Query(int action, const std::string& text) override;
    void Request(int action, int tag, const std::string& text) override;
    std::string QueryChannel(int action, const std::string& text) override;
    void PerformAd(int action, const std::string& text) override;

    // After a quit whose save the disk refused: asks in the game's own window, until the save is written or the
    // player closes anyway, and then asks the engine to quit. `isKeptElsewhere` tells whether the save waits in a
    // spare folder meanwhile.
    void AskToTryAgain(bool isKeptElsewhere);

private:
    void Reply(int action, int tag = 0, std::string_view value = "");
    void DeliverReplies();

    void PlayVideo();
    void ShowInterstitial();
    void ShowBanner(const std::string& placement);
    void HideBanner();
    void ConfirmQuit();
    void ShowWhatQuittingLoses(Ref<Node> dialog);
    void ShowMessage(int action, int tag, const std::string& titleAndMessage);

    HostOptions mOptions;
    std::string mDeviceId;
    bool mAdsConsent = false;
    Ref<Node> mBanner;
    std::deque<std::string> mReplies;
};

}  // namespace lk
