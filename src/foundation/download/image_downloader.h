// Downloads pictures into textures, a few at a time. It keeps no cache.
#pragma once

#include <deque>

#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "foundation/sceno_singleton.h"

namespace lk {

class ImageDownloader : public ScenoSingleton<ImageDownloader> {
public:
    using OnTexture = Callback<Asset<Texture>>;
    static constexpr int MAX_REQUEST = 10;

    // A failure reaches only OnError, and is not tried again.
    Event<const WebRequest&, const std::string&> OnError;
    Event<const WebRequest&, Asset<Texture>> OnDone;

    void Enqueue(std::string url, OnTexture callback) { mQueue.push_back({std::move(url), std::move(callback)}); }
    void GetOne(std::string url, OnTexture callback) { Enqueue(std::move(url), std::move(callback)); }
    // There may be fewer callbacks than addresses.
    void GetAll(const std::vector<std::string>& urls, const std::vector<OnTexture>& callbacks = {});

    void OnUpdate() override;

private:
    struct TaskInfo {
        std::string url;
        OnTexture callback;
    };
    Routine Download(TaskInfo task);

    std::deque<TaskInfo> mQueue;
    int mCurrentCount = 0;
};

}  // namespace lk
