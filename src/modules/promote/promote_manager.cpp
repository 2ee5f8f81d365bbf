/*
 * Runs the client's work loop and answers for its identity, session and reports. Init readies the
 * image index and the report log and then starts DoWork, which goes on fetching the game list
 * until the service gives a final answer, tops up the interstitials and sends queued reports.
 * Answers arrive through callbacks: AcceptEntries stores the list, derives the page data and tells
 * the listeners, while interstitials go straight into their queue. Pausing saves the reports;
 * quitting and destruction save the images' index as well.
 */
#include "modules/promote/promote_manager.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "foundation/g.h"
#include "foundation/i18n.h"
#include "modules/panels/panel_tools.h"
#include "modules/promote/client/promote_constants.h"
#include "modules/promote/client/promote_requests.h"
#include "platform/bridge/kd_channel_utils.h"
#include "platform/bridge/qv_native.h"

namespace lk::QVPromote {

namespace {

constexpr size_t kInterstitialsWanted = 2;
constexpr std::string_view kSessionKey = "session_id";

const char* LanguageCode() { return PromoteManager::isChinese() ? "CN" : "EN"; }

}  // namespace

void Initializer::InitLoader() {
    // Looks the client up at each question, and answers false while there is none.
    KDChannelUtils::IsAllowMoreGameDelegate = [] {
        const Ref<PromoteManager> client = PromoteManager::Instance();
        return client && client->isMoreGameEnabled();
    };
}

std::string PromoteManager::channel() { return QVNative::Instance().GetChannelName(); }
std::string PromoteManager::appId() { return QVNative::Instance().GetAppBundleID(); }
std::string PromoteManager::udid() { return QVNative::Instance().GetDeviceUID(); }
std::string PromoteManager::version() { return QVNative::Instance().GetThisAppVerName(); }
bool PromoteManager::isChinese() { return I18N::isChinese(); }

void PromoteManager::Init() {
    // Both are readied before DoWork starts, since its requests and sending use them.
    images.InitDict();
    reports.InitReportLog();
    if (!C::ServiceUrl().empty()) Start(DoWork());
    RuntimeDebug::CreateRuntimeCommand("PromoteLogSwitcher", Settings().PromoteLogCommandPositions,
                                       [](bool enabled) { isPromoteLogEnabled = enabled; });
}

void PromoteManager::OnPause(bool paused) {
    // A mobile system may end a paused app without a quit, so unsent reports are saved already
    // here.
    if (paused) reports.SaveReportLog();
}

void PromoteManager::OnQuit() {
    images.SaveDict();
    reports.SaveReportLog();
}

void PromoteManager::OnDestroy() {
    // Saves also when the object goes without a quit; after a quit it merely saves again.
    OnQuit();
    ScenoSingleton::OnDestroy();
}

Routine PromoteManager::DoWork() {
    // Each step is awaited, so the loop has one request of its own under way at a time, and a
    // round lasts ten seconds plus the time of its requests. With at most one interstitial asked
    // for in a round, an empty queue needs two rounds to reach its two.
    while (true) {
        if (!isMoreGameEntryDataFetchFinished) co_await RequestEntries();
        if (interstitials.WaitingCount() < kInterstitialsWanted) co_await RequestInterstitial();
        co_await lk::G::TenSeconds;
        co_await reports.SendSome();
    }
}

Routine PromoteManager::RequestEntries() {
    const MoreGameEntryDataRequestModel request{channel(), appId(), LanguageCode()};
    co_await Requests::RequestInfo<MoreGameEntryDataResponseModel>(C::EntryUrl(), ToJson(request),
                                                                   {this, &PromoteManager::AcceptEntries});
}

void PromoteManager::AcceptEntries(const WebRequest&, const MoreGameEntryDataResponseModel& answer) {
    const bool hasList = answer.act == answer.kListFollows;
    // Only 0 and 1 are final answers. With any other `act` the flag stays down, and DoWork asks
    // again in its next round.
    if (!hasList && answer.act != answer.kSwitchedOff) return;
    isMoreGameEntryDataFetchFinished = true;
    if (hasList) {
        mMoreGameEntryDataList = answer.data.appInfo;
        // The page data is made from the list just stored, and before the listeners are told, as
        // they may ask for it at once.
        FillPageData();
        Start(PreloadImages());
    } else {
        PromoteManager::Log("Server disable moregame");
    }
    OnMoreGameEntryDataFinished(hasList);
}

Routine PromoteManager::PreloadImages() {
    // The loop keeps its place in the list across the waits, so the list must not change
    // meanwhile. AcceptEntries is its only writer, and the flag it raises ends the requests.
    // Twelve entries take a minute.
    for (const MoreGameEntryData& entry : mMoreGameEntryDataList) {
        images.GetTexture(entry.highIconUrl, true);
        images.GetTexture(entry.lowIconUrl, true);
        co_await lk::G::FiveSeconds;
    }
}

void PromoteManager::ReportAd(std::string promoteAppId, std::string actionType, std::string pictureId,
                              std::string adSource, std::string adShowType, std::string adLocation,
                              std::string entranceSource, std::string videoName, std::string videoId,
                              std::string pictureName) {
    // All ten parameters are strings, so two swapped ones would still compile; the field names
    // here show which is which. Their order differs from that of the parameters.
    reports.ReportAd({
        .promoteAppId = std::move(promoteAppId),
        .actionType = std::move(actionType),
        .adSource = std::move(adSource),
        .adShowType = std::move(adShowType),
        .entranceSource = std::move(entranceSource),
        .pictureId = std::move(pictureId),
        .videoName = std::move(videoName),
        .videoId = std::move(videoId),
        .pictureName = std::move(pictureName),
        .adLocation = std::move(adLocation),
    });
}

Routine PromoteManager::RequestInterstitial() {
    const std::string request = ToJson(InterstitialRequestModel{
        .appId = appId(),
        .channel = channel(),
        .deviceType = "IOS",
        .landOrPort = PanelTools::IsLandscape() ? "LAND" : "PORT",
        .language = LanguageCode(),
        .udid = udid(),
        .launchTime = launchTime(),
    });
    // Keeps its own copy of the request's text, to log it beside the service's message. After a
    // refusal nothing is queued, so the count stays low and a later round tries again.
    const auto accept = [this, request](const WebRequest&, const nlohmann::json& body) {
        auto answer = InterstitialResponseModel::Read(body);
        if (answer.act != 0) return interstitials.Add(std::move(answer.data));
        LogError(fmt::format("{}\n{}\n-> Get Interstitial Failed {}", C::InterstitialUrl(), request, answer.msg));
    };
    co_await Requests::RequestInfo(C::InterstitialUrl(), request, {this, accept});
}

// The date now, less the real time since start-up, which runs on while the game is held or in the background.
std::string PromoteManager::launchTime() {
    // A date in milliseconds has 13 digits, which `.15g` writes without an exponent and with at
    // most two decimals. At 1700000100000, with 100 seconds run, the result is 1700000000000.
    return fmt::format("{:.15g}", static_cast<double>(Time::LocalNow().ToMillis()) - Time::Real() * 1000);
}

int PromoteManager::sessionId() {
    // Counted once in a run: later calls return the number kept here, and a run that never asks
    // leaves the stored one alone.
    if (_sessionId > 0) return _sessionId;
    // With nothing stored, -1 is raised to 0 and the first session is 1; a stored 7 gives 8.
    _sessionId = std::max(0, Prefs::GetInt(kSessionKey, -1)) + 1;
    Prefs::SetInt(kSessionKey, _sessionId);
    return _sessionId;
}

}  // namespace lk::QVPromote
