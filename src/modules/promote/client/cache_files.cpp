/*
 * Turns URLs into file names, writes cache files through drafts in the background, and judges
 * their age. The stamp that Write puts on a file is the one that IsCacheValid later compares with
 * the same clock. A separate lookup reads pictures from the image loader's own cache folder, and
 * never downloads.
 */
#include "modules/promote/client/cache_files.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "foundation/files/crypt_utils.h"
#include "foundation/files/file_helper.h"
#include "foundation/files/platform.h"
#include "modules/promote/client/cached_picture.h"
#include "modules/promote/client/promote_constants.h"

namespace lk::QVPromote {

namespace {

namespace fs = std::filesystem;

constexpr size_t kLongestName = 100;

// Files are stamped and aged by the game's clock.
fs::file_time_type Now() {
    return std::chrono::file_clock::from_sys(std::chrono::sys_time(std::chrono::milliseconds(Time::UnixMillis())));
}

bool WriteWhole(const fs::path& path, const fs::path& draft, const std::string& bytes, fs::file_time_type stamp) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closing flushes the last bytes, so a full disk shows in the stream's state before the draft
    // can take the real name.
    file.close();
    // Stamped while still a draft, and after the last write, which would change the time again.
    fs::last_write_time(draft, stamp, error);
    // A successful rename clears the error code, so the outcome rests on the stream and the
    // rename, not on the stamp.
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;
    fs::remove(draft, error);
    return false;
}

}  // namespace

std::string CacheFiles::Folder() { return fmt::format("{}/{}/", Platform::PERSISTENT_DATA_PATH(), kFolder); }

// Without a slash rfind gives npos, and npos + 1 is 0, so the whole text is returned. A URL that
// ends in a slash gives an empty name, which IsPlainName refuses.
std::string CacheFiles::LastSegment(std::string_view url) { return std::string(url.substr(url.rfind('/') + 1)); }

std::string CacheFiles::Digest(std::string_view url) { return Strings::ToLower(CryptUtils::Md5(url)); }

bool CacheFiles::IsPlainName(std::string_view name) {
    const std::string lower = Strings::ToLower(name);
    // The comparison in lower case refuses "Video" as well as "video", which would be one folder
    // where the file system ignores case.
    return !name.empty() && name.size() <= kLongestName && !name.starts_with('.') && lower != kVideoFolder &&
           lower.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789._-") == lower.npos;
}

Background::Job<bool> CacheFiles::Write(std::string path, std::function<std::string()> makeBytes) {
    // No plain name holds a "~", and two writes of one file never share a draft.
    static int drafts = 0;
    // The counter has no lock, so calls have to come from one thread; only the job itself runs
    // elsewhere.
    const std::string draft = fmt::format("{}~{}", path, ++drafts);
    // The stamp is taken at the call, so a file's age includes the time spent making its bytes.
    return Background::Run([path, draft, makeBytes = std::move(makeBytes), stamp = Now()] {
        return WriteWhole(path, draft, makeBytes(), stamp);
    });
}

bool G::IsCacheValid(const std::string& path) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path, error);
    // A missing file sets the error and is not valid. A stamp ahead of the clock gives a negative
    // age and counts as fresh.
    return !error && Now() - written <= std::chrono::hours(C::CACHE_DATA_HOURS);
}

Asset<Texture> NativeCachedFile::GetPicassoTexture(const std::string& url) {
    if (url.empty()) return nullptr;
    const std::string path = Engine::Get().Options().cacheFolder + "/cache/picasso-cache/" + GetPicassoKey(url) + ".1";
    if (FileHelper::Exists(path)) return CachedPicture::Load(path);
    Log::Info("File not in picasso cache: {}", url);
    return nullptr;
}

}  // namespace lk::QVPromote
