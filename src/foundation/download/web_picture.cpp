#include "foundation/download/web_picture.h"

#include "engine/os/background.h"

namespace lk::WebPicture {

namespace {

// Each pixel is the mean of four. An odd last row or column counts twice.
Pixels Halved(const Pixels& whole) {
    Pixels half{(whole.width + 1) / 2, (whole.height + 1) / 2};
    const auto at = [&](int x, int y) {
        return whole.At(std::min(x, whole.width - 1), std::min(y, whole.height - 1)).AsVec4();
    };
    for (int y = 0; y < whole.height; y += 2) {
        for (int x = 0; x < whole.width; x += 2) {
            const glm::vec<4, std::uint8_t> mean(
                (at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1)) / 4.0f * 255.0f + 0.5f);
            half.rgba.insert(half.rgba.end(), {mean.r, mean.g, mean.b, mean.a});
        }
    }
    return half;
}

std::shared_ptr<Pixels> Decode(const std::string& bytes, Keep keep) {
    const auto size = Pixels::Measure(bytes);
    auto pixels = size && std::max(size->x, size->y) <= kLargestSide ? Pixels::Decode(bytes) : std::nullopt;
    if (!pixels) return nullptr;
    return std::make_shared<Pixels>(keep == Keep::Shrunk ? Shrunk(std::move(*pixels), kMostPixelsKept)
                                                         : std::move(*pixels));
}

}  // namespace

Pixels Shrunk(Pixels pixels, int mostPixels) {
    while (pixels.width * pixels.height > mostPixels) pixels = Halved(pixels);
    return pixels;
}

Routine Download(HttpRequest request, Callback<const WebRequest&, Asset<Texture>> onDone, Keep keep) {
    const WebRequest download = WebRequest::Send(std::move(request), kMostBytes);
    co_await download;
    const auto decoding =
        Background::Run([download, keep] { return download.Succeeded() ? Decode(download.Body(), keep) : nullptr; });
    co_await decoding;
    onDone(download, decoding.Result() ? Texture::FromPixels(std::move(*decoding.Result())) : nullptr);
}

}  // namespace lk::WebPicture
