#include "modules/promote/client/video_cache.h"

#include <set>

#include <fmt/core.h>

#include "engine/net/web_request.h"
#include "foundation/download/content_range.h"
#include "foundation/files/crypt_utils.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"
#include "modules/promote/client/cache_files.h"
#include "modules/promote/client/promote_requests.h"

namespace lk::QVPromote::VideoCache {

namespace {

constexpr size_t kLongestStub = 9, kLongestFailure = 10;
constexpr size_t kMostBytes = 32 << 20;
// However slowly a server sends, a download ends within this; a trickle of bytes would otherwise hold it for ever.
constexpr float kMostSeconds = 180;

// The URLs being fetched, so that each is fetched once at a time however often its video is asked for. Main thread.
std::set<std::string, std::less<>> sFetching;

// Leaves the list when the download ends, also when its owner goes first.
struct Fetching {
    explicit Fetching(std::string url) : url(std::move(url)) { sFetching.insert(this->url); }
    ~Fetching() { sFetching.erase(url); }
    Fetching(const Fetching&) = delete;
    const std::string url;
};

// A part of the video is no video: a partial answer counts only when it holds the whole file.
bool IsWholeFile(const WebRequest& request) {
    constexpr int kPartial = 206;
    if (request.Status() != kPartial) return true;
    const auto range = ContentRange::Parse(request.Headers().ValueOr("content-range"));
    return range && range->first == 0 && range->total && range->Length() == *range->total &&
           std::cmp_equal(request.Body().size(), *range->total);
}

// The hash and the extension, query and all. A name that some system would take for a path, or that no file system
// holds (a draft's ending included), is the URL's digest.
std::string FileName(std::string_view url) {
    constexpr size_t kLongestName = 200;
    const std::string segment = CacheFiles::LastSegment(url);
    const std::string extension = segment.substr(std::min(segment.rfind('.'), segment.size()));
    const std::string name = std::to_string(static_cast<std::int32_t>(CryptUtils::CRC32(url))) + extension;
    const bool staysInFolder = name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
    return staysInFolder && name.size() <= kLongestName ? name : CacheFiles::Digest(url);
}

}  // namespace

std::string GetVideoShortLocalPath(std::string_view url) {
    return fmt::format("{}/{}/{}", CacheFiles::kFolder, CacheFiles::kVideoFolder, FileName(url));
}

std::string GetVideoFullLocalPath(std::string_view url) {
    const std::string path = Platform::PERSISTENT_DATA_PATH() + "/" + GetVideoShortLocalPath(url);
    if (FileHelper::Exists(path) && std::cmp_less_equal(FileHelper::GetFileSize(path), kLongestStub))
        FileHelper::DeleteFile(path);
    return path;
}

bool IsCached(std::string_view url) { return FileHelper::Exists(GetVideoFullLocalPath(url)); }

bool IsFetching(std::string_view url) { return sFetching.contains(url); }

Routine CacheVideo(std::string url) {
    if (!IsAcceptableUrl(url)) co_return PromoteLog::LogError("refused to fetch " + url);
    if (IsFetching(url)) co_return;
    const Fetching fetching(url);
    const WebRequest request = WebRequest::Send({.url = url, .timeout = kMostSeconds}, kMostBytes);
    co_await request;
    if (!request.Succeeded()) co_return PromoteLog::LogError("failed to fetch video: " + url + "\n" + request.Error());
    if (!IsWholeFile(request))
        co_return PromoteLog::LogError("failed to fetch video: " + url + "\nThe answer holds a part of it");
    if (request.Body().size() <= kLongestFailure) co_return;
    PromoteLog::Log("INTERSTITIAL: video cache succeed <-- " + url);
    // Until the file is there, the URL counts as being fetched.
    co_await CacheFiles::Write(GetVideoFullLocalPath(url), [request] { return request.Body(); });
}

}  // namespace lk::QVPromote::VideoCache
