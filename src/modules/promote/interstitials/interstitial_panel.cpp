/*
 * Carries what the picture and video interstitials share. SetData stores the ad, lets the subclass
 * fill its view and reports the show; OnClickPlay reports the click and opens the link. Both
 * reports go through PromoteManager, with their fields taken from the stored model.
 */
#include "modules/promote/interstitials/interstitial_panel.h"

#include "modules/promote/client/promote_constants.h"
#include "modules/promote/client/promote_requests.h"
#include "modules/promote/promote_manager.h"
#include "platform/bridge/qv_native.h"

namespace lk::QVPromote {

void TellBridge(int action) { QVNative::Instance().Native_Callback(QVNative::MakeReply(0, "crosspromote", action)); }

void InterstitialPanel::SetData(DisplayInterstitialModel data) {
    // Fill and ReportAd both read `model`, so it is stored before either runs.
    model = std::move(data);
    Fill();
    ReportAd(C::AD_ACTION_SHOW);
}

void InterstitialPanel::OnClickPlay() {
    ReportAd(C::AD_ACTION_CLICK);
    PromoteManager::Log("OpenURL:<color=blue>" + model.appLink + "</color>");
    OpenLink(model.appLink);
}

void InterstitialPanel::ReportAd(const char* actionType) const {
    // AD_SOURCE_INNER goes in twice, as the source and as the location, and the entrance source
    // stays empty.
    PromoteManager::Instance()->ReportAd(model.packageName, actionType, model.pictureId, C::AD_SOURCE_INNER,
                                         C::AD_SHOW_TYPE_INTER, C::AD_SOURCE_INNER, "", model.videoName, model.videoId,
                                         model.pictureName);
}

}  // namespace lk::QVPromote
