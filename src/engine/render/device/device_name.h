// Owns one object of the graphics device. Empty until the object is first needed.
#pragma once

#include <utility>

namespace lk {

class DeviceName {
public:
    using Release = void (*)(unsigned name);

    DeviceName() = default;
    DeviceName(unsigned name, Release release) : mName(name), mRelease(release) {}
    DeviceName(DeviceName&& other) noexcept { *this = std::move(other); }
    DeviceName& operator=(DeviceName&& other) noexcept {
        std::swap(mName, other.mName);
        std::swap(mRelease, other.mRelease);
        return *this;
    }
    ~DeviceName() {
        if (mName) mRelease(mName);
    }

    operator unsigned() const { return mName; }

private:
    unsigned mName = 0;
    Release mRelease = nullptr;
};

}  // namespace lk
