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
    std::vector<SoundGatherInfo> gatherList;

    // Null when the package has none.
    static Asset<SoundGatherInfoConfig> Instance();

    void Describe(Fields& f);
    // The first entry of each key.
    std::map<std::string, SoundGatherInfo> GatherAudioClipInfosInRuntime() const;
};

}  // namespace lk
