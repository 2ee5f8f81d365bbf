/*
 * Downloads a file on a worker thread and goes on from what an earlier attempt left. Start stops
 * the attempt under way and puts a new Attempt in its place, which waits for the old one, sends
 * the request, writes the body through ContentDownload, judges the outcome, and completes, keeps
 * or discards the temporary file. Abort, Cancel and disk errors all stop a transfer through mStop,
 * which it polls. The callbacks run on the worker thread, and the attempt marks its owner done
 * after them.
 */
#include "foundation/download/web_request_download.h"

#include <atomic>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <thread>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/os/screen.h"
#include "engine/os/system_clock.h"
#include "foundation/download/content_download.h"
#include "foundation/download/content_range.h"
#include "foundation/files/file_helper.h"

namespace lk {

namespace {

using Code = WebRequestDownload::ErrorCodeEnum;

constexpr int kOk = 200, kPartial = 206, kNotModified = 304, kForbidden = 403, kNotFound = 404;
constexpr auto kThrottlePause = std::chrono::milliseconds(100);

constexpr const char* kHttpDate = "%a, %d %b %Y %H:%M:%S GMT";
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;

// Ticks are local time and the header wants UTC, so the offset is taken off here and added in
// ToTicks. With an offset of 3600, the ticks of 62,135,600,400 seconds give 0, "Thu, 01 Jan 1970
// 00:00:00 GMT". The classic locale keeps the names of days and months English.
std::string ToHttpDate(std::int64_t ticks, const Clock& clock) {
    const std::time_t seconds = ticks / kTicksPerSecond - kSecondsBefore1970 - clock.UtcOffsetSeconds();
    std::tm parts{};
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::put_time(gmtime_r(&seconds, &parts), kHttpDate);
    return text.str();
}

// The present when the text is no date.
std::int64_t ToTicks(const std::string& httpDate, const Clock& clock) {
    std::tm parts{};
    std::istringstream text(httpDate);
    text.imbue(std::locale::classic());
    const bool parsed = !httpDate.empty() && text >> std::get_time(&parts, kHttpDate);
    const std::int64_t seconds = parsed ? timegm(&parts) : clock.UnixMillis() / 1000;
    return (seconds + clock.UtcOffsetSeconds() + kSecondsBefore1970) * kTicksPerSecond;
}

// Empty when the name is empty, or would lead out of the root.
std::string JoinInside(const std::string& root, const std::string& name) {
    return root.empty() || !FileHelper::LeadsBelow(name) ? "" : (std::filesystem::path(root) / name).string();
}

// Judge asks this only when no answer has brought the file. Any status without a case of its own,
// such as 500, counts as NoResponse.
Code CodeOfStatus(int status) {
    switch (status) {
        case kNotModified: return Code::Abort;
        case kForbidden: return Code::Forbidden;
        case kNotFound: return Code::NotFound;
        default: return Code::NoResponse;
    }
}

}  // namespace

// One download. The atomics are all that other threads see of it.
class WebRequestDownload::Attempt {
public:
    Attempt(WebRequestDownload& owner, OnUpdate notify, OnError error, std::int64_t speedLimit)
        : localName(owner.localName),
          fullName(owner.fullName),
          mOwner(owner),
          mNotify(std::move(notify)),
          mOnError(std::move(error)),
          mSpeedLimit(speedLimit) {}

    // Copies, because Start overwrites the owner's names while an earlier attempt may still be
    // running.
    const std::string localName, fullName;
    // Both count the bytes kept from earlier attempts as well. A length of 0 means that it is not
    // known, and Progress then stays at 0.
    std::atomic<std::int64_t> length = 0, received = 0;

    // The attempt before may be the one whose callback starts this one, so it is waited for on the new thread.
    void Begin(std::shared_ptr<Attempt> before) {
        // The lock is held until mWorker is assigned, so that Join cannot look at it halfway. The
        // thread's function owns the attempt before, which keeps that one alive until it has been
        // joined.
        const std::scoped_lock lock(mThreadMutex);
        mWorker = std::thread([this, before = std::move(before)] {
            sIsWorker = true;
            if (before) before->Join();
            Run();
        });
    }

