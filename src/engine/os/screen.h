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

inline ScreenShape NearestShape(int windowWidth, int windowHeight) {
    constexpr float kHalfway = 0.6f;
    return static_cast<float>(windowWidth) < kHalfway * static_cast<float>(windowHeight) ? ScreenShape::Phone
                                                                                         : ScreenShape::Tablet;
}

}  // namespace Screen
}  // namespace lk
