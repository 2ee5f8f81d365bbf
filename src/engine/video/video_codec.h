// One file's pictures, as the video library decodes them. The library is loaded when the first video is opened: the
// libraries that it links would otherwise cost every launch 16 MiB and 40 ms.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/texture.h"

namespace lk {

// The library reaches nothing of the engine but its headers. Every operation throws VideoDecoder::VideoError.
class VideoCodec {
public:
    // The library's one symbol, by the name kEntry.
    struct Library {
        std::unique_ptr<VideoCodec> (*open)(const std::string& file);
        std::string (*decodeSound)(const std::string& file);
    };
    static constexpr const char* kEntry = "lkVideoLibrary";

    virtual ~VideoCodec() = default;
    virtual double Seconds() const = 0;
    virtual std::optional<Pixels> PictureAt(double seconds) = 0;
};

}  // namespace lk
