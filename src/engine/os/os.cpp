/*
 * Wraps what the game asks of the system: its folders, disk space, opening links and files, and
 * random identifiers. The one piece of state is the URL opener, and until SetUrlOpener provides
 * it, OpenUrl and OpenFile answer false.
 */
#include "engine/os/os.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>

#include <fmt/core.h>
#include <malloc.h>
#include <sys/random.h>

#include "engine/core/strings.h"

namespace lk::Os {

namespace {

std::function<bool(const std::string&)> sUrlOpener;

std::string XdgFolder(const char* variable, std::string_view underHome) {
    const char* base = std::getenv(variable);
    // An empty or relative value is passed over: XDG_CACHE_HOME=cache leads to .cache under HOME,
    // or under the working directory when HOME is unset.
    if (base && base[0] == '/') return fmt::format("{}/lantern-kitchen", base);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/{}/lantern-kitchen", home ? home : ".", underHome);
}

}  // namespace

bool HasLessRoomThan(const std::string& folder, std::uintmax_t bytes) {
    std::error_code unknown;
    const std::filesystem::space_info space = std::filesystem::space(folder, unknown);
    // False also when the space cannot be found out, so an unknown disk does not count as full.
    return !unknown && space.available < bytes;
}

std::uintmax_t SizeOfFiles(const std::string& folder) {
    std::uintmax_t sum = 0;
    std::error_code skipped;
    // A missing folder gives 0, and an error on the way ends the walk with the sum so far. Links
    // to folders are not entered.
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, skipped);
         entry != std::filesystem::recursive_directory_iterator(); entry.increment(skipped)) {
        if (entry->is_regular_file(skipped)) sum += entry->file_size(skipped);
    }
    return sum;
}

std::string DataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }
std::string CacheFolder() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }
std::string ConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }
std::string ExecutableFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

bool OpenUrl(std::string_view url) {
    const std::string lower = Strings::ToLower(url);
    const bool isAllowed =
        lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:");
    // The bytes are taken as unsigned, or those of UTF-8 text, such as 0xC3, would be negative and
    // pass for controls.
    const bool hasControls = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
    return isAllowed && !hasControls && sUrlOpener && sUrlOpener(std::string(url));
}

void SetUrlOpener(std::function<bool(const std::string&)> opener) { sUrlOpener = std::move(opener); }

std::string FileUrl(std::string_view path) {
    std::string absolute = std::filesystem::absolute(path).lexically_normal().string();
    // The root keeps its slash, being nothing else.
    if (absolute.size() > 1 && absolute.ends_with('/')) absolute.pop_back();
    std::string url = "file://";
    for (const unsigned char byte : absolute) {
        const bool isPlain = std::isalnum(byte) || std::string_view("/-._~").find(byte) != std::string_view::npos;
        // Encoded byte by byte: a space becomes %20 and é becomes %C3%A9, while slashes stay as
        // separators.
        url += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return url;
}

bool OpenFile(const std::string& path) {
    return std::filesystem::is_regular_file(path) && sUrlOpener && sUrlOpener(FileUrl(path));
}

void ReleaseFreeMemory() { malloc_trim(0); }

std::string NewGuid() {
    std::random_device entropy;
    // Works for counts below 32 only, as a shift by the full width is undefined; hence the last 12
    // digits come in two halves.
    const auto bits = [&](int count) { return entropy() & ((1u << count) - 1); };
    constexpr unsigned kVersion4 = 0x4000, kVariant = 0x8000;
    // The fixed bits sit above the random ones: 0x4000 with 0xabc gives 4abc, and the fourth group
    // starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:06x}{:06x}", entropy(), bits(16), kVersion4 | bits(12),
                       kVariant | bits(14), bits(24), bits(24));
}

std::string SecretHex(size_t bytes) {
    std::string random(bytes, '\0');
    // The call may give fewer bytes than asked or be interrupted, so it goes on from where it
    // stopped. An interruption adds 0.
    for (size_t done = 0; done < bytes;) {
        const ssize_t got = getrandom(random.data() + done, bytes - done, 0);
        if (got < 0 && errno != EINTR) throw std::runtime_error("The system gives no random bytes");
        done += std::max<ssize_t>(got, 0);
    }
    std::string hex;
    for (const unsigned char byte : random) hex += fmt::format("{:02x}", byte);
    return hex;
}

}  // namespace lk::Os
