#include "foundation/download/image_downloader.h"

#include "engine/core/log.h"

namespace lk {

void ImageDownloader::GetAll(const std::vector<std::string>& urls, const std::vector<OnTexture>& callbacks) {
    for (size_t i = 0; i < urls.size(); ++i) Enqueue(urls[i], i < callbacks.size() ? callbacks[i] : nullptr);
}

void ImageDownloader::OnUpdate() {
    if (mQueue.empty() || mCurrentCount >= MAX_REQUEST) return;
    Start(Download(mQueue.front()));
    mQueue.pop_front();
}

Routine ImageDownloader::Download(TaskInfo task) {
    Log::Info("Start: {}", task.url);
    ++mCurrentCount;
    const WebRequest request = WebRequest::Get(task.url);
    co_await request;
    --mCurrentCount;

    auto pixels = request.Succeeded() ? Pixels::Decode(request.Body()) : std::nullopt;
    if (pixels) {
        const Asset<Texture> texture = Texture::FromPixels(std::move(*pixels), task.url);
        task.callback(texture);
        OnDone.Raise(request, texture);
    } else {
        const std::string error = request.Succeeded() ? "The answer is not a picture" : request.Error();
        Log::Info("{}", error);
        OnError.Raise(request, error);
    }
}

}  // namespace lk
