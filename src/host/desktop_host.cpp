#include "host/desktop_host.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/os/os.h"
#include "engine/os/system_info.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/label.h"
#include "foundation/i18n.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "host/host_overlay.h"
#include "host/intermission.h"
#include "modules/promote/widgets/promote_ui_script.h"
#include "platform/bridge/kd_ad_utils.h"
#include "platform/bridge/kd_application.h"
#include "platform/bridge/kd_channel_utils.h"
#include "platform/bridge/qv_native.h"
#include "platform/bridge/qv_native_action.h"
#include "platform/bridge/qv_native_constants.h"

namespace lk {

using namespace QVNativeAction;

namespace {

constexpr const char* kPackageName = "org.lanternkitchen.game";
// Of Host/SampleBanner.
constexpr const char* kBannerSize = "(1080,160)";
constexpr float kCancelAfterSeconds = 1;

std::string YesOrNo(bool yes) { return std::string(yes ? ACTION_RESULT_YES : ACTION_RESULT_NO); }

bool SpeaksChinese() { return Resources::Language() == "zh"; }

// It is a file of its own, so that it outlives a save that is reset.
std::string LoadOrMakeDeviceId() {
    const std::string file = Engine::Get().Options().dataFolder + "/device_id";
    std::string id;
    if (std::ifstream(file) >> id) return id;
    id = Os::NewGuid();
    std::ofstream(file) << id << '\n';
    return id;
}

std::string BrandAndModel() {
    const SystemInfo& info = SystemInfo::Get();
    return Strings::Replace(info.deviceBrand, "|", " ") + "|" + Strings::Replace(info.deviceModel, "|", " ");
}

std::string AlbumFolder(std::string_view name) {
    const std::string album = Engine::Get().Options().dataFolder + "/album";
    return Strings::Contains(name, "..") ? album : fmt::format("{}/{}", album, name);
}

// The path of a page that the package ships, such as the privacy policy, from its file: link. No other file opens.
std::optional<std::string> ShippedPage(std::string_view url) {
    const std::string& package = Engine::Get().Options().packageFolder;
    const std::string folder = Os::FileUrl(package) + "/";
    if (!url.starts_with(folder)) return std::nullopt;
    const std::string_view page = url.substr(folder.size());
    const bool isPlainName = std::ranges::all_of(
        page, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '/' || c == '.'; });
    if (!isPlainName || !page.ends_with(".html") || Strings::Contains(page, "..") || Strings::Contains(page, "//") ||
        page.starts_with('/'))
        return std::nullopt;
    return package + "/" + std::string(page);
}

// A parent who asked for one of the package's pages, such as the privacy policy, is told where it lies when the
// desktop cannot show it.
void OpenLink(std::string_view url) {
    const std::optional<std::string> page = ShippedPage(url);
    if (page ? Os::OpenFile(*page) : Os::OpenUrl(url)) return;
    Log::Warning("The link was not opened: {}", url);
    if (!page || HostOverlay::Current()) return;
    HostOverlay::Open("Host/NoticeDialog", {kNoOwner, [](bool) {}})
        ->SetTexts(I18N::Get("PAGE_NOT_OPENED"), fmt::format("{}\n{}", I18N::Get("PAGE_LIES_HERE"), *page));
}

// From "address|subject|body|attachment". In place of the address there may be a whole link.
std::string MailLink(const std::string& text) {
    std::vector<std::string> fields = Strings::Split(text, "|");
    fields.resize(3);
    if (Strings::Contains(fields[0], ":")) return fields[0];
    return fmt::format("mailto:{}?subject={}&body={}", Strings::Replace(Http::Escape(fields[0]), "%40", "@"),
                       Http::Escape(fields[1]), Http::Escape(fields[2]));
}

// The first of the text's fields that is a web address.
std::string LinkWithin(const std::string& text, std::string_view separator) {
    const std::vector<std::string> fields = Strings::Split(text, separator);
    const auto link = std::ranges::find_if(fields, Http::IsWebUrl);
    return link == fields.end() ? "" : *link;
}

// The award page is one of the maker's web site. A game whose site is a folder of the package has none, and the
// parent who asked is told so.
void ShowAwards(const std::string& text) {
    const std::string link = LinkWithin(text, "|");
    if (!link.empty()) return OpenLink(link);
    if (HostOverlay::Current()) return;
    HostOverlay::Open("Host/NoticeDialog", {kNoOwner, [](bool) {}})
        ->SetTexts(I18N::Get("PAGE_NOT_OPENED"), I18N::Get("NO_AWARD_PAGE"));
}

// The desktop's more-games dialog is the promotion's page. The game runs on until the page has its pictures.
void ShowMoreGames() {
    const Ref<Node> root = HostOverlay::Instantiate(QVPromote::PromoteUIScript::kBlueprint);
    const auto page = root->Get<QVPromote::PromoteUIScript>();
    page->OnOpened.Add(root, [root] { Scenes::HoldFor(root); });
    page->IsDataValid();
    page->OnClickMoreGame({root, &Node::Destroy});
}

void LogUnsupported(int action, const std::string& text) {
    Log::Info("The desktop has no service for action {} ({})", action, text);
}

}  // namespace

