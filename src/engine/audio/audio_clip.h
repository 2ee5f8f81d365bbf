// A sound or a piece of music in Ogg Vorbis. It stays compressed in memory and is decoded as it plays.
#pragma once

#include "engine/resource/resources.h"

namespace lk {

class AudioClip {
public:
    static constexpr std::string_view kExtension = ".ogg";
    static Asset<AudioClip> Decode(const AssetFile& file) { return std::make_shared<AudioClip>(file); }

    explicit AudioClip(AssetFile file);

    std::string Name() const { return mFile.Name(); }
    // In seconds.
    float Length() const { return mLength; }

    bool IsDataLoaded() const { return mData != nullptr; }
    // The file's bytes, read again if they were unloaded.
    const std::shared_ptr<const std::string>& LoadAudioData();
    // What is playing the clip goes on.
    void UnloadAudioData() { mData.reset(); }

private:
    AssetFile mFile;
    std::shared_ptr<const std::string> mData;
    float mLength = 0;
};

}  // namespace lk
