/*
 * Copies, writes, reads, measures and deletes local files, and takes paths apart as text. The two
 * folder copies walk a tree and hand the files they keep to CopyFile; they run inside Attempt,
 * which turns an exception into a log line and false. WriteBytesToFile and CopyFile make the
 * parent folder through ConfirmDirectory before they touch the file, while CreateAssetbundleFile
 * leaves that to its caller. No state is kept between calls, so what a function answers depends on
 * the disk at that moment.
 */
#include "foundation/files/file_helper.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "foundation/files/crypt_utils.h"
#include "foundation/files/platform.h"

namespace lk::FileHelper {

namespace {

namespace fs = std::filesystem;

bool IsListed(const Names& names, const std::string& name) { return std::ranges::find(names, name) != names.end(); }

// What `work` did before it threw stays done: a false answer can leave part of a tree copied.
bool Attempt(const auto& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

// Builds the flags that DeleteAllChild compares with its filter: a writable folder named ".git"
// gives kHidden | kDirectory, 2 + 16 = 18.
unsigned AttributesOf(const fs::directory_entry& entry) {
    const bool isReadOnly = (entry.status().permissions() & fs::perms::owner_write) == fs::perms::none;
    const bool isHidden = entry.path().filename().string().starts_with('.');
    return (isReadOnly ? kReadOnly : 0u) | (isHidden ? kHidden : 0u) | (entry.is_directory() ? kDirectory : 0u);
}

// A snapshot, so that what is copied into the tree is not walked too.
std::vector<fs::path> FilesUnder(const std::string& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Links to files count as files, but the iterator does not enter linked folders.
        if (entry.is_regular_file()) files.push_back(entry);
    }
    return files;
}

}  // namespace

bool CopyFile(const std::string& src, const std::string& dest, bool overwrite) {
    if (!fs::is_regular_file(src)) return false;
    ConfirmDirectory(GetDirectoryName(dest));
    // Removed and not written over: whoever has it open keeps what they had, and a read-only copy can be replaced.
    if (overwrite && fs::exists(dest) && fs::canonical(src) != fs::canonical(dest)) fs::remove(dest);
    // Without `overwrite`, an existing `dest` makes this throw rather than answer false. A file
    // copied onto itself throws as well, since it was spared from the removal above.
    return fs::copy_file(src, dest);
}

namespace {

// The settings of one recursive copy. Four of them are references to the caller's arguments, so it
// must not outlive the call that made it.
struct FolderCopy {
    const Names& ignoreExtensions;
    const Names& ignoreFolders;
    bool isCover;
    const Callback<const std::string&>& onCopied;
    // Where the copy began: a destination inside its own source is not copied into itself again.
    fs::path root;

    // The files of a folder go before its sub-folders.
    void Copy(const fs::path& src, std::string dest) const {
        // This tests the starting folder too: when its own name is listed, nothing is copied.
        if (IsIgnoreFolder(src, ignoreFolders)) return;
        if (!dest.ends_with('/')) dest += '/';
        // Listed in full before the first write, because a `dest` made inside `src` would change
        // the folder while it is being walked.
        const std::vector<fs::directory_entry> children{fs::directory_iterator(src), fs::directory_iterator()};
        for (const fs::directory_entry& file : children) {
            if (!file.is_regular_file()) continue;
            const std::string target = dest + file.path().filename().string();
            // Without `isCover`, a file that the destination already has is kept, and `onCopied`
            // is not called for it.
            if (IsIgnoreFile(file.path(), ignoreExtensions) || (!isCover && Exists(target))) continue;
            // Made at the first file to copy, so a tree with no such file leaves no empty folders
            // behind.
            if (!fs::exists(dest)) MakeLike(src, dest);
            CopyFile(file.path(), target, true);
            onCopied(target);
        }
        for (const fs::directory_entry& folder : children) {
            // `root` may not exist yet, which can be an error for equivalent(); with an error code
            // it answers false instead of ending the copy.
            std::error_code noRoot;
            if (folder.is_directory() && !fs::equivalent(folder.path(), root, noRoot))
                Copy(folder.path(), dest + folder.path().filename().string());
        }
    }

