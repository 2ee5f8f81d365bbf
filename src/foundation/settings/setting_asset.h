// The program's one configuration record: content/SettingAsset.asset.yaml.
#pragma once

#include <string>
#include <vector>

#include "foundation/input/runtime_debug.h"
#include "foundation/settings/system_language.h"

namespace lk {

enum class DeployTargetEnum { Oppo, WebHtml, Vivo, Qorvel, Wechat, InstantGame };

struct keyValuePair {
    std::string key, value;

    void Describe(Fields& f);
};

struct H5ChannelAds {
    std::string channelNameRemark;
    DeployTargetEnum channelType = DeployTargetEnum::Oppo;
    std::string appID, appSecret;
    std::vector<std::string> ads;
    bool IsKeepDataVessaWebFile = false;
    bool IsKeepCodeVessaWebFile = false;

    void Describe(Fields& f);
};

struct SettingAsset {
    enum class WebResLoadFrom { LocalAppAssets, LocalServer, CDNServer };

    // Of the config tables and the voices.
    SystemLanguage Language = SystemLanguage::English;
    bool isSingleGameApp = false;
    bool isLoadFromAssetBundle = false;
    // The game's folder in the bundle storage.
    std::string GameName = "GameTemplate";
    std::string MainAppName = "Lantern Kitchen";
    bool isUseProductionServerInDebug = false;
    std::vector<std::string> nativeInstallGame;
    bool IsNeedHotFix = true;
    bool IsRealtimeHotFix = false;
    bool IsStaging = true;
    bool IsEducationalApp = false;
    bool IsUsingServer = false;
    // Deletes the local bundles once for each version of the app.
    bool IsClearCache = false;
    // The key holds channel names, the value names the game.
    std::vector<keyValuePair> PromoteGames;
    bool IsLogEnabled = false;
    // The hidden switches "LogSwitcher", "ConsoleServerSwitcher" and "PromoteLogSwitcher".
    RuntimeDebug::Sequence CommandPostions, ConsoleCommandPositions, PromoteLogCommandPositions;
    // Where the console server listens once it is switched on: this machine alone unless it says otherwise.
    std::string ConsoleAddress = "127.0.0.1";
    bool IsParentControlEnable = false;
    bool showHealthNotice = false;
    bool showQorvelGameCode = false;

    // The publication notice.
    std::string code1 = "新广出审【0000】9999号";
    std::string code2 = "ISBN 999-9-999-9999-9";
    std::string code3 = "游戏著作权人:灯笼小厨";
    std::string code4 = "出版服务单位:灯笼小厨";
    std::string code5 = "9999-999";
    std::string code6 = "文网游备字〔999〕Ｍ-CSG 999号";

    WebResLoadFrom ResLoadFrom = WebResLoadFrom::LocalServer;
    std::string LocalBaseUrl = "http://dev.invalid";
    std::string CDNBaseUrl = "https://cdn.invalid";
    std::string InstantGameCDN;
    std::string RootFolder;
    std::string BuildTime;
    DeployTargetEnum DeployTarget = DeployTargetEnum::Oppo;
    std::vector<H5ChannelAds> channels;
    // Base addresses of the services. With none, nothing is sent.
    std::string AnalyticsUrl, PromoteUrl;

    void Describe(Fields& f);

    bool IsDefaultLanguage() const { return Language == SystemLanguage::English; }
    // "english" or "chinese".
    std::string GetLanguageName() const;
    // The channel record of the deploy target; null, with an error line, when there is none.
    const H5ChannelAds* GetCurrent() const;
    // Of downloadable resources.
    std::string GetBaseUrl() const;
    std::string PingUrl() const;
    std::string GetCopyRightString() const;
};

// The asset that SettingReader loaded, or the defaults above when the package has none. What start-up writes into it
// holds for the run and is never saved.
SettingAsset& Settings();

namespace GameConfigPath {

inline constexpr const char* UIROOT = "UI/UI Root";
inline constexpr int UICAMERADEPTH = 1;

}  // namespace GameConfigPath
}  // namespace lk