DesktopHost::DesktopHost(HostOptions options) : mOptions(std::move(options)), mDeviceId(LoadOrMakeDeviceId()) {
    Attach(*this);
    Engine::Get().OnBetweenFrames.Add(this, &DesktopHost::DeliverReplies);
}

void DesktopHost::Perform(int action, const std::string& text) {
    OnCall.Raise(action, text);
    switch (action) {
        case ACTION_VOID_REWARDEDVIDEO_PLAY: return PlayVideo();
        case ACTION_VOID_INTERSTITIAL:
        case _ACTION_VOID_SHOW_ADS_FULLSCREEN: return ShowInterstitial();
        case _ACTION_VOID_SHOW_BANNER: return ShowBanner(text);
        case _ACTION_VOID_HIDE_BANNER:
        case _ACTION_VOID_REMOVE_BANNER: return HideBanner();
        case _ACTION_VOID_SET_GDPR_CONSENT: mAdsConsent = text == "1"; return;
        case ACTION_VOID_CONFIRM_QUIT: return ConfirmQuit();
        case ACTION_VOID_OPENURL: return OpenLink(Strings::WithoutSuffix(text, "|||1"));
        case ACTION_VOID_SENDMAIL: return OpenLink(MailLink(text));
        case _ACTION_VOID_RATE_PROMPT: return OpenLink(LinkWithin(text, ","));
        case ACTION_VOID_AWARD_SHOW_DIALOG: return ShowAwards(text);
        case _ACTION_VOID_MOREGAME_SHOW_DIALOG: return ShowMoreGames();
        default: return LogUnsupported(action, text);
    }
}

std::string DesktopHost::Query(int action, const std::string& text) {
    OnCall.Raise(action, text);
    const SystemInfo& info = SystemInfo::Get();
    switch (action) {
        case _ACTION_RETSTR_GET_QORVEL_CHANNEL_NAME:
        case _ACTION_RETSTR_GET_PLATFORM_STORE_NAME: return mOptions.channel;
        case _ACTION_RETSTR_GET_ANDROID_PACKAGENAME: return kPackageName;
        case ACTION_RETSTR_GET_THISAPP_VERSION_NAME: return info.appVersion;
        case _ACTION_RETSTR_QORVEL_ANDROID_NATIVE_VERSION: return YesOrNo(true);

        case ACTION_RETSTR_GET_IDFA_ORIGINAL:
        case ACTION_RETSTR_GET_IDFV_ORIGINAL: return mDeviceId;
        case ACTION_RETSTR_GET_DEVICE_MODEL: return BrandAndModel();
        case ACTION_RETSTR_GET_DEVICE_TYPE:
        case _ACTION_RETSTR_GET_GYRELBI_STYLE_DEVICE: return "Desktop";
        case _ACTION_RETSTR_GET_DEVICE_OS_FULLNAME: return info.operatingSystem;
        case ACTION_RETSTR_GET_DEVICE_ORIENTATION: return std::string(QVNativeConstants::DEVICE_ORIENTATION_Portrait);
        case _ACTION_RETSTR_GET_SYSTEM_LANGUAGE: return Resources::Language();
        case _ACTION_RETSTR_LOCALE_COUNTRY_CODE: return info.country;
        case ACTION_RETSTR_GET_ALBUM_PATH: return AlbumFolder(text);

        case ACTION_RETSTR_REWARDEDVIDEO_IS_READY: return videoMode == VideoMode::Unready ? "0" : "1";
        case ACTION_RETSTR_INTERSTITIAL_READY: return mOptions.demoAds ? "1" : "0";
        case _ACTION_RETSTR_BANNER_VISIBLE:
        case _ACTION_RETSTR_BANNER_REALLY_VISIBLE: return YesOrNo(static_cast<bool>(mBanner));
        case _ACTION_RETSTR_GET_BANNER_REAL_SIZE: return mOptions.demoAds ? kBannerSize : "(0,0)";
        case _ACTION_RETSTR_GDPR_CONSENT: return mAdsConsent ? "11" : "10";
        case _ACTION_RETSTR_GET_MOREGAME_ENABLED: return "0";
        default: return "";
    }
}

