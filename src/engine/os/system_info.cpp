/*
 * Gathers facts about the machine from the kernel, its text files and the environment into one
 * object. The first call to Get runs every read, and later calls hand out that same object by
 * reference, so a change made through it is seen by all callers.
 */
#include "engine/os/system_info.h"

#include <cstdlib>
#include <ctime>
#include <fstream>

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "engine/core/strings.h"

namespace lk {

namespace {

// The rest of the file's first line that starts with `prefix`.
std::string ReadLine(const char* file, std::string_view prefix, std::string_view fallback) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with(prefix)) continue;
        const std::string_view rest = Strings::Trim(std::string_view(line).substr(prefix.size()));
        // A match with nothing after it is passed over and the search goes on; an unreadable file
        // simply ends in the fallback.
        if (!rest.empty()) return std::string(rest);
    }
    return std::string(fallback);
}

// A locale's name is as "zh_CN.UTF-8".
void ReadLocale(SystemInfo& info) {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        // An empty variable counts as unset, and the first filled one decides alone.
        if (locale.empty()) continue;
        // "zh_CN.UTF-8" is cut to "zh_CN" and gives "zh" and "CN"; "C.UTF-8" leaves both fields
        // empty.
        const auto parts = Strings::Split(locale.substr(0, locale.find_first_of(".@")), "_");
        if (parts[0] != "C" && parts[0] != "POSIX") info.language = parts[0];
        if (parts.size() > 1) info.country = parts[1];
        return;
    }
}

SystemInfo Read() {
    utsname system{};
    uname(&system);
    tzset();
    // Relies on tzset having filled tzname. The product is taken before the shift: 4194304 pages
    // of 4096 bytes give 16384.
    SystemInfo info{
        .appVersion = LK_VERSION,
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .deviceName = system.nodename,
        .deviceBrand = ReadLine("/sys/class/dmi/id/sys_vendor", "", "PC"),
        .deviceModel = ReadLine("/sys/class/dmi/id/product_name", "", system.machine),
        .processorType = ReadLine("/proc/cpuinfo", "model name\t:", system.machine),
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) >> 20),
        .timeZoneName = tzname[0],
    };
    ReadLocale(info);
    return info;
}

}  // namespace

SystemInfo& SystemInfo::Get() {
    static SystemInfo info = Read();
    return info;
}

}  // namespace lk
