/*
 * Feeds vorbisfile from a string in memory through read, seek and tell callbacks that share one
 * offset. The reader holds a share of the string, because decoding reads from it throughout.
 */
#include "engine/audio/vorbis_reader.h"

#include <bit>
#include <stdexcept>

namespace lk {

VorbisReader::VorbisReader(std::shared_ptr<const std::string> bytes) : mBytes(std::move(bytes)) {
    if (ov_open_callbacks(this, &mFile, nullptr, 0, {ReadBytes, Seek, nullptr, Tell}) != 0) {
        throw std::runtime_error("not Ogg Vorbis");
    }
    if (ov_streams(&mFile) != 1 || Channels() > 2) {
        // A constructor that throws gets no destructor call, so the file is cleared here.
        ov_clear(&mFile);
        throw std::runtime_error("not one stream of mono or stereo sound");
    }
}

size_t VorbisReader::Read(std::span<std::int16_t> samples) {
    constexpr int kBigEndian = std::endian::native == std::endian::big, kSampleBytes = 2, kSigned = 1;
    size_t filled = 0;
    // ov_read may give less than asked for at any point, so it is called until the span is full.
    while (filled < samples.size()) {
        const auto rest = samples.subspan(filled);
        const long got = ov_read(&mFile, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                                 kBigEndian, kSampleBytes, kSigned, nullptr);
        // A hole is a gap in the data, and decoding can go on after it.
        if (got == OV_HOLE) continue;
        if (got <= 0) break;
        filled += got / kSampleBytes;
    }
    return filled;
}

size_t VorbisReader::ReadBytes(void* to, size_t size, size_t count, void* context) {
    auto& self = *static_cast<VorbisReader*>(context);
    const size_t copied = self.mBytes->copy(static_cast<char*>(to), size * count, self.mOffset);
    self.mOffset += copied;
    return copied / size;
}

int VorbisReader::Seek(void* context, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<VorbisReader*>(context);
    const size_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.mOffset : self.mBytes->size();
    // Offsets past the end are refused, because string::copy throws for them; the end itself is
    // allowed and reads as 0 bytes.
    if (base + offset > self.mBytes->size()) return -1;
    self.mOffset = base + offset;
    return 0;
}

long VorbisReader::Tell(void* context) { return static_cast<long>(static_cast<VorbisReader*>(context)->mOffset); }

}  // namespace lk