void DesktopHost::Request(int action, int tag, const std::string& text) {
    OnCall.Raise(action, text);
    const bool isDialog = action == ACTION_VOID_CALLBACK_DIALOG_YESNO || action == ACTION_VOID_CALLBACK_DIALOG_OK;
    if (!isDialog) return LogUnsupported(action, text);
    ShowMessage(action, tag, text);
}

std::string DesktopHost::QueryChannel(int action, const std::string& text) {
    using namespace KDChannelUtils;
    OnCall.Raise(action, text);
    switch (action) {
        case ACTION_RETURN_STR_GET_SYSTEM_LANGUAGE: return SpeaksChinese() ? "chinese" : "english";
        case ACTION_RETURN_STR_GET_NOTCH_WIDTH: return "0";
        case ACTION_RETURN_STR_IS_ALLOW_INFO:
        case ACTION_RETURN_STR_IS_ALLOW_CONTACTUS:
        case ACTION_RETURN_STR_IS_ALLOW_FORPARENT: return YesOrNo(true);
        default: return YesOrNo(false);
    }
}

void DesktopHost::PerformAd(int action, const std::string& text) {
    OnCall.Raise(action, text);
    if (action != KDAdUtils::ACTION_VOID_SHOW_CHARTBOOST) return LogUnsupported(action, text);
    ShowInterstitial();
}

void DesktopHost::Reply(int action, int tag, std::string_view value) {
    mReplies.push_back(QVNative::MakeReply(tag, value, action));
}

// Replies that these cause wait for the next frame.
void DesktopHost::DeliverReplies() {
    const Ref<KDApplication> receiver = KDApplication::AppInstance();
    if (!receiver) return;
    for (const std::string& reply : std::exchange(mReplies, {}))
        receiver->node->Send(KDApplication::kReplyMessage, reply);
}

void DesktopHost::PlayVideo() {
    if (HostOverlay::Current().As<Intermission>()) return;
    if (videoMode == VideoMode::Unready) return Reply(_ACTION_VOID_CALLBACK_REWARDEDVIDEO_STOP);

    const auto onClosed = [this](bool watched) {
        if (watched) Reply(_ACTION_VOID_CALLBACK_REWARDEDVIDEO_REWARD, true);
        Reply(_ACTION_VOID_CALLBACK_REWARDEDVIDEO_STOP, watched);
    };
    const Ref<HostOverlay> video = HostOverlay::Open("Host/Intermission", {this, onClosed});
    Reply(_ACTION_VOID_CALLBACK_REWARDEDVIDEO_START);
    if (videoMode == VideoMode::Cancel) video->After(kCancelAfterSeconds, {video, [video] { video->Close(false); }});
}

void DesktopHost::ShowInterstitial() {
    // Even the reply that it failed would give the game its sound back, in the middle of a video.
    if (HostOverlay::Current()) return;
    if (!mOptions.demoAds) return Reply(_ACTION_VOID_CALLBACK_INTERSTITIAL_FAIL);
    HostOverlay::Open("Host/SampleInterstitial", {this, [this] { Reply(_ACTION_VOID_CALLBACK_INTERSTITIAL_STOP); }});
    Reply(_ACTION_VOID_CALLBACK_INTERSTITIAL_START);
}

