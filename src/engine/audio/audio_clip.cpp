/*
 * Holds a sound's bytes and opens readers that turn them into samples. A clip from a file is
 * decoded by VorbisReader, and its bytes can be dropped and loaded again; a raw clip is copied out
 * by RawReader as it is. Each raw reader keeps its own offset, so several can play one clip at
 * once.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>

#include "engine/audio/vorbis_reader.h"

namespace lk {

namespace {

class RawReader final : public SampleReader {
public:
    explicit RawReader(std::shared_ptr<const std::string> bytes) : mBytes(std::move(bytes)) {}

    int Channels() const override { return AudioClip::kRawChannels; }
    int Rate() const override { return AudioClip::kRawRate; }
    size_t Read(std::span<std::int16_t> samples) override {
        // Near the end this gives what is left, and then 0. The count returned is of single
        // samples, two for each frame.
        const size_t count = std::min(samples.size_bytes(), mBytes->size() - mOffset);
        std::memcpy(samples.data(), mBytes->data() + mOffset, count);
        mOffset += count;
        return count / sizeof samples[0];
    }
    void Rewind() override { mOffset = 0; }

private:
    std::shared_ptr<const std::string> mBytes;
    size_t mOffset = 0;
};

}  // namespace

AudioClip::AudioClip(AssetFile file) : mFile(std::move(file)) {
    // Finding the length loads the file, and its bytes stay loaded until UnloadAudioData.
    mLength = static_cast<float>(VorbisReader(LoadAudioData()).Seconds());
}

// One second is 48000 frames of 4 bytes, 192000 bytes. The length is read from mData, which must
// stay declared before mLength.
AudioClip::AudioClip(std::shared_ptr<const std::string> samples)
    : mData(std::move(samples)), mLength(static_cast<float>(mData->size()) / (kRawRate * kRawFrameBytes)) {}

const std::shared_ptr<const std::string>& AudioClip::LoadAudioData() {
    if (!mData) mData = std::make_shared<const std::string>(mFile->Read());
    return mData;
}

void AudioClip::UnloadAudioData() {
    // A raw clip has no file to load from again, so it keeps its bytes.
    if (mFile) mData.reset();
}

std::unique_ptr<SampleReader> AudioClip::OpenReader() {
    if (mFile) return std::make_unique<VorbisReader>(LoadAudioData());
    return std::make_unique<RawReader>(mData);
}

}  // namespace lk
