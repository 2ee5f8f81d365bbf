// Downloads a picture from a server that is not trusted: its size is bounded, and it is decoded off the main thread.
#pragma once

#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "engine/time/routine.h"

namespace lk::WebPicture {

inline constexpr size_t kMostBytes = 8 << 20;
inline constexpr int kLargestSide = 2560;
// A larger picture is shrunk, since the main thread has to copy and upload it.
inline constexpr int kMostPixelsKept = 1080 * 1920;

// Halved until it has no more than that.
Pixels Shrunk(Pixels pixels, int mostPixels);

// What becomes of a picture with more pixels than kMostPixelsKept.
enum class Keep { Shrunk, AsDownloaded };

// The texture is null when the request failed, and when its answer is no picture or too large a one.
Routine Download(HttpRequest request, Callback<const WebRequest&, Asset<Texture>> onDone, Keep keep = Keep::Shrunk);

}  // namespace lk::WebPicture
