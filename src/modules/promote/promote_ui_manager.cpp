/*
 * Decides when our own interstitials appear, and keeps the more-games buttons from sharing the
 * screen with other ads on the channel that allows only one. ShowInterstitial takes an ad from the
 * client's queue and builds its panel, and ShowAds chooses between that and the ad network. The
 * bridge's events set one flag for each kind of ad, and after each event CheckAdStatus counts them
 * and hides or restores the big buttons. All state is global to this namespace, so there is one
 * interstitial and one count for the whole game.
 */
#include "modules/promote/promote_ui_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/helpers/vessa_helper.h"
#include "modules/panels/panel_tools.h"
#include "modules/promote/client/promote_requests.h"
#include "modules/promote/interstitials/interstitial_panel.h"
#include "modules/promote/promote_manager.h"
#include "modules/promote/widgets/more_game_buttons.h"
#include "platform/bridge/qv_native.h"
#include "platform/bridge/qv_native_action.h"

namespace lk::QVPromote::PromoteUIManager {

namespace {

constexpr int kPlacementsPerOwnAd = 4;

// Not reset anywhere here: ShowInterstitial relies on it testing false once the panel has
// destroyed its node.
Ref<Node> instertitialObject;
bool isBannerShow = false, isMoreGameShow = false, isInterstitialShow = false;
// The ads on the screen at the last check.
int showCount = 0;
// The big buttons that were visible then, and those that have been hidden.
std::vector<Ref<MoreGameBigButton>> moregameScripts, closedScripts;

bool AllowsOneAdOnly() { return QVNative::Instance().GetChannelName() == "GOOGLE_PLAY"; }

// The handler keeps a view of `name` and a reference to `flag`, so both must outlive the event;
// the callers pass literals and the globals above.
void Follow(Event<>& event, std::string_view name, bool& flag, bool value) {
    event.Add(kNoOwner, [name, &flag, value] {
        Log::Info("PROMOTE: {}", name);
        flag = value;
        CheckAdStatus();
    });
}

void SetShown(const std::vector<Ref<MoreGameBigButton>>& buttons, bool shown) {
    for (const Ref<MoreGameBigButton> button : buttons) {
        // Buttons are remembered between checks and may be gone by now.
        if (!button) continue;
        Log::Info("PROMOTE: {} {}", shown ? "open" : "close", button->node->name);
        button->node->SetActive(shown);
    }
}

}  // namespace

bool ShowInterstitial() {
    if (instertitialObject) return false;
    InterstitialQueue& queue = PromoteManager::Instance()->interstitials;
    // Makes an ad current in the queue, which isIntertitialVideo below depends on.
    const auto model = queue.GetInterstitialDisplayModel();
    if (!model) {
        PromoteManager::Log("INTERSTITIAL: failed to show interstitial <--- Not data or cached ready");
        return false;
    }
    // The name joins the kind and the orientation, as in "InterstitialPanelVid_L" for a video in
    // landscape.
    instertitialObject = VessaHelper::InstantiateBlueprint(
        fmt::format("InterstitialPanel{}_{}", PromoteManager::Instance()->isIntertitialVideo() ? "Vid" : "Pic",
                    PanelTools::IsLandscape() ? "L" : "P"));
    instertitialObject->KeepAcrossScenes();
    // Comes before SetData, which opens the video: a failure must not reach the bridge ahead of
    // the start.
    TellBridge(QVNativeAction::_ACTION_VOID_CALLBACK_INTERSTITIAL_START);
    instertitialObject->Get<InterstitialPanel>()->SetData(*model);
    // Cleared last, after the kind has been read and the panel has its data.
    queue.ClearCurrent();
    return true;
}

void ShowAds(KDAdUtils::ChartboostLevel location) {
    // Our own ad is tried only on a draw of 0. Any other draw, or having nothing to show, leaves
    // the placement to the network.
    if (Random::Range(0, kPlacementsPerOwnAd) != 0 || !ShowInterstitial()) KDAdUtils::ShowChartboost(location);
}

void InitCallback() {
    // On other channels nothing is followed, so these events never change the count there.
    if (!AllowsOneAdOnly()) return;
    QVNative& native = QVNative::Instance();
    Follow(native.OnBannerShow, "OnBannerShow", isBannerShow, true);
    Follow(native.OnBannerHide, "OnBannerHide", isBannerShow, false);
    Follow(native.OnInterstitialStart, "OnInterstitialStart", isInterstitialShow, true);
    Follow(native.OnInterstitialClose, "OnInterstitialStop", isInterstitialShow, false);
    // CheckAdStatus overwrites this flag from the visible buttons straight away, so these two
    // events serve to set off a new count.
    Follow(native.OnMoreGameShow, "OnMoreGameShow", isMoreGameShow, true);
    Follow(native.OnMoreGameHide, "OnMoreGameHide", isMoreGameShow, false);
}

void CheckMoreGameStatus() {
    moregameScripts = EmbededMoreGameScript::GetAllVisibleBigMoreGame();
    isMoreGameShow = !moregameScripts.empty();
}

void CheckAdStatus() {
    CheckMoreGameStatus();
    showCount = isMoreGameShow + isBannerShow + isInterstitialShow;
    Log::Info("PROMOTE: showing count = {}", showCount);
    // Only the big buttons can give way. A banner and a visible button make 2, so the button is
    // hidden and remembered; when the banner goes, the count is 0 and the button returns. At
    // exactly 1 nothing changes, and hidden buttons stay hidden.
    if (showCount > 1) {
        SetShown(moregameScripts, false);
        closedScripts.insert(closedScripts.end(), moregameScripts.begin(), moregameScripts.end());
    } else if (showCount == 0) {
        // The list is emptied before the buttons are shown, so a check set off by showing them
        // finds nothing left to restore.
        SetShown(std::exchange(closedScripts, {}), true);
    }
}

bool isMoreGameCanShow() {
    // Uses the count of the last check and does not take a new one.
    return PromoteManager::Instance()->isMoreGameEnabled() && (!AllowsOneAdOnly() || showCount == 0);
}

}  // namespace lk::QVPromote::PromoteUIManager
