// Fetches a bundle into memory and opens it there, from a server or from a file.
#pragma once

#include "assets/download/base_downloader.h"
#include "engine/net/web_request.h"

namespace lk {

class VessaWebRequestDownloader final : public BaseDownloader {
public:
    using BaseDownloader::BaseDownloader;

private:
    void Begin() override;
    void UpdateProgress() override;
    void Abort() override;

    // With the cache hook; without it, once the frame has been waited.
    void Keep(const std::string& bytes);
    void Take(const std::string& bytes);
    void FinishWithBundle();
    void FailNotFound() { Finish("Not found:404    " + info.url); }

    // None for a file, whose bytes are kept here once read.
    std::optional<WebRequest> mRequest;
    std::optional<std::string> mFileBytes;
    // Without the cache hook, a bundle that is not open yet is taken out of its fetch one frame after the fetch is
    // done.
    bool mHasWaitedAFrame = false;
};

}  // namespace lk
