// The data asset that tells where each sound key's clips are, language by language.
#pragma once

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/scene/fields.h"

namespace lk {

struct LanguageInfo {
    // The number of a system language.
    int language = 0;
    std::vector<std::string> paths;

    void Describe(Fields& f);
};

struct SoundGatherInfo {
    std::string key;
    std::vector<LanguageInfo> pathsList;
    // Once it has been loaded.
    Asset<AudioClip> audioClip;

    void Describe(Fields& f);
    // One of the paths of the channel's language, or else of English; "" when there is none.
    std::string GetLoadPath() const;
};

struct SoundGatherInfoConfig {
    // The clips' folder, and the folder within the project that a clip's path begins with. No run reads them.
    static constexpr std::string_view AudioFolderName = "audio";
    static std::string EditorAudioFolderPath();

    std::vector<SoundGatherInfo> gatherList;
    // By key, once built.
    std::map<std::string, SoundGatherInfo> gatherDic;

    // Null when the package has none.
    static Asset<SoundGatherInfoConfig> Instance();
    // Builds the map of the asset, and answers it.
    static Asset<SoundGatherInfoConfig> Initialize();

    void Describe(Fields& f);
    // The first entry of each key.
    std::map<std::string, SoundGatherInfo> GatherAudioClipInfosInRuntime() const;
};

}  // namespace lk