    // The source's permissions, less any that would stop the copy from writing into it.
    static void MakeLike(const fs::path& src, const std::string& dest) {
        fs::create_directories(dest);
        // Mode 0555 becomes 0755: the owner's bits 0700 are added, as a read-only source folder
        // would otherwise refuse the files that follow.
        fs::permissions(dest, fs::status(src).permissions() | fs::perms::owner_all);
    }
};

}  // namespace

bool CopyDirectoryAllChildren(const std::string& src, const std::string& dest, const Names& ignoreExtensions,
                              const Names& ignoreFolders, bool isCover, const Callback<const std::string&>& onCopied) {
    return Attempt([&] {
        const FolderCopy copy{ignoreExtensions, ignoreFolders, isCover, onCopied, fs::weakly_canonical(dest)};
        copy.Copy(src, dest);
    });
}

bool CopyDirectoryToFlatFolder(const std::string& src, const std::string& dest, const Names& ignoreExtensions) {
    return Attempt([&] {
        const fs::path from = fs::canonical(Strings::Replace(src, "\\", "/"));
        // Must come before the emptying. The path from `dest` to `src` starts with ".." unless
        // `src` is `dest` or lies below it: from /a/out to /a it is "..", which passes; from /a to
        // /a/in it is "in", which is refused.
        if (*from.lexically_relative(fs::weakly_canonical(fs::absolute(dest))).begin() != "..")
            throw std::invalid_argument("Emptying " + dest + " would delete " + src);
        fs::remove_all(dest);
        ConfirmDirectory(dest);
        // Listed after the emptying, so that old copies in a `dest` below `src` are not taken for
        // sources.
        for (const fs::path& file : FilesUnder(from)) {
            if (IsIgnoreFile(file, ignoreExtensions)) continue;
            // Two files can flatten to one name, as a/b.txt and a_b.txt do; the one copied later
            // replaces the other.
            const std::string target =
                fs::path(dest) / Strings::Replace(file.lexically_relative(from).string(), "/", "_");
            Log::Info("{}\n=>\n{}", file.string(), target);
            CopyFile(file, target, true);
        }
    });
}

void WriteBytesToFile(const std::string& path, std::string_view bytes) {
    ConfirmDirectory(GetDirectoryName(path));
    CreateAssetbundleFile(path, bytes);
}

void CreateAssetbundleFile(const std::string& path, std::string_view bytes) {
    // The flush belongs to the test: bytes still in the buffer would otherwise reach the disk in
    // the destructor, where a failure goes unnoticed. Opening cuts an existing file to nothing, so
    // a failed write does not bring the old content back.
    if (!std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("Cannot write " + path);
}

std::optional<std::string> ReadBytes(const std::string& path) {
    if (!fs::is_regular_file(path)) return std::nullopt;
    std::string bytes(fs::file_size(path), '\0');
    // A file that shrank since its size was taken gives fewer bytes, and that throws. An empty
    // file is a success with "", unlike a missing one.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("Cannot read " + path);
    return bytes;
}

bool Exists(const std::string& path) { return fs::exists(path); }

std::int64_t GetFileSize(const std::string& path) {
    return fs::is_regular_file(path) ? static_cast<std::int64_t>(fs::file_size(path)) : 0;
}

int GetAllFileSize(const std::string& folder) {
    if (!fs::is_directory(folder)) return 0;
    int total = 0;
    // Rounded before it is added: files of 1500 and 900 bytes count as 1 + 0 = 1.
    for (const fs::path& file : FilesUnder(folder)) total += static_cast<int>(fs::file_size(file) / 1024);
    return total;
}

// A missing file and an empty one both give 0, so the checksum alone does not tell them apart.
std::uint32_t GetFileCrc(const std::string& path) { return CryptUtils::CRC32(ReadBytes(path).value_or("")); }

// Also deletes an empty folder. A missing file is no error, but a folder with content throws.
void DeleteFile(const std::string& path, const std::string& name) { fs::remove(path + name); }

bool DeleteFiles(const std::string& folder, const std::string& name) {
    std::error_code ignored;
    const std::string file = folder + "/" + name;
    // Each call takes the error code, which keeps errors of the file system from being thrown.
    return fs::is_directory(folder, ignored) && fs::is_regular_file(file, ignored) && fs::remove(file, ignored);
}

void DeleteAllChild(const std::string& folder, unsigned filter) {
    if (!fs::is_directory(folder)) return;
    for (const fs::directory_entry& child : fs::directory_iterator(folder)) {
        // One shared bit is enough to spare a child: a filter of kReadOnly | kHidden, 1 + 2 = 3,
        // keeps a hidden file that is writable. The test covers direct children alone, so a hidden
        // file inside a deleted folder goes with it.
        if ((AttributesOf(child) & filter) == 0) fs::remove_all(child);
    }
}

void ConfirmDirectory(const std::string& folder) {
    if (!folder.empty()) fs::create_directories(folder);
}

bool IsIgnoreFile(const std::string& fileName, const Names& ignoreExtensions) {
    // Compares the last extension, with its case: "a.tar.gz" is matched by ".gz", not by ".tar.gz"
    // or ".GZ".
    return IsListed(ignoreExtensions, fs::path(fileName).extension());
}

bool IsIgnoreFolder(const std::string& fullName, const Names& ignoreFolders) {
    // The slash goes first, because the file name of "a/b/" would be empty.
    return IsListed(ignoreFolders, fs::path(Strings::WithoutSuffix(fullName, "/")).filename());
}

bool LeadsBelow(const std::string& name) {
    const fs::path path(name);
    // Judged part by part: "a/../b" is refused although it would end below the folder, while
    // "a..b" passes.
    return !path.empty() && path.is_relative() && !path.has_root_directory() &&
           std::ranges::find(path, "..") == path.end();
}

bool StartsWithFolder(std::string_view path, std::string_view folder) {
    const std::string_view root = Strings::WithoutSuffix(folder, "/");
    // The size is compared first, which keeps the index within `path` when the two are equal.
    return path.starts_with(root) && (path.size() == root.size() || path[root.size()] == '/');
}

std::string AbsoluteToRelativePath(std::string_view rootPath, std::string_view absolutePath) {
    const std::string path = Strings::Replace(absolutePath, "\\", "/");
    const std::string root = std::string(Strings::WithoutSuffix(Strings::Replace(rootPath, "\\", "/"), "/")) + "/";
    // The added slash lets the root itself match. With the root "/data/", "/data/a" gives "a"; for
    // "/data" the cut of 6 is capped at its 5 characters, which gives "".
    return (path + "/").starts_with(root) ? path.substr(std::min(root.size(), path.size())) : path;
}

std::string GetPathWithoutExtension(std::string_view fullName) {
    // Without a dot rfind answers npos, and the whole name is kept.
    return std::string(fullName.substr(0, fullName.rfind('.')));
}

std::string GetDirectoryName(const std::string& path) { return fs::path(path).parent_path(); }

std::string CreateFileName(std::string_view path, int no, std::string_view suffix, int minDigits) {
    // The inner braces take the width: 7 with three digits becomes "007", and 1234 keeps its four.
    // The lower bound of 1 keeps a negative width, an error in fmt, away from the format.
    return fmt::format("{}{:0{}}{}", path, no, std::max(minDigits, 1), suffix);
}

std::string GetWritableFolderPath(const std::string& folder) {
    const std::string path = Platform::PERSISTENT_DATA_PATH() + "/" + folder;
    ConfirmDirectory(path);
    return path;
}

// Names the folder without creating it, unlike GetWritableFolderPath.
std::string GetTemporaryFolderPath() { return Engine::Get().Options().cacheFolder + "/"; }

}  // namespace lk::FileHelper
