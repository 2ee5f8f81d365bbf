// A sound or a piece of music in Ogg Vorbis. It stays compressed in memory and is decoded as it plays.
#pragma once

#include "engine/resource/resources.h"

namespace lk {

class SampleReader;

class AudioClip {
public:
    static constexpr std::string_view kExtension = ".ogg";
    static Asset<AudioClip> Decode(const AssetFile& file) { return std::make_shared<AudioClip>(file); }

    // The form of a raw clip, such as a video's sound: 16-bit samples, left and right in turn.
    static constexpr int kRawRate = 48000, kRawChannels = 2, kRawFrameBytes = 4;

    explicit AudioClip(AssetFile file);
    // A raw clip. It has no name, and is never unloaded.
    explicit AudioClip(std::shared_ptr<const std::string> samples);

    std::string Name() const { return mFile ? mFile->Name() : ""; }
    // In seconds.
    float Length() const { return mLength; }

    bool IsDataLoaded() const { return mData != nullptr; }
    // The file's bytes, read again if they were unloaded.
    const std::shared_ptr<const std::string>& LoadAudioData();
    // What is playing the clip goes on.
    void UnloadAudioData();

    std::unique_ptr<SampleReader> OpenReader();

private:
    std::optional<AssetFile> mFile;
    std::shared_ptr<const std::string> mData;
    float mLength = 0;
};

}  // namespace lk
