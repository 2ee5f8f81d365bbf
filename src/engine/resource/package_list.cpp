// Each line is a CRC-32 as eight hexadecimal digits, a space and a path. The last is of the lines before it.
#include "engine/resource/package_list.h"

#include <array>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <zlib.h>

namespace lk::PackageList {

namespace {

// Eight digits and the space come before the path.
constexpr size_t kPathColumn = 9;

uLong Crc(std::string_view bytes, uLong before = 0) {
    return crc32_z(before, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

uLong CrcOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<char, 1 << 16> block;
    uLong crc = 0;
    // The last block is usually short, which counts as a failed read, so the loop goes by gcount.
    // 70000 bytes come as 65536, then 4464, then 0.
    while (file.read(block.data(), block.size()).gcount() > 0)
        crc = Crc({block.data(), block.data() + file.gcount()}, crc);
    return crc;
}

std::string Line(uLong crc, std::string_view path) { return fmt::format("{:08x} {}", crc, path); }

}  // namespace

std::string Make(const std::map<std::string, std::string>& files) {
    std::string list;
    for (const auto& [path, bytes] : files) list += Line(Crc(bytes), path) + "\n";
    // The list's own line covers all lines above it with their line ends, and Verify has to add up
    // the same bytes.
    return list + Line(Crc(list), kFileName) + "\n";
}

void Verify(const std::string& folder) {
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("The game's package is missing: there is no folder " + folder);
    const auto damaged = [&](std::string_view path) {
        return std::runtime_error(fmt::format("The game's package is damaged: {}/{}", folder, path));
    };

    std::ifstream list(folder + "/" + kFileName);
    uLong listCrc = 0;
    // The checksum grows only after a line has passed, so at the list's own line it covers exactly
    // the lines before.
    for (std::string line; std::getline(list, line) && line.size() > kPathColumn; listCrc = Crc(line + "\n", listCrc)) {
        if (line == Line(listCrc, kFileName)) return;
        const std::string path = line.substr(kPathColumn);
        if (line != Line(CrcOfFile(folder + "/" + path), path)) throw damaged(path);
    }
    // Reached when the list cannot be opened, or ends or breaks off before its own line.
    throw damaged(kFileName);
}

}  // namespace lk::PackageList