    void Stop(Code reason) {
        // The first reason stays: a Cancel that follows SpaceNotEnough does not replace it.
        Code none = Code::None;
        mStop.compare_exchange_strong(none, reason);
    }

    // Whether a transfer was running to be cancelled.
    bool Cancel() {
        if (mHasEnded) return false;
        // Run clears mContent under this lock before its file goes out of scope, so the pointer
        // cannot dangle here. The exchange leaves a state that is already Completed or Failed
        // alone.
        const std::scoped_lock lock(mContentMutex);
        auto downloading = ContentDownload::ContentStateEnum::Downloading;
        if (mContent)
            mContent->state.compare_exchange_strong(downloading, ContentDownload::ContentStateEnum::Canceling);
        Stop(Code::Cancel);
        return true;
    }

    void Join() {
        // Two threads may wait for the same worker: the second gets the lock after the join and
        // finds nothing left to join.
        const std::scoped_lock lock(mThreadMutex);
        if (mWorker.joinable()) mWorker.join();
    }
    static bool IsOnAWorker() { return sIsWorker; }

    float Progress() const { return length > 0 ? static_cast<float>(received) / static_cast<float>(length) : 0; }

private:
    void Run() {
        if (fullName.empty()) {
            LogFailure("The file has no name, or one that leads out of its folder");
            Report(Code::DownloadError);
            return End();
        }
        ContentDownload file(fullName);
        Show(&file);
        HttpResult result = Download(file, 0);
        // A 304 says that the server's copy is no newer than the kept bytes, so a second request
        // asks for the rest, from byte 5000 when 5000 are kept. A changed copy comes whole in
        // answer to the first request.
        if (result.head.status == kNotModified && file.lastModified)
            result = Download(file, file.lastTimeCompletedLength);
        // The last progress call follows every body that came to its end, whole or not.
        const bool hasEnded = result.failure == HttpFailure::None && mStop == Code::None && mServerTicks;
        Code code = Judge(result);
        // The file gets its final name only after Judge has found it whole; a failed rename then
        // takes the same way through Fail as a failed transfer.
        if (code == Code::None) code = Finish(file);
        if (code != Code::None) Fail(file, code);
        Show(nullptr);
        if (hasEnded && mNotify) mNotify(mOwner, 0, 0, 1);
        End();
    }

    void Show(ContentDownload* content) {
        const std::scoped_lock lock(mContentMutex);
        mContent = content;
    }

    // The owner is done only with its latest attempt: an error callback may have started another.
    void End() {
        mHasEnded = true;
        const std::scoped_lock lock(mOwner.mMutex);
        if (mOwner.mAttempt.get() == this) mOwner.isDone = true;
    }

    HttpResult Download(ContentDownload& file, std::int64_t range) {
        HttpRequest request{
            .url = mOwner.mUrl + localName,
            .headers = {{"Accept-Encoding", "identity"}, {"Connection", "close"}},
            .rangeFrom = range,
            .stallTimeout = static_cast<float>(mOwner.mTimeoutMillis) / 1000,
        };
        // The date goes with the first request alone. Sent along with the range, it could bring
        // another 304 instead of the missing bytes.
        if (range == 0 && file.lastModified)
            request.headers["If-Modified-Since"] = ToHttpDate(*file.lastModified, mClock);
        mBeginTime = mClock.Monotonic();
        return Http::Fetch(request,
                           {
                               .onHead =
                                   [&](const HttpHead& head) {
                                       // Only an answer that Attach accepts sets mServerTicks, so
                                       // the error page of a 404 is refused here and never reaches
                                       // the file.
                                       return OnDisk([&] { Attach(file, head); }) && mServerTicks.has_value();
                                   },
                               .onData = [&](std::string_view bytes) { return OnDisk([&] { Receive(file, bytes); }); },
                               .keepGoing = [&] { return mStop == Code::None; },
                           });
    }

