// An image that shows the picture of a URL. Until it has one it shows what its template gave it.
#pragma once

#include "engine/ui/image.h"

namespace lk {

class WebImage : public Image {
public:
    std::string url;
    // Asked first; null leads to a download.
    std::function<Asset<Texture>(const std::string& url)> fetchImageAction;
    // Given what it has downloaded itself.
    Callback<Asset<Texture>, const std::string&> cacheImageAction;

    void Show(Asset<Texture> picture);

    void Describe(Fields& f) override;
    void OnUpdate() override;

private:
    Routine Download(std::string from);

    std::string mHandledUrl;
    // After one download has succeeded it never starts another.
    bool mSucceeded = false;
};

}  // namespace lk
