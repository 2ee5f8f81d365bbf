// Downloads a picture from a server that is not trusted: its size is bounded, and it is decoded off the main thread.
#pragma once

#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "engine/time/routine.h"

namespace lk::WebPicture {

inline constexpr size_t kMostBytes = 8 << 20;
inline constexpr int kLargestSide = 2560;

// The texture, at the picture's own size, is null when the request failed, and when its answer is no picture or too
// large a one.
Routine Download(HttpRequest request, Callback<const WebRequest&, Asset<Texture>> onDone);

}  // namespace lk::WebPicture
