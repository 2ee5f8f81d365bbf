// The interstitials' videos on disk, found by a hash of their URL. They never expire.
#pragma once

#include <string>

#include "engine/time/routine.h"

namespace lk::QVPromote::VideoCache {

// From the persistent data folder.
std::string GetVideoShortLocalPath(std::string_view url);
// Deletes a file there that is too short to be a video.
std::string GetVideoFullLocalPath(std::string_view url);
bool IsCached(std::string_view url);
// One download of a URL runs at a time: a second one asked for meanwhile ends at once.
Routine CacheVideo(std::string url);
bool IsFetching(std::string_view url);

}  // namespace lk::QVPromote::VideoCache
