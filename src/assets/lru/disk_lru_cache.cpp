/*
 * Keeps the record of cached files as text, one line for each file, and reads it into an ordered
 * map. The whole record is written back when a recorded file is read or deleted. File paths are
 * normalized by GetFilePath before they are looked up in the map.
 */
#include "assets/lru/disk_lru_cache.h"

#include <limits>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "foundation/settings/setting_asset.h"
#include "platform/bridge/qv_native.h"

namespace lk {

namespace {

// A line needs four fields and a numeric size, or it is dropped. The version may be missing:
// "a.png|1|2|300" gives a size of 300 and an empty version.
std::optional<DiskLRUCache::FileInfo> ParseLine(const std::string& line) {
    const auto parts = Strings::Split(line, "|");
    const auto size = parts.size() >= 4 ? Strings::ParseInt64(parts[3]) : std::nullopt;
    if (!size) return std::nullopt;
    return DiskLRUCache::FileInfo{parts[0], parts[1], parts[2], *size, parts.size() > 4 ? parts[4] : ""};
}

}  // namespace

std::string DiskLRUCache::FileInfo::ToString() const {
    return fmt::format("{}|{}|{}|{}|{}\n", fileName, accessTime, createTime, fileSize, fileVersion);
}

std::string DiskLRUCache::FILE_NAME() { return QVNative::Instance().GetWritableFolderPath("") + "lru_disk_map.z"; }

std::string DiskLRUCache::GetFilePath(std::string_view path) {
    // Backslashes go first, so that a mixed pair collapses too: "a\/b" becomes "a//b" and then
    // "a/b".
    return Strings::Replace(Strings::Replace(path, "\\", "/"), "//", "/");
}

void DiskLRUCache::ReadMap() {
    // The map is emptied before the record is read, because ReadFileString looks into it and would
    // save it on a hit.
    mMap.Clear();
    currentSize = 0;
    for (const std::string& line : Strings::SplitNonEmpty(ReadFileString(FILE_NAME(), true).value_or(""), "\n")) {
        const auto file = ParseLine(line);
        // Of two lines for one file the first wins, and its size is counted once.
        if (!file || mMap.ContainsKey(file->fileName)) continue;
        mMap.Add(file->fileName, *file);
        // A damaged record can hold sizes whose sum no integer holds.
        if (__builtin_add_overflow(currentSize, file->fileSize, &currentSize))
            currentSize = std::numeric_limits<std::int64_t>::max();
    }
}

void DiskLRUCache::SaveMap() {
    std::string text;
    for (const FileInfo& file : mMap.Values()) text += file.ToString();
    lastSaveTime = Time::LocalNow();
    Prefs::SetString(FILE_NAME(), text);
}

std::optional<std::string> DiskLRUCache::ReadFileString(const std::string& path, bool ignoreVersion) {
    if (path == FILE_NAME() && Prefs::HasKey(path)) {
        Touch(path);
        return Prefs::GetString(path);
    }
    const std::string file = GetFilePath(path);
    if (!QVNative::Instance().IsPathExist(file)) return std::nullopt;
    // A file without an entry in the record is read whatever build wrote it.
    if (const FileInfo* record = mMap.TryGetValue(file);
        record && !ignoreVersion && record->fileVersion != Settings().BuildTime) {
        DeleteFile(file);
        return std::nullopt;
    }
    Touch(file);
    return QVNative::Instance().ReadFileString(file);
}

void DiskLRUCache::DeleteFile(const std::string& path) {
    const std::string file = GetFilePath(path);
    if (!QVNative::Instance().IsPathExist(file)) return;
    if (mMap.Remove(file)) SaveMap();
    QVNative::Instance().DeleteFile(file);
}

void DiskLRUCache::Touch(const std::string& path) {
    FileInfo* record = mMap.TryGetValue(path);
    // Reading a file does not add it to the record; only known files get a new access time.
    if (!record) return;
    // The stamp has a fixed width, 17 digits and a zero, so stamps compare as text in the order of
    // the local times they hold.
    record->accessTime = Time::LocalNow().Format("yyyyMMddHHmmssfff") + "0";
    SaveMap();
}

}  // namespace lk
