/*
 * Turns the parsed options into folders and save hooks for the engine, lays them over the
 * settings, and then loads the first scene. The package is to be verified before a Game exists,
 * since the constructor already loads a picture from it. Launch follows construction, and
 * AskAboutUnsavedProgress belongs after a loop that ended in a quit with its save refused.
 */
#include "app/game.h"

#include <filesystem>

#include "app/saved_collections.h"
#include "devtools/dev_tools.h"
#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/render/renderer.h"
#include "engine/resource/package_list.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "foundation/i18n.h"
#include "foundation/settings/setting_asset.h"
#include "game/frame/popups/game_setting_util.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/cards/card_manager.h"
#include "modules/privacy/h5_privacy_policy_script.h"
#include "modules/promote/promote_manager.h"
#include "platform/bridge/kd_channel_utils.h"
#include "platform/bridge/qv_native.h"

namespace lk {

namespace {

namespace fs = std::filesystem;

constexpr const char* kLaunchScene = "Launch";
constexpr const char* kBackdrop = "UI/Window/backdrop";

// Beside bin/, in the build folder and once installed.
std::string PackageFolder() {
    // With the program in /usr/games the prefix is /usr, so an installed package is
    // /usr/share/lantern-kitchen. When that is no folder, the answer is package under the prefix,
    // without a check that it exists.
    const fs::path prefix = fs::path(Os::ExecutableFolder()).parent_path();
    const fs::path installed = prefix / "share/lantern-kitchen";
    return fs::is_directory(installed) ? installed : prefix / "package";
}

// The texts that hold whole documents, each by the reader that the game loads it with. A text that does not read is
// damage that the database's own check cannot see, such as a value cut short.
bool ReadsAsTheGameExpects(std::string_view key, const Prefs::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    // A value that is no text, or an empty one, passes, as it holds no document to read.
    if (!text || text->empty()) return true;
    if (key == CardManager::saveKey) return FromJson<CardData>(*text).has_value();
    if (key == AchievementManager::saveKey) return FromJson<AchievementDatas>(*text).has_value();
    return true;
}

// Where the save goes when the profile's disk refuses the last one: the cache, and the user's runtime folder, which
// is most often a disk in memory of its own.
std::vector<std::string> SpareFolders(const std::string& cacheFolder) {
    std::vector<std::string> folders{cacheFolder};
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // Taken only as an absolute path; an unset, empty or relative value leaves the cache as the
    // one spare folder.
    if (runtime && runtime[0] == '/') folders.push_back(fmt::format("{}/lantern-kitchen", runtime));
    return folders;
}

EngineOptions EngineOptionsFor(const Options& options, ScreenShape shape, std::uint64_t seed) {
    // One choice rules both folders: with --profile the data goes to DIR itself and the cache to
    // DIR/cache, made absolute so that a later change of the working folder cannot move them.
    const bool ownFolder = !options.profile.empty();
    const std::string cacheFolder = ownFolder ? fs::absolute(options.profile + "/cache").string() : Os::CacheFolder();
    return {
        .packageFolder = PackageFolder(),
        .dataFolder = ownFolder ? fs::absolute(options.profile).string() : Os::DataFolder(),
        .cacheFolder = cacheFolder,
        .save = {.spareFolders = SpareFolders(cacheFolder),
                 .reads = ReadsAsTheGameExpects,
                 .mends = CompletedFromGoodCopy},
        .language = options.language,
        .shape = shape,
        .seed = seed,
    };
}

void ApplyToSettings(const Options& options) {
    Settings().Language = options.language == "zh" ? SystemLanguage::Chinese : SystemLanguage::English;
    // Can only switch the log on: without --log, a setting that is already true stays so. The
    // texts below likewise replace a setting only when they are not empty.
    Settings().IsLogEnabled |= options.log;
    if (!options.analyticsUrl.empty()) Settings().AnalyticsUrl = options.analyticsUrl;
    if (!options.promoUrl.empty()) Settings().PromoteUrl = options.promoUrl;
    if (!options.consoleAddress.empty()) Settings().ConsoleAddress = options.consoleAddress;
}

}  // namespace

void Game::VerifyPackage() { PackageList::Verify(PackageFolder()); }

// The members are built in the order in which the header declares them, and mOptions must stay
// first: the engine and the host are built from it, after `options` has been moved away.
Game::Game(Options options, ScreenShape shape, Clock& clock, std::uint64_t seed)
    : mOptions(std::move(options)),
      mEngine(EngineOptionsFor(mOptions, shape, seed), clock),
      mHost({.channel = mOptions.channel, .demoAds = mOptions.ads == "demo"}) {
    Log::Open(mEngine.Options().dataFolder + "/game.log", mOptions.log);
    Log::SetEnabled(mOptions.log);
    ApplyToSettings(mOptions);
    I18N::GetLanguageByChannel = KDChannelUtils::GetLanguageByChannel;
    I18N::GetChannelName = [] { return QVNative::Instance().GetChannelName(); };
    QVPromote::Initializer::InitLoader();
    Renderer::SetBackdrop(Resources::Load<Texture>(kBackdrop));
}

void Game::Launch() {
    DevTools::Install(mOptions.dev);
    // A scene that does not load counts as damage to the package; main prints the line and exits
    // with 1.
    if (!Scenes::Load(kLaunchScene))
        throw std::runtime_error("The game's package is damaged: " + mEngine.Options().packageFolder);
}

std::optional<std::string> Game::AskAboutUnsavedProgress() {
    // Kept first, because the question is told whether a spare copy exists. The engine resumes
    // last, when the question has been put, so that the loop can run again up to the next quit.
    std::optional<std::string> spare = Prefs::KeepInSpare();
    mHost.AskToTryAgain(spare.has_value());
    mEngine.ResumeAfterQuit();
    return spare;
}

}  // namespace lk
