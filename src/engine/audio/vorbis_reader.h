// Decodes Ogg Vorbis from memory, a piece at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/sample_reader.h"

namespace lk {

class VorbisReader final : public SampleReader {
public:
    // Throws std::runtime_error for anything but one stream of mono or stereo Vorbis.
    explicit VorbisReader(std::shared_ptr<const std::string> bytes);
    ~VorbisReader() override { ov_clear(&mFile); }
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    int Channels() const override { return mFile.vi->channels; }
    int Rate() const override { return static_cast<int>(mFile.vi->rate); }
    double Seconds() { return ov_time_total(&mFile, -1); }

    size_t Read(std::span<std::int16_t> samples) override;
    void Rewind() override { ov_pcm_seek(&mFile, 0); }

private:
    static size_t ReadBytes(void* to, size_t size, size_t count, void* context);
    static int Seek(void* context, ogg_int64_t offset, int whence);
    static long Tell(void* context);

    std::shared_ptr<const std::string> mBytes;
    size_t mOffset = 0;
    OggVorbis_File mFile{};
};

}  // namespace lk
