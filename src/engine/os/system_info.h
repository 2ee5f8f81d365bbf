// What the game runs on.
#pragma once

#include <string>
#include <vector>

namespace lk {

struct SystemInfo {
    // Read on first use. Tests may change it.
    static SystemInfo& Get();

    // "1.0.0"
    std::string appVersion;
    std::string operatingSystem;
    std::string deviceName, deviceBrand, deviceModel;
    std::string processorType;
    int memoryMegabytes = 0;

    // From the locale, as "zh" and "CN"; either may be empty.
    std::string language, country;
    // The zone's name outside summer time.
    std::string timeZoneName;

    // Filled in by the window; empty and 0 without one, and where the driver does not tell.
    std::string gpuName, gpuType, gpuVersion;
    int gpuMemoryMegabytes = 0;
    int maxTextureSize = 0;
    int shaderLevel = 0;
    // The driver's numbers of its compressed formats, ascending.
    std::vector<int> textureFormats;
    float screenDpi = 0;
};

}  // namespace lk
