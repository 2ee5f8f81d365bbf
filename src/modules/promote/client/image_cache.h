// The promoted apps' pictures on disk, good for a day each, and their index by URL in the preference store.
#pragma once

#include <map>
#include <set>

#include "engine/render/texture.h"
#include "engine/time/routine.h"

namespace lk {
class WebImage;
}

namespace lk::QVPromote {

class ImageCache : public Object {
public:
    static constexpr std::string_view CACHE_KEY = "more_game_texs";

    // The cached picture; or else null, and a download from which a later call profits. With `isForFetching` it
    // downloads whatever is cached.
    Asset<Texture> GetTexture(const std::string& url, bool isForFetching = false);
    void OnTextureFetched(Asset<Texture> texture, const std::string& url);
    // Writes the picture under that name in the cache's folder (a name that is not plain is taken by its digest) and
    // gives the file's path at once; the file is there once written. With `disposeTex` the cache holds on to no
    // earlier texture of that file. The index is not changed.
    std::string SaveImage(Asset<Texture> texture, const std::string& name, bool disposeTex);
    // Downloads a picture whose file has expired, without storing it.
    Routine RequestImage(std::string url, Callback<Asset<Texture>, const std::string&> callback);
    // Makes the image show that URL, from this cache or else into it.
    void Feed(Ref<WebImage> image, const std::string& url);

    // URL to path.
    const std::map<std::string, std::string>& Index() const { return mCachedTextures; }
    // Drops the lines that do not name a file of the cache.
    void InitDict();
    void SaveDict() const;

private:
    Asset<Texture> Read(const std::string& path);
    Routine Download(std::string url);
    Routine Store(Asset<Texture> texture, std::string url);
    std::string PathFor(const std::string& url) const;

    std::map<std::string, std::string> mCachedTextures;
    // The same, for the files that are being written.
    std::map<std::string, std::string> mWriting;
    std::set<std::string> mDownloading;
    // By path. A file is not decoded again while somebody holds its texture.
    std::map<std::string, std::weak_ptr<Texture>> mInUse;
};

}  // namespace lk::QVPromote
