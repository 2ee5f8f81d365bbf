#include "foundation/files/zip_helper.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <zip.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/time/time.h"
#include "foundation/files/file_helper.h"

namespace lk::ZipHelper {

namespace {

namespace fs = std::filesystem;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

constexpr int kBestCompression = 9;

Archive Open(const std::string& path, int flags) {
    Archive archive(zip_open(path.c_str(), flags, nullptr), &zip_discard);
    if (!archive) throw std::runtime_error("Cannot open the archive " + path);
    return archive;
}

void Require(bool succeeded, const Archive& archive) {
    if (!succeeded) throw std::runtime_error(zip_strerror(archive.get()));
}

void AddTree(const Archive& archive, const fs::path& path, const std::string& root) {
    if (fs::is_directory(path)) {
        for (const fs::path& child : fs::directory_iterator(path)) AddTree(archive, child, root);
        return;
    }
    const std::string name = FileHelper::AbsoluteToRelativePath(root, path.string());
    // A name that climbs or starts at the top would let an unpacker write outside its folder.
    if (!FileHelper::LeadsBelow(name)) throw std::runtime_error(path.string() + " is not below " + root);
    zip_source_t* source = zip_source_file(archive.get(), path.c_str(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) zip_source_free(source);
    Require(index >= 0, archive);
    zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, kBestCompression);
    zip_file_set_mtime(archive.get(), index, Time::UnixSeconds(), 0);
}

// Also through a link that is in the folder already.
bool StaysInside(const fs::path& folder, const fs::path& name) {
    if (!FileHelper::LeadsBelow(name)) return false;
    return *fs::weakly_canonical(folder / name).lexically_relative(folder).begin() != "..";
}

void Extract(const Archive& archive, zip_int64_t index, const fs::path& target) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive.get(), index, 0),
                                                                   &zip_fclose);
    Require(entry != nullptr, archive);
    std::ofstream file(target, std::ios::binary);
    char block[2048];
    while (const zip_int64_t size = zip_fread(entry.get(), block, sizeof block)) {
        if (size < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
        file.write(block, size);
    }
    if (!file.flush()) throw std::runtime_error("Cannot write " + target.string());
}

}  // namespace

void CreateZip(const std::vector<std::string>& filesAndFolders, const std::string& parentPath,
               const std::string& dest) {
    Archive archive = Open(dest, ZIP_CREATE | ZIP_TRUNCATE);
    for (const std::string& path : filesAndFolders) AddTree(archive, path, parentPath);
    Require(zip_close(archive.get()) == 0, archive);
    std::ignore = archive.release();
}

void UnzipFile(const std::string& archiveFile, const std::string& destFolder) try {
    const Archive archive = Open(archiveFile, ZIP_RDONLY);
    fs::create_directories(destFolder);
    const fs::path folder = fs::canonical(destFolder);
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* stored = zip_get_name(archive.get(), index, 0);
        Require(stored != nullptr, archive);
        const fs::path name = Strings::Replace(stored, "\\", "/");
        if (!StaysInside(folder, name)) continue;
        fs::create_directories((folder / name).parent_path());
        if (name.has_filename()) Extract(archive, index, folder / name);
    }
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    throw;
}

}  // namespace lk::ZipHelper