    void Attach(ContentDownload& file, const HttpHead& head) {
        if (head.status != kOk && head.status != kPartial) return;
        if (head.status == kPartial && !IsPartFrom(head, file.lastTimeCompletedLength)) {
            LogFailure(fmt::format("The answer does not go on from byte {} with a range that can be",
                                   file.lastTimeCompletedLength));
            return Stop(Code::DownloadError);
        }
        // This must come before the counters are set, since it puts the kept length to 0 for a
        // whole file. With 5000 bytes kept and a 206 of 15000, received starts at 5000 and length
        // is 20000.
        file.BeginWriting(head.status == kOk);
        received = file.lastTimeCompletedLength;
        length = head.contentLength ? received + *head.contentLength : 0;
        mOwner.length = length.load();
        // Set last: if preparing the file throws, there is no time to keep, and Fail discards the
        // file.
        mServerTicks = ToTicks(head.headers.ValueOr("last-modified"), mClock);
    }

    void Receive(ContentDownload& file, std::string_view bytes) {
        while (!bytes.empty() && mStop == Code::None) {
            if (!file.IsOpen()) Log::Error("WebRequestDownload - rs.FS==null  {}", localName);
            // A block of 2500 bytes is handled as 1024, 1024 and 452, so a stop takes effect
            // between pieces and progress is told for each.
            const std::string_view read = bytes.substr(0, ContentDownload::BUFFER_SIZE);
            bytes.remove_prefix(read.size());
            file.Write(read);
            received += std::ssize(read);
            // The average in KiB per second since this request began, without the bytes kept from
            // before.
            const double speed =
                static_cast<double>(received - file.lastTimeCompletedLength) / 1024 / (mClock.Monotonic() - mBeginTime);
            // A limit below 1 means none. At 300 KiB after 2 seconds the speed is 150, so a limit
            // of 100 brings a pause, during which the average falls.
            if (mSpeedLimit >= 1 && speed > static_cast<double>(mSpeedLimit))
                std::this_thread::sleep_for(kThrottlePause);
            if (mNotify) mNotify(mOwner, std::ssize(read), static_cast<float>(speed), Progress());
        }
    }

    // False when the download is not to go on.
    bool OnDisk(const std::function<void()>& work) {
        // A std::system_error, which includes those of std::filesystem, becomes a reason to stop
        // here and does not pass through Http::Fetch.
        try {
            work();
        } catch (const std::system_error& failure) {
            LogFailure(failure.what());
            Stop(failure.code() == std::errc::no_space_on_device ? Code::SpaceNotEnough : Code::DownloadError);
        }
        return mStop == Code::None;
    }

    Code Judge(const HttpResult& result) const {
        // Our own reason comes first, since a transfer that was told to stop may also look like a
        // broken one.
        if (mStop != Code::None) return mStop;
        if (result.failure == HttpFailure::TimedOut) return Code::TimeOut;
        if (result.failure == HttpFailure::Transport) LogFailure(result.error);
        // Without an accepted answer the status decides, even if the transport failed too. A
        // connection that breaks later gives DownloadError, and the bytes are kept.
        if (!mServerTicks) return CodeOfStatus(result.head.status);
        if (result.failure == HttpFailure::Transport) return Code::DownloadError;
        // Without a length, a body that a closed connection ends may have been cut off anywhere.
        const bool isWhole = result.failure == HttpFailure::None && received > 0 && length > 0 && received == length;
        return isWhole ? Code::None : Code::UnmatchedLength;
    }

    Code Finish(ContentDownload& file) {
        try {
            file.Complete();
            return Code::None;
        } catch (const std::system_error& failure) {
            LogFailure(failure.what());
            // Complete has closed the file by now, so no trailer can be added. Without a time,
            // Fail goes straight to Discard.
            mServerTicks.reset();
            return failure.code() == std::errc::no_such_file_or_directory ? Code::FileMissing : Code::DownloadError;
        }
    }

