/*
 * Packs and unpacks zip archives with libzip. A ZipStream holds an open archive: Add walks a file
 * or folder and registers its files as entries, and Close makes libzip write them out. The
 * CreateZip forms do all three steps, while CreateZipFiles adds to a stream that its caller must
 * close. UnzipFile works entry by entry and passes over names that would land outside the target
 * folder. Failures travel as exceptions, which UnzipFile also logs.
 */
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

zip_t* Open(const std::string& path, int flags) {
    zip_t* archive = zip_open(path.c_str(), flags, nullptr);
    if (!archive) throw std::runtime_error("Cannot open the archive " + path);
    return archive;
}

void Require(bool succeeded, zip_t* archive) {
    if (!succeeded) throw std::runtime_error(zip_strerror(archive));
}

void AddTree(zip_t* archive, const fs::path& path, const std::string& root) {
    // Folders get no entry of their own, so an empty one is absent from the archive.
    if (fs::is_directory(path)) {
        for (const fs::path& child : fs::directory_iterator(path)) AddTree(archive, child, root);
        return;
    }
    const std::string name = FileHelper::AbsoluteToRelativePath(root, path.string());
    // A name that climbs or starts at the top would let an unpacker write outside its folder.
    if (!FileHelper::LeadsBelow(name)) throw std::runtime_error(path.string() + " is not below " + root);
    // Names the file without keeping its content: libzip reads it in zip_close, so it must stay in
    // place until then.
    zip_source_t* source = zip_source_file(archive, path.c_str(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    // A successful add hands the source to the archive; after a failed one it still has to be
    // freed here. Null is accepted.
    if (index < 0) zip_source_free(source);
    Require(index >= 0, archive);
    zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kBestCompression);
    zip_file_set_mtime(archive, index, Time::UnixSeconds(), 0);
}

// Also through a link that is in the folder already.
bool StaysInside(const fs::path& folder, const fs::path& target) {
    // `folder` must be canonical for this to hold. With a link /out/l to /etc, the target /out/l/a
    // resolves to /etc/a, which is "../etc/a" from /out and is refused.
    return *fs::weakly_canonical(target).lexically_relative(folder).begin() != "..";
}

void Extract(zip_t* archive, zip_int64_t index, const fs::path& target) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), &zip_fclose);
    Require(entry != nullptr, archive);
    std::ofstream file(target, std::ios::binary);
    char block[2048];
    // zip_fread answers 0 at the end of the entry, which ends the loop, and a negative number on
    // failure.
    while (const zip_int64_t size = zip_fread(entry.get(), block, sizeof block)) {
        if (size < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
        file.write(block, size);
    }
    // A failed write marks the stream for good, so one test after the loop covers the blocks
    // before it.
    if (!file.flush()) throw std::runtime_error("Cannot write " + target.string());
}

}  // namespace

// Does not touch an existing file yet: ZIP_TRUNCATE ignores its content, and Close replaces it.
ZipStream::ZipStream(const std::string& dest, std::string rootPath)
    : mArchive(Open(dest, ZIP_CREATE | ZIP_TRUNCATE)), mRootPath(std::move(rootPath)) {}

ZipStream::~ZipStream() {
    // Reached with an open archive when Close was not called, for instance after Add threw; the
    // entries are dropped and the disk stays as it was.
    if (mArchive) zip_discard(mArchive);
}

void ZipStream::Close() {
    // Taken out first, so that neither a second Close nor the destructor uses the handle again,
    // even if this call throws.
    zip_t* archive = std::exchange(mArchive, nullptr);
    if (!archive) return;
    if (zip_close(archive) == 0) return;
    // A failed zip_close leaves the archive open. Its message is copied before the discard, which
    // frees the archive it is read from.
    const std::string error = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error(error);
}

void ZipStream::Add(const std::string& fileOrFolder) {
    if (!mArchive) throw std::logic_error("The archive is closed already");
    AddTree(mArchive, fileOrFolder, mRootPath);
}

void CreateZip(const std::vector<std::string>& filesAndFolders, const std::string& parentPath,
               const std::string& dest) {
    ZipStream archive(dest, parentPath);
    CreateZipFiles(filesAndFolders, archive);
    archive.Close();
}

void CreateZip(const std::string& folder, const std::string& dest) {
    // The folder is its own root, so /data/x/a.txt is stored as "a.txt" when /data/x is packed.
    CreateZip({folder}, folder.ends_with('/') ? folder : folder + "/", dest);
}

void CreateZipFiles(const std::string& sourceFilePath, ZipStream& zipStream) {
    if (!fs::is_directory(sourceFilePath)) throw std::runtime_error(sourceFilePath + " is no folder");
    CreateZipFiles(std::vector{sourceFilePath}, zipStream);
}

void CreateZipFiles(const std::vector<std::string>& filesArray, ZipStream& zipStream) {
    for (const std::string& path : filesArray) zipStream.Add(path);
}

void UnzipFile(const std::string& archiveFile, const std::string& destDirPath) try {
    const Archive archive(Open(archiveFile, ZIP_RDONLY), &zip_discard);
    // The names are joined to the path as text: what precedes its last "/" is the folder they all land in.
    const fs::path dest(destDirPath), parent = dest.has_parent_path() ? dest.parent_path() : ".";
    // canonical() below needs the folder to exist.
    fs::create_directories(parent);
    const fs::path folder = fs::canonical(parent);
    // For "/out/v1_" the folder is /out and the prefix "v1_", so "a/b.txt" lands at
    // /out/v1_a/b.txt. "/out/" gives an empty prefix.
    const std::string prefix = dest.filename().string();
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* stored = zip_get_name(archive.get(), index, 0);
        Require(stored != nullptr, archive.get());
        const std::string name = Strings::Replace(stored, "\\", "/");
        if (!FileHelper::LeadsBelow(name)) continue;
        const fs::path target = folder / (prefix + name);
        if (!StaysInside(folder, target)) continue;
        // An archive may list a file without its folders. For a folder entry "a/" the parent of
        // /out/a/ is /out/a, so this line creates the folder itself.
        fs::create_directories(target.parent_path());
        if (!name.ends_with('/')) Extract(archive.get(), index, target);
    }
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    // Files unpacked before the failure stay on the disk.
    throw;
}

}  // namespace lk::ZipHelper
