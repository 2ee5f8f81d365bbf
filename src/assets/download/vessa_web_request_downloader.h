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

    void Open(const std::string& bytes);
    void FailNotFound() { Finish("Not found:404    " + info.url); }

    // None for a file.
    std::optional<WebRequest> mRequest;
    // Without the cache hook, a bundle is taken out of its request one frame after the request is done.
    bool mHasWaitedAFrame = false;
};

}  // namespace lk
