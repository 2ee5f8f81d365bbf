/*
 * Lists the configuration's fields under their stored names and derives addresses, texts and the
 * current channel from their values. Settings hands out one shared record that callers may change,
 * and the other methods compute their answers afresh from the record they are called on, so a
 * change shows at the next call. ResLoadFrom decides both the base address and the host to ping.
 */
#include "foundation/settings/setting_asset.h"

#include "engine/core/strings.h"
#include "foundation/files/platform.h"
#include "foundation/settings/setting_reader.h"

namespace lk {

LK_DATA_ASSET(SettingAsset);

void keyValuePair::Describe(Fields& f) {
    f("key", key);
    f("value", value);
}

void H5ChannelAds::Describe(Fields& f) {
    f("channelNameRemark", channelNameRemark);
    f("channelType", channelType);
    f("appID", appID);
    f("appSecret", appSecret);
    f("ads", ads);
    f("IsKeepDataVessaWebFile", IsKeepDataVessaWebFile);
    f("IsKeepCodeVessaWebFile", IsKeepCodeVessaWebFile);
}

// The quoted names are the keys that ResetToAppAssetJson matches against its JSON, so renaming one
// cuts the field off from values stored under the old name.
void SettingAsset::Describe(Fields& f) {
    f("Language", Language);
    f("isSingleGameApp", isSingleGameApp);
    f("isLoadFromAssetBundle", isLoadFromAssetBundle);
    f("GameName", GameName);
    f("MainAppName", MainAppName);
    f("isUseProductionServerInDebug", isUseProductionServerInDebug);
    f("nativeInstallGame", nativeInstallGame);
    f("IsNeedHotFix", IsNeedHotFix);
    f("IsRealtimeHotFix", IsRealtimeHotFix);
    f("IsStaging", IsStaging);
    f("IsEducationalApp", IsEducationalApp);
    f("IsUsingServer", IsUsingServer);
    f("IsClearCache", IsClearCache);
    f("PromoteGames", PromoteGames);
    f("IsLogEnabled", IsLogEnabled);
    f("CommandPostions", CommandPostions);
    f("ConsoleCommandPositions", ConsoleCommandPositions);
    f("PromoteLogCommandPositions", PromoteLogCommandPositions);
    f("ConsoleAddress", ConsoleAddress);
    f("IsParentControlEnable", IsParentControlEnable);
    f("showHealthNotice", showHealthNotice);
    f("showQorvelGameCode", showQorvelGameCode);
    f("code1", code1);
    f("code2", code2);
    f("code3", code3);
    f("code4", code4);
    f("code5", code5);
    f("code6", code6);
    f("ResLoadFrom", ResLoadFrom);
    f("LocalBaseUrl", LocalBaseUrl);
    f("CDNBaseUrl", CDNBaseUrl);
    f("InstantGameCDN", InstantGameCDN);
    f("RootFolder", RootFolder);
    f("BuildTime", BuildTime);
    f("DeployTarget", DeployTarget);
    f("channels", channels);
    f("AnalyticsUrl", AnalyticsUrl);
    f("PromoteUrl", PromoteUrl);
}

std::string SettingAsset::GetLanguageName() const { return Strings::ToLower(EnumName(Language)); }

const H5ChannelAds* SettingAsset::GetCurrent() const {
    // If several channels have the same type, the first in the list wins.
    const auto channel = std::ranges::find(channels, DeployTarget, &H5ChannelAds::channelType);
    // Points into the channels vector, so it must not be kept across a change to that list.
    if (channel != channels.end()) return &*channel;
    Log::Error("No channel info set for current deploy target");
    return nullptr;
}

std::string SettingAsset::GetBaseUrl() const {
    const bool isInstant = DeployTarget == DeployTargetEnum::InstantGame;
    if (ResLoadFrom == WebResLoadFrom::LocalAppAssets)
        return "file:///" + Platform::APP_ASSETS_PATH() + (isInstant ? "/../CustomCloudAssets/" : "/");
    const bool isCdn = ResLoadFrom == WebResLoadFrom::CDNServer;
    // Only InstantGame with CDNServer comes here, and RootFolder and BuildTime play no part.
    // Decoding the suffix once leaves "%2F"; a second decoding gives the slash.
    if (isCdn && isInstant) return InstantGameCDN + "/CUS%252F";
    // A base of "base", a RootFolder of "web" and a BuildTime of "7" give "base/web/7/".
    // InstantGame loading from LocalServer also takes this form.
    return fmt::format("{}/{}/{}/", isCdn ? CDNBaseUrl : LocalBaseUrl, RootFolder, BuildTime);
}

// The hosts are fixed here and do not follow LocalBaseUrl or CDNBaseUrl.
std::string SettingAsset::PingUrl() const {
    switch (ResLoadFrom) {
        case WebResLoadFrom::LocalAppAssets: return "127.0.0.1";
        case WebResLoadFrom::LocalServer: return "dev.invalid";
        case WebResLoadFrom::CDNServer: return "cdn.invalid";
    }
    return "";
}

std::string SettingAsset::GetCopyRightString() const {
    return fmt::format("{} {} {}\n{} {} {}", code6, code3, code2, code1, code4, code5);
}

SettingAsset& Settings() {
    // Asked for once, at the first call, and the answer is kept even when it is null.
    static const Asset<SettingAsset> loaded = SettingReader::ConfigObject();
    // Static because a reference to it is returned; changes made to the defaults last for the run
    // too.
    static SettingAsset defaults;
    return loaded ? *loaded : defaults;
}

}  // namespace lk
