// The screen as the game sees it, whatever the window's real size. Screen points count from its lower left corner.
#pragma once

#include "engine/core/math.h"

namespace lk {

enum class ScreenShape { Phone, Tablet };

namespace Screen {

inline ScreenShape shape = ScreenShape::Phone;

inline Vec2 SizeOf(ScreenShape of) { return of == ScreenShape::Phone ? Vec2(1080, 2400) : Vec2(1536, 2048); }
inline Vec2 Size() { return SizeOf(shape); }
inline int Width() { return static_cast<int>(Size().x); }
inline int Height() { return static_cast<int>(Size().y); }
inline float Aspect() { return Size().x / Size().y; }

// The device's own screen in pixels, as the window or the playtest tool tells it; until then, the game's frame.
inline Vec2 device{0};
inline Vec2 DeviceSize() { return device.x > 0 && device.y > 0 ? device : Size(); }

// Where the game's frame lies on a screen of that many pixels: as large as fits, in the middle, counted from the lower
// left in whole pixels.
inline Rect FrameIn(Vec2 pixels) {
    const Vec2 fit = pixels / Size();
    const Vec2 size = glm::round(Size() * std::min(fit.x, fit.y));
    const Vec2 corner = glm::floor((pixels - size) / 2.0f);
    return {corner.x, corner.y, size.x, size.y};
}

// A screen point of the game as a pixel of the device, which may lie beside the frame.
inline Vec2 ToDevice(Vec2 point) {
    const Rect frame = FrameIn(DeviceSize());
    return frame.Min() + point / Size() * frame.Size();
}

// Once set, the device's screen does not dim or sleep for want of a touch, for the rest of the run.
inline bool neverSleeps = false;

inline ScreenShape NearestShape(int windowWidth, int windowHeight) {
    constexpr float kHalfway = 0.6f;
    return static_cast<float>(windowWidth) < kHalfway * static_cast<float>(windowHeight) ? ScreenShape::Phone
                                                                                         : ScreenShape::Tablet;
}

}  // namespace Screen
}  // namespace lk
