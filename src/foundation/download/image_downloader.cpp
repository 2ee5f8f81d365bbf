#include "foundation/download/image_downloader.h"

#include "engine/core/log.h"
#include "foundation/download/web_picture.h"

namespace lk {

void ImageDownloader::GetAll(const std::vector<std::string>& urls, const std::vector<OnTexture>& callbacks) {
    for (size_t i = 0; i < urls.size(); ++i) Enqueue(urls[i], i < callbacks.size() ? callbacks[i] : nullptr);
}

void ImageDownloader::OnUpdate() {
    if (mQueue.empty() || mCurrentCount >= MAX_REQUEST) return;
    Start(Download(mQueue.front()));
    mQueue.pop_front();
}

// The picture is bounded and decoded as the promotion's are, so a large or hostile answer cannot hold the frame. The
// callback takes it as it came, at its own size.
Routine ImageDownloader::Download(TaskInfo task) {
    Log::Info("Start: {}", task.url);
    ++mCurrentCount;
    const auto report = [this, task](const WebRequest& request, Asset<Texture> texture) {
        --mCurrentCount;
        if (texture) {
            task.callback(texture);
            return OnDone.Raise(request, texture);
        }
        const std::string error =
            request.Succeeded() ? "The answer is no picture, or too large a one" : request.Error();
        Log::Info("{}", error);
        OnError.Raise(request, error);
    };
    co_await WebPicture::Download({.url = task.url}, {this, report});
}

}  // namespace lk
