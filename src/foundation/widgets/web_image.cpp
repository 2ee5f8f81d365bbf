/*
 * Compares its URL with the last one handled on every update. A new one is answered by the fetch
 * hook or else by a download routine with retries, which shows the picture and hands it to the
 * cache hook.
 */
#include "foundation/widgets/web_image.h"

#include "engine/core/log.h"
#include "engine/net/network.h"
#include "foundation/download/web_picture.h"

namespace lk {

LK_COMPONENT(WebImage);

namespace {

constexpr int kTries = 3;
constexpr float kTrySeconds = 10;
constexpr float kSecondsBetweenTries = 2;
constexpr int kLeastWidth = 64;

}  // namespace

void WebImage::Describe(Fields& f) {
    Image::Describe(f);
    f("url", url);
}

void WebImage::Show(Asset<Texture> picture) {
    sprite = nullptr;
    texture = std::move(picture);
}

void WebImage::OnUpdate() {
    if (url.empty() || url == mHandledUrl) return;
    // Noted before the lookup, so a URL that fails is not started again on the next update.
    mHandledUrl = url;
    if (const Asset<Texture> known = fetchImageAction ? fetchImageAction(url) : nullptr) return Show(known);
    Start(Download(url));
}

Routine WebImage::Download(std::string from) {
    const auto take = [this, from](const WebRequest& request, Asset<Texture> picture) {
        // A picture narrower than 64 counts as a failure too, and leaves the loop below free to
        // try again.
        if (!picture || picture->Width() < kLeastWidth)
            return Log::Error("No picture at {}: {}", from, request.Error());
        mSucceeded = true;
        Show(picture);
        cacheImageAction(picture, from);
    };
    for (int tries = 0; tries < kTries && !mSucceeded && Network::IsReachable(); ++tries) {
        Log::Info("{}", from);
        co_await WebPicture::Download({.url = from, .timeout = kTrySeconds}, {this, take});
        co_await Seconds(kSecondsBetweenTries);
    }
}

}  // namespace lk
