#include "assets/download/raw_http_request_downloader.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/core.h>

#include "engine/net/http.h"
#include "foundation/download/content_range.h"
#include "foundation/files/file_helper.h"

namespace lk {

// The worker's side. The file is its own until `ended`; destroying it stops the worker and waits for it.
class RawHttpRequestDownloader::Transfer {
public:
    Transfer(const RequestInfo& info, std::int64_t from)
        : bytes(from),
          size(info.assetBundleInfo->size),
          mUrl(info.url),
          mPath(info.savePath),
          mThread([this](std::stop_token stop) { Run(stop); }) {}

    void Stop() { mThread.request_stop(); }

    std::atomic<std::int64_t> bytes;
    // 0 while it is unknown.
    std::atomic<std::int64_t> size;
    std::atomic<bool> ended = false;
    // To be read once it has ended.
    std::string error;

private:
    void Run(std::stop_token stop) {
        const HttpResult result =
            Http::Fetch({.url = mUrl, .rangeFrom = bytes, .http10 = true},
                        {std::bind_front(&Transfer::OpenFile, this), std::bind_front(&Transfer::Write, this),
                         [&] { return !stop.stop_requested(); }});
        mFile.close();
        if (size == 0 && result.failure == HttpFailure::None) size = bytes.load();

        if (result.failure == HttpFailure::Transport || result.failure == HttpFailure::TimedOut) {
            error = result.error;
        } else if (bytes != size || bytes == 0) {
            error = fmt::format("RawHttpRequestDownloader length {} mismatch to {}", bytes.load(), size.load());
        }
        RemoveUselessFile();
        ended = true;
    }

    bool OpenFile(const HttpHead& head) {
        constexpr int kOk = 200, kPartialContent = 206;
        if (head.status != kOk && head.status != kPartialContent)
            throw std::runtime_error(fmt::format("HTTP {}", head.status));
        // A server that ignores the range sends the whole file; a part must go on where the file ends.
        if (head.status == kOk) bytes = 0;
        if (head.status == kPartialContent && !IsPartFrom(head, bytes))
            throw std::runtime_error(
                fmt::format("The answer does not go on from byte {} with a range that can be", bytes.load()));
        if (size == 0 && head.contentLength) size = bytes + *head.contentLength;
        mFile.open(mPath, std::ios::binary | (bytes > 0 ? std::ios::in : std::ios::trunc));
        return Checked(mFile.seekp(bytes.load()));
    }

    // A block at a time, each counted as soon as it is written.
    bool Write(std::string_view data) {
        for (; !data.empty(); data.remove_prefix(std::min<size_t>(data.size(), ReadBufferSize))) {
            const std::string_view block = data.substr(0, ReadBufferSize);
            Checked(mFile.write(block.data(), std::ssize(block)).flush());
            bytes += std::ssize(block);
        }
        return !IsTooLong();
    }

    bool Checked(const std::ostream& file) const {
        if (!file) throw std::runtime_error("Cannot write " + mPath);
        return true;
    }

    bool IsTooLong() const { return size > 0 && bytes > size; }

    // A file that is merely short stays, to be resumed.
    void RemoveUselessFile() const {
        std::error_code ignored;
        if (IsTooLong() || std::filesystem::file_size(mPath, ignored) == 0) std::filesystem::remove(mPath, ignored);
    }

    const std::string mUrl, mPath;
    std::ofstream mFile;
    std::jthread mThread;
};

RawHttpRequestDownloader::RawHttpRequestDownloader(RequestInfo request) : BaseDownloader(std::move(request)) {}

RawHttpRequestDownloader::~RawHttpRequestDownloader() = default;

void RawHttpRequestDownloader::Begin() {
    Abort();
    const std::int64_t size = info.assetBundleInfo->size, present = FileHelper::GetFileSize(info.savePath);
    if (size > 0 && present == size) {
        mDownloadedBytes = size;
        return Finish();
    }
    // The last byte is asked for again, so that the range is never empty. A file longer than the bundle is fetched
    // afresh: its range would lie past the end, and the fetch would fail at every launch.
    const bool canResume = present > 0 && (size == 0 || present < size);
    mDownloadedBytes = canResume ? present - 1 : 0;
    FileHelper::ConfirmDirectory(FileHelper::GetDirectoryName(info.savePath));
    mTransfer = std::make_unique<Transfer>(info, mDownloadedBytes);
}

void RawHttpRequestDownloader::UpdateProgress() {
    const bool ended = mTransfer->ended;
    mDownloadedBytes = mTransfer->bytes;
    info.assetBundleInfo->size = mTransfer->size;
    if (ended) Finish(std::exchange(mTransfer, nullptr)->error);
}

void RawHttpRequestDownloader::Pause() {
    if (!mTransfer) return;
    BaseDownloader::Pause();
    mTransfer->Stop();
}

void RawHttpRequestDownloader::Abort() { mTransfer.reset(); }

}  // namespace lk