    void Fail(ContentDownload& file, Code code) {
        try {
            if (mServerTicks) {
                file.KeepForResume(*mServerTicks);
            } else {
                file.Discard();
            }
        } catch (const std::system_error&) {
            // A full disk may have no room for the trailer either. Data without one cannot be
            // matched to the server's copy, so it is given up.
            file.Discard();
        }
        Report(code);
    }

    void Report(Code code) {
        Log::Error("OnFailed: {}", EnumName(code));
        // Set before the callback, which may read it, or call Start and so have it cleared for the
        // next attempt.
        mOwner.errorCode = code;
        Log::Error("{}{}\n==>ERROR_CODE:{}", mOwner.mUrl, localName, EnumName(code));
        if (mOnError) mOnError(mOwner);
    }

    void LogFailure(std::string_view message) const {
        Log::Error("WebRequestDownload - \"{}\" download failed!\nMessage:{}", localName, message);
    }

    // Set on the worker threads of every WebRequestDownload, not just one object's.
    static inline thread_local bool sIsWorker = false;

    WebRequestDownload& mOwner;
    const OnUpdate mNotify;
    const OnError mOnError;
    const std::int64_t mSpeedLimit;
    std::atomic<Code> mStop = Code::None;
    std::atomic<bool> mHasEnded = false;
    // The transfer under way, for Cancel.
    std::mutex mContentMutex;
    ContentDownload* mContent = nullptr;
    SystemClock mClock;
    double mBeginTime = 0;
    // Set once an answer brings the file.
    std::optional<std::int64_t> mServerTicks;
    std::mutex mThreadMutex;
    std::thread mWorker;
};

WebRequestDownload::WebRequestDownload(std::string url, int timeoutMillis)
    : mUrl(std::move(url)), mTimeoutMillis(timeoutMillis) {}

// The worker refers to this object, so a destructor on any other thread waits for it to end before
// the members go.
WebRequestDownload::~WebRequestDownload() { Abort(); }

void WebRequestDownload::Start(const std::string& root, const std::string& localFileName, std::int64_t /*fullLength*/,
                               OnUpdate notify, OnError error, std::int64_t speedLimit) {
    Screen::neverSleeps = true;
    // This comes before the lock because a worker takes mMutex in End: joining it with the mutex
    // held would never return.
    Abort();
    const std::scoped_lock lock(mMutex);
    localName = localFileName;
    rootPath = root;
    fullName = JoinInside(root, localFileName);
    isDone = false;
    errorCode = Code::None;
    const auto attempt = std::make_shared<Attempt>(*this, std::move(notify), std::move(error), speedLimit);
    // The new attempt becomes the current one and the old one passes to its thread. The names are
    // set above because the constructor copies them.
    attempt->Begin(std::exchange(mAttempt, attempt));
}

Routine WebRequestDownload::StartYield(std::string root, std::string localFileName, std::int64_t fullLength,
                                       OnUpdate notify, OnError error, std::int64_t speedLimit) {
    Start(root, localFileName, fullLength, notify, error, speedLimit);
    co_await WaitForWebRequestDownload{*this};
}

void WebRequestDownload::Abort() {
    // Its error callback may start yet another attempt.
    for (std::shared_ptr<Attempt> attempt; attempt != Current();) {
        attempt = Current();
        attempt->Stop(Code::Abort);
        if (!Attempt::IsOnAWorker()) attempt->Join();
    }
}

void WebRequestDownload::Cancel() {
    const auto attempt = Current();
    // With nothing running, no worker will set isDone, so it is set here. Otherwise End does it
    // once the transfer has stopped.
    if (!attempt || !attempt->Cancel()) isDone = true;
}

std::shared_ptr<WebRequestDownload::Attempt> WebRequestDownload::Current() const {
    const std::scoped_lock lock(mMutex);
    return mAttempt;
}

float WebRequestDownload::progress() const { return Current() ? Current()->Progress() : 0; }

}  // namespace lk
