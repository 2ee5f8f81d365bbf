// Downloads one file over HTTP on a worker thread, and resumes an interrupted download at the next attempt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/time/routine.h"

namespace lk {

// The target is replaced only by a whole file.
class WebRequestDownload {
public:
    enum class ErrorCodeEnum {
        None,
        Cancel,
        NoResponse,
        DownloadError,
        TimeOut,
        Abort,
        NotFound,
        Forbidden,
        SpaceNotEnough,
        FileMissing,
        UnmatchedLength
    };

    // Both run on the worker, so they must leave the scene alone and never wait for the main thread. `speed` is in
    // KiB a second; `progress` stays 0 while the size is unknown.
    using OnUpdate = std::function<void(WebRequestDownload&, std::int64_t bytes, float speed, float progress)>;
    using OnError = std::function<void(WebRequestDownload&)>;

    // Milliseconds that may pass without an answer, or without more of its body.
    static constexpr int TIMEOUT_TIME = 30000;

    // The file's name is appended to `url` as it is.
    explicit WebRequestDownload(std::string url, int timeoutMillis = TIMEOUT_TIME);
    ~WebRequestDownload();

    // Aborts a running download first. `speedLimit` is in KiB a second; 0 for none.
    void Start(const std::string& root, const std::string& localFileName, OnUpdate notify = {}, OnError error = {},
               std::int64_t speedLimit = 0);
    Routine StartYield(std::string root, std::string localFileName, OnUpdate notify = {}, OnError error = {},
                       std::int64_t speedLimit = 0);
    // Abort returns once the download has failed; Cancel returns at once.
    void Abort();
    void Cancel();

    bool IsDone() const;
    ErrorCodeEnum ErrorCode() const;
    float Progress() const;
    // 0 until an answer tells.
    std::int64_t Length() const;
    // The target, and the two parts that Start was given.
    std::string FullName() const;
    std::string RootPath() const;
    std::string LocalName() const;

private:
    class Attempt;
    std::shared_ptr<Attempt> Current() const;

    const std::string mUrl;
    const int mTimeoutMillis;
    mutable std::mutex mMutex;
    std::shared_ptr<Attempt> mAttempt;
};

// A wait for routines.
struct WaitForWebRequestDownload {
    const WebRequestDownload& request;

    bool IsDone() const { return request.IsDone(); }
};

}  // namespace lk
