/*
 * Maps picture URLs to files on disk. GetTexture answers from a fresh file, or else starts a
 * download and returns null, so the caller has to ask again later. A fetched texture goes through
 * Store, which writes the file and only then enters it in mCachedTextures. mDownloading and
 * mWriting hold the URLs on their way, so that none is handled twice. SaveDict and InitDict carry
 * the map from one run to the next through the preferences.
 */
#include "modules/promote/client/image_cache.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "foundation/files/file_helper.h"
#include "foundation/widgets/web_image.h"
#include "modules/promote/client/cache_files.h"
#include "modules/promote/client/cached_picture.h"
#include "modules/promote/client/promote_requests.h"

namespace lk::QVPromote {

namespace {

// Tells names that could be mistaken for the ones PathFor makes from a digest.
bool LooksLikeDigest(std::string_view name) {
    return name.size() == 32 && name.find_first_not_of("0123456789abcdef") == name.npos;
}

bool IsCacheFile(const std::string& path) {
    const std::string name = CacheFiles::LastSegment(path);
    // The path has to equal the present folder plus its own last segment, so a saved entry that
    // points anywhere else is dropped, also when the data folder has moved.
    return CacheFiles::IsPlainName(name) && path == CacheFiles::Folder() + name && FileHelper::Exists(path);
}

// Runs in the background, which is safe because a downloaded texture never changes.
std::string Encode(const Asset<Texture>& texture) { return texture->ReadPixels().EncodePng(); }

}  // namespace

Asset<Texture> ImageCache::GetTexture(const std::string& url, bool isForFetching) {
    if (!IsAcceptableUrl(url)) return nullptr;
    const auto cached = mCachedTextures.find(url);
    if (!isForFetching && cached != mCachedTextures.end() && G::IsCacheValid(cached->second))
        return Read(cached->second);
    // insert tells whether the URL was new; a repeated request for one that is being fetched or
    // written starts nothing.
    if (!mWriting.contains(url) && mDownloading.insert(url).second) Routines::Start(this, Download(url));
    return nullptr;
}

Asset<Texture> ImageCache::Read(const std::string& path) {
    // The map holds weak references: users of one file share a texture while any of them keeps it,
    // and after the last has let go it is loaded again.
    Asset<Texture> texture = mInUse[path].lock();
    if (!texture) mInUse[path] = texture = CachedPicture::Load(path);
    return texture;
}

Routine ImageCache::Download(std::string url) {
    co_await CommonRequests::RequestImage(url, {this, &ImageCache::OnTextureFetched});
    mDownloading.erase(url);
}

Routine ImageCache::RequestImage(std::string url, Callback<Asset<Texture>, const std::string&> callback) {
    // Only refreshes. For a URL that is not in the map, or whose file is still fresh, nothing is
    // requested and the callback is not run.
    if (mCachedTextures.contains(url) && !G::IsCacheValid(mCachedTextures[url]))
        co_await CommonRequests::RequestImage(url, callback);
}

void ImageCache::Feed(Ref<WebImage> image, const std::string& url) {
    image->fetchImageAction = [cache = Ref(this)](const std::string& wanted) { return cache->GetTexture(wanted); };
    image->cacheImageAction = {this, &ImageCache::OnTextureFetched};
    if (IsAcceptableUrl(url)) image->url = url;
}

void ImageCache::OnTextureFetched(Asset<Texture> texture, const std::string& url) {
    if (texture && IsAcceptableUrl(url) && !mWriting.contains(url))
        Routines::Start(this, Store(std::move(texture), url));
}

std::string ImageCache::SaveImage(Asset<Texture> texture, const std::string& name, bool disposeTex) {
    const std::string path = CacheFiles::Folder() + (CacheFiles::IsPlainName(name) ? name : CacheFiles::Digest(name));
    // Forgets the shared texture, so the next Read opens the file instead of handing out the old
    // picture.
    if (disposeTex) mInUse.erase(path);
    // The write goes on by itself.
    CacheFiles::Write(path, std::bind_front(Encode, std::move(texture)));
    return path;
}

Routine ImageCache::Store(Asset<Texture> texture, std::string url) {
    // The entry also reserves the path: PathFor sees it and will not give the same name to another
    // URL during the write.
    const std::string path = mWriting[url] = PathFor(url);
    const auto writing = CacheFiles::Write(path, std::bind_front(Encode, texture));
    co_await writing;
    mWriting.erase(url);
    // Whoever holds the old texture keeps it, while the next Read loads the new file.
    mInUse.erase(path);
    // A failed write leaves an earlier entry as it was.
    if (writing.Result()) mCachedTextures[url] = path;
}

std::string ImageCache::PathFor(const std::string& url) const {
    const std::string name = CacheFiles::LastSegment(url), path = CacheFiles::Folder() + name;
    const auto isAnothers = [&](const auto& entry) { return entry.second == path && entry.first != url; };
    // Two URLs may end alike: once a/icon.png owns "icon.png", b/icon.png is stored under its
    // digest. A name that looks like a digest is refused, as it could be the digest of some other
    // URL.
    const bool keepsName = CacheFiles::IsPlainName(name) && !LooksLikeDigest(name) &&
                           std::ranges::none_of(mCachedTextures, isAnothers) &&
                           std::ranges::none_of(mWriting, isAnothers);
    return keepsName ? path : CacheFiles::Folder() + CacheFiles::Digest(url);
}

void ImageCache::InitDict() {
    mCachedTextures.clear();
    const std::string saved = Prefs::GetString(CACHE_KEY);
    if (saved.empty()) return;
    for (const std::string& line : Strings::Split(saved, "\n")) {
        const std::vector<std::string> parts = Strings::Split(line, "|");
        // A line that is not exactly a URL and a path, or whose file has gone, is left out, and
        // the save below removes it from the preferences too.
        if (parts.size() == 2 && IsCacheFile(parts[1])) mCachedTextures[parts[0]] = parts[1];
    }
    SaveDict();
}

void ImageCache::SaveDict() const {
    std::string lines;
    for (const auto& [url, path] : mCachedTextures) lines += fmt::format("{}|{}\n", url, path);
    Prefs::SetString(CACHE_KEY, lines);
    Prefs::Save();
}

}  // namespace lk::QVPromote
