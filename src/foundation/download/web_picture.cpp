/*
 * Fetches a picture with a limit on its bytes, decodes it in a background job, and makes the
 * texture in the routine itself once that job is done. onDone is called after failures too.
 */
#include "foundation/download/web_picture.h"

#include "engine/os/background.h"

namespace lk::WebPicture {

namespace {

std::shared_ptr<Pixels> Decode(const std::string& bytes) {
    const auto size = Pixels::Measure(bytes);
    // The size is measured before decoding, so a small file with huge dimensions is refused first:
    // 2560 by 2560 passes, 2561 by 10 does not.
    auto pixels = size && std::max(size->x, size->y) <= kLargestSide ? Pixels::Decode(bytes) : std::nullopt;
    return pixels ? std::make_shared<Pixels>(std::move(*pixels)) : nullptr;
}

}  // namespace

Routine Download(HttpRequest request, Callback<const WebRequest&, Asset<Texture>> onDone) {
    const WebRequest download = WebRequest::Send(std::move(request), kMostBytes);
    co_await download;
    const auto decoding =
        Background::Run([download] { return download.Succeeded() ? Decode(download.Body()) : nullptr; });
    co_await decoding;
    onDone(download, decoding.Result() ? Texture::FromPixels(std::move(*decoding.Result())) : nullptr);
}

}  // namespace lk::WebPicture
