#include "engine/audio/audio_clip.h"

#include "engine/audio/vorbis_reader.h"

namespace lk {

AudioClip::AudioClip(AssetFile file) : mFile(std::move(file)) {
    mLength = static_cast<float>(VorbisReader(LoadAudioData()).Seconds());
}

const std::shared_ptr<const std::string>& AudioClip::LoadAudioData() {
    if (!mData) mData = std::make_shared<const std::string>(mFile.Read());
    return mData;
}

}  // namespace lk
