// Fetches a bundle straight into its file, on a thread of its own, and resumes a file that is there in part.
#pragma once

#include "assets/download/base_downloader.h"

namespace lk {

class RawHttpRequestDownloader final : public BaseDownloader {
public:
    // The most that the worker writes to the file at once.
    static constexpr std::uint32_t ReadBufferSize = 4168;

    explicit RawHttpRequestDownloader(RequestInfo request);
    ~RawHttpRequestDownloader() override;

    // It then fails for its length, unless UnPause comes within the frame.
    void Pause() override;

private:
    class Transfer;

    void Begin() override;
    void UpdateProgress() override;
    void Abort() override;

    std::unique_ptr<Transfer> mTransfer;
};

}  // namespace lk
