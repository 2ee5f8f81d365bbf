// Downloads one file over HTTP on a worker thread, and resumes an interrupted download at the next attempt.
#pragma once

#include <atomic>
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

    // Aborts a running download first. `fullLength` is not used; the answer tells the length. `speedLimit` is in KiB a
    // second; 0 for none.
    void Start(const std::string& root, const std::string& localFileName, std::int64_t fullLength = 0,
               OnUpdate notify = {}, OnError error = {}, std::int64_t speedLimit = 0);
    Routine StartYield(std::string root, std::string localFileName, std::int64_t fullLength = 0, OnUpdate notify = {},
                       OnError error = {}, std::int64_t speedLimit = 0);
    // Abort returns once the download has failed; Cancel returns at once, and with nothing running marks it done.
    void Abort();
    void Cancel();

    // From 0 to 1 while a transfer runs; 0 while the size is unknown.
    float progress() const;

    // False from the start until a download ends, and again from each Start.
    std::atomic<bool> isDone = false;
    std::atomic<ErrorCodeEnum> errorCode = ErrorCodeEnum::None;
    // 0 until an answer tells.
    std::atomic<std::int64_t> length = 0;
    // What Start was given, and the target they make: empty when either is empty.
    std::string localName, rootPath, fullName;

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

    bool IsDone() const { return request.isDone; }
};

}  // namespace lk
