// Decodes a video file that may come from anyone. It reads that one file and nothing that the file refers to, and knows
// only the common forms: MP4, WebM and Ogg. Any one thread at a time may use it.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/render/texture.h"

namespace lk {

class VideoCodec;

// Every operation throws VideoError.
class VideoDecoder {
public:
    static constexpr double kLongestSeconds = 180;
    static constexpr int kMostPixels = 1920 * 1920;

    struct VideoError : std::runtime_error {
        // `code` is never 0.
        VideoError(int errorCode, const std::string& step)
            : std::runtime_error("A video failed at: " + step), code(errorCode) {}
        int code;
    };

    // The whole sound track, in the form of a raw AudioClip; empty when there is none.
    static std::string DecodeSound(const std::string& file);

    explicit VideoDecoder(const std::string& file);
    ~VideoDecoder();

    // 0 when the file does not tell.
    double Seconds() const;
    // The last picture that is due by then and has not been answered yet. Time only runs forwards.
    std::optional<Pixels> PictureAt(double seconds);

private:
    std::unique_ptr<VideoCodec> mCodec;
};

}  // namespace lk
