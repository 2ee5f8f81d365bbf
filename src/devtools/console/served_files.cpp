#include "devtools/console/served_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/os/os.h"

namespace lk::ServedFiles {

namespace {

namespace fs = std::filesystem;

bool IsRelative(const std::string& path) { return path.find('\0') == path.npos && !path.starts_with('/'); }

// Both must be canonical. It compares whole steps, so "files2" is not inside "files".
bool IsInside(const fs::path& path, const fs::path& root) {
    return std::ranges::mismatch(root, path).in1 == root.end();
}

// Where a file of that path goes, once its folder is made.
fs::path Target(const std::string& root, const std::string& relative) {
    fs::create_directories(root);
    const fs::path realRoot = fs::canonical(root), target = (realRoot / relative).lexically_normal();
    const fs::path folder = fs::weakly_canonical(target.parent_path());
    if (!IsRelative(relative) || !IsInside(folder, realRoot))
        throw std::runtime_error("The path leads out of the folder: " + relative);
    fs::create_directories(folder);
    return folder / target.filename();
}

}  // namespace

std::optional<std::string> Find(const std::string& root, const std::string& relative) {
    if (!IsRelative(relative)) return std::nullopt;
    std::error_code error;
    const fs::path realRoot = fs::canonical(root, error);
    if (error) return std::nullopt;
    fs::path file = fs::canonical(realRoot / relative, error);
    if (error || !IsInside(file, realRoot) || !fs::is_regular_file(file, error)) return std::nullopt;
    return file;
}

std::vector<std::string> List(const std::string& root) {
    std::vector<std::string> files;
    std::error_code noSuchFolder;
    for (const fs::path& entry :
         fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, noSuchFolder)) {
        if (std::string relative = entry.lexically_relative(root); Find(root, relative)) files.push_back(relative);
    }
    std::ranges::sort(files);
    return files;
}

void Write(const std::string& root, const std::string& relative, std::string_view bytes) {
    const fs::path target = Target(root, relative);
    // A rename replaces a link of that name, where a write would follow it.
    const fs::path draft = target.parent_path() / (".incoming-" + Os::NewGuid());
    try {
        if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
            throw std::runtime_error("Cannot write " + relative);
        fs::rename(draft, target);
    } catch (...) {
        fs::remove(draft);
        throw;
    }
}

void Adopt(const std::string& root, const std::string& relative, const std::string& file) {
    fs::rename(file, Target(root, relative));
}

bool HasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos &&
           name.find('\0') == name.npos;
}

}  // namespace lk::ServedFiles
