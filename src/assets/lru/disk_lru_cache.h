// The record of a disk cache: its files from the least to the most recently used, kept in the preference store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/date_time.h"
#include "foundation/helpers/ordered_dictionary.h"

namespace lk {

class DiskLRUCache {
public:
    struct FileInfo {
        std::string fileName;
        std::string accessTime, createTime;
        std::int64_t fileSize = 0;
        // The build that wrote it.
        std::string fileVersion;

        // Its line of the stored record.
        std::string ToString() const;
    };

    explicit DiskLRUCache(std::int64_t limit) : maxSize(limit) { ReadMap(); }

    // The preference key, and the file that is read when the key is missing.
    static std::string FILE_NAME();
    static std::string GetFilePath(std::string_view path);

    std::int64_t maxSize;
    // As read at start-up.
    std::int64_t currentSize = 0;
    DateTime lastSaveTime;

    void ReadMap();
    void SaveMap();
    // None for a missing file. A file of another build is deleted instead of read, unless `ignoreVersion`.
    std::optional<std::string> ReadFileString(const std::string& path, bool ignoreVersion = false);
    void DeleteFile(const std::string& path);

private:
    void Touch(const std::string& path);

    OrderedDictionary<std::string, FileInfo> mMap{true};
};

}  // namespace lk
