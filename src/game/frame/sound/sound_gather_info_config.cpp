/*
 * Turns the list of sound keys in a data asset into a map and picks the path from which a key's
 * clip is loaded. Initialize loads the asset and builds the map; GetLoadPath then chooses the
 * language and one of its paths.
 */
#include "game/frame/sound/sound_gather_info_config.h"

#include <fmt/core.h>

#include "assets/resources_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/settings/setting_asset.h"
#include "foundation/settings/system_language.h"
#include "platform/bridge/kd_channel_utils.h"

namespace lk {

LK_DATA_ASSET(SoundGatherInfoConfig);

namespace {

constexpr std::string_view kTag = "[SoundGatherInfoConfig]";

}  // namespace

void LanguageInfo::Describe(Fields& f) {
    f("language", language);
    f("paths", paths);
}

void SoundGatherInfo::Describe(Fields& f) {
    f("key", key);
    f("pathsList", pathsList);
}

std::string SoundGatherInfo::GetLoadPath() const {
    // Only logged: the loop below then finds nothing, and the caller gets "".
    if (pathsList.empty()) Log::Error("{} {} pathsDic is empty", kTag, key);
    for (const SystemLanguage language : {KDChannelUtils::GetLanguageByChannel(), SystemLanguage::English}) {
        const auto found = std::ranges::find(pathsList, static_cast<int>(language), &LanguageInfo::language);
        // A language that is listed without paths counts as missing, so English still gets its
        // turn.
        if (found == pathsList.end() || found->paths.empty()) continue;
        // The & belongs to path alone, which refers into the list, while base is a copy. If base
        // were "res/", then "res/vo/a" would give "vo/a", and a path without that beginning is
        // returned whole.
        const std::string &path = Random::Pick(found->paths), base = ResourcesManager::BASE_PATH();
        return path.starts_with(base) ? path.substr(base.size()) : path;
    }
    return "";
}

Asset<SoundGatherInfoConfig> SoundGatherInfoConfig::Instance() {
    const auto config = Resources::Load<SoundGatherInfoConfig>("SoundGatherInfoConfig");
    if (!config) Log::Error("{}Load SoundGatherInfoConfig failed", kTag);
    return config;
}

Asset<SoundGatherInfoConfig> SoundGatherInfoConfig::Initialize() {
    const auto config = Instance();
    // The map is kept in the loaded asset itself and is built anew on each call.
    if (config) config->gatherDic = config->GatherAudioClipInfosInRuntime();
    return config;
}

std::string SoundGatherInfoConfig::EditorAudioFolderPath() {
    return Strings::ToLower(fmt::format("Assets/Game/{}/{}", Settings().GameName, AudioFolderName));
}

void SoundGatherInfoConfig::Describe(Fields& f) { f("gatherList", gatherList); }

std::map<std::string, SoundGatherInfo> SoundGatherInfoConfig::GatherAudioClipInfosInRuntime() const {
    if (gatherList.empty()) Log::Error("{}No gather info in runtime", kTag);
    std::map<std::string, SoundGatherInfo> byKey;
    // try_emplace leaves an existing entry alone, so of two entries with the same key the first in
    // the list wins.
    for (const SoundGatherInfo& info : gatherList) byKey.try_emplace(info.key, info);
    return byKey;
}

}  // namespace lk