// The third field of `placement` is the y.
void DesktopHost::ShowBanner(const std::string& placement) {
    if (!mOptions.demoAds) return;
    if (!mBanner) {
        mBanner = HostOverlay::Instantiate("Host/SampleBanner");
        Reply(_ACTION_VOID_CALLBACK_BANNER_START);
    }
    const std::vector<std::string> fields = Strings::Split(placement, ",");
    const bool atTop = fields.size() > 2 && Strings::ParseInt(fields[2]) == QVNativeConstants::ADPOS_Y_TOP;
    const Vec2 edge(0.5f, atTop ? 1 : 0);
    const Ref<Node> strip = mBanner->FindDeep("strip");
    strip->SetAnchors(edge, edge);
    strip->SetPivot(edge);
    strip->SetAnchoredPosition({0, 0});
}

void DesktopHost::HideBanner() {
    if (!mBanner) return;
    mBanner->DestroyNow();
    Reply(_ACTION_VOID_CALLBACK_BANNER_STOP);
}

void DesktopHost::ConfirmQuit() {
    if (HostOverlay::Current()) return;
    const auto onClosed = [this](bool confirmed) {
        if (confirmed) Reply(ACTION_VOID_CONFIRM_QUIT);
    };
    ShowWhatQuittingLoses(HostOverlay::Open("Host/QuitDialog", {this, onClosed})->node);
}

// A level pays only at its bill, so what it has earned so far goes with a quit, as with the home button. Once the
// bill is open the level is kept: the save holds what it earned, and the next launch pays it if the bill does not.
// That lasts after the bill has closed and gone, up to the end of the level's scene.
void DesktopHost::ShowWhatQuittingLoses(Ref<Node> dialog) {
    const Ref<ChefDataManager> level = ChefDataManager::Instance;
    if (!level || level->mIsEarningsBooked) return;
    const int coins = level->mCurLevelAddCoin, pearls = level->mCurLevelPearl;
    if (coins <= 0 && pearls <= 0) return;
    dialog->FindDeep("message")->SetActive(false);
    dialog->FindDeep("lossTip")->SetActive(true);
    const Ref<Node> loss = dialog->FindDeep("loss");
    loss->SetActive(true);
    // Each that is at stake, side by side, and one alone in the middle.
    for (const auto& [name, amount] : {std::pair{"coins", coins}, std::pair{"pearls", pearls}}) {
        const Ref<Node> counter = loss->Find(name);
        counter->SetActive(amount > 0);
        counter->Find("label")->Get<Label>()->SetText(std::to_string(amount));
        if (coins <= 0 || pearls <= 0)
            counter->SetLocalPosition({0, counter->LocalPosition().y, counter->LocalPosition().z});
    }
}

void DesktopHost::AskToTryAgain(bool isKeptElsewhere) {
    const auto onClosed = [this, isKeptElsewhere](bool again) {
        if (!again || Prefs::SaveAndWait()) return Engine::Get().RequestQuit();
        AskToTryAgain(isKeptElsewhere);
    };
    const Ref<Node> dialog = HostOverlay::Open("Host/UnsavedDialog", {this, onClosed})->node;
    dialog->FindDeep("kept")->SetActive(isKeptElsewhere);
    dialog->FindDeep("lost")->SetActive(!isKeptElsewhere);
}

void DesktopHost::ShowMessage(int action, int tag, const std::string& titleAndMessage) {
    const bool asks = action == ACTION_VOID_CALLBACK_DIALOG_YESNO;
    const auto onClosed = [=, this](bool yes) {
        Reply(action, tag, asks ? YesOrNo(yes) : std::string(ACTION_RESULT_OK));
    };
    const size_t bar = titleAndMessage.find('|');
    HostOverlay::Open(asks ? "Host/QuestionDialog" : "Host/NoticeDialog", {this, onClosed})
        ->SetTexts(bar == std::string::npos ? "" : titleAndMessage.substr(0, bar), titleAndMessage.substr(bar + 1));
}

}  // namespace lk
