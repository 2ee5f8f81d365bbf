#include "foundation/widgets/safe_area.h"

#include "engine/core/log.h"
#include "engine/os/screen.h"

namespace lk {

LK_COMPONENT(SafeAreaVUI);
LK_COMPONENT(SafeArea);
LK_COMPONENT(GameViewAnchor);

namespace {

constexpr float kNotch = 100;

// The long side over the short, in single precision and strictly above.
bool IsLong(Vec2 screen, float ratio) {
    return (screen.y > screen.x ? screen.y / screen.x : screen.x / screen.y) > ratio;
}

}  // namespace

// The device's own screen decides, and not the shape of the frame that the game sees on it.
bool SafeAreaFollower::IsIphoneXSeries() { return IsLong(Screen::DeviceSize(), kLongScreen); }

bool SafeArea::IsNotchScreen() { return IsLong(Screen::DeviceSize(), kNotchScreen); }

Rect SafeAreaFollower::UsableArea(Vec2 screen, float longRatio) {
    Vec2 inset(0);
    if (IsLong(screen, longRatio)) (screen.x > screen.y ? inset.x : inset.y) = kNotch;
    return Rect::Between(inset, screen - inset);
}

void SafeAreaFollower::Describe(Fields& f) {
    f("ConformX", ConformX);
    f("ConformY", ConformY);
}

void SafeAreaFollower::Refresh() {
    // The notches are the device's, so the area is reckoned in its pixels, and handed on as fractions of its screen.
    const Vec2 screen = Screen::DeviceSize();
    Rect area = UsableArea(screen, LongRatio());
    if (std::exchange(LastSafeArea, area) == area && !IsStale()) return;
    if (!ConformX) area = {0, area.y, screen.x, area.height};
    if (!ConformY) area = {area.x, 0, area.width, screen.y};
    ApplySafeArea(area.Min() / screen, area.Max() / screen);
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", node->name, area.x,
              area.y, area.width, area.height, screen.x, screen.y);
}

void GameViewAnchor::Describe(Fields& f) {
    SafeAreaFollower::Describe(f);
    f("followCamera", followCamera);
    f("anchorPostion", anchorPostion);
}

void GameViewAnchor::ApplySafeArea(Vec2 min, Vec2 max) {
    static const std::array<Vec2, 9> kPoints = {
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {1, 0}, {0.5f, 0.5f}}};
    if (!followCamera) followCamera = Camera::Main();
    mLastAnchorPos = anchorPostion;
    mLastScale = node->WorldScale();
    const Vec2 point = glm::mix(min, max, kPoints.at(static_cast<size_t>(anchorPostion)));
    node->SetPosition(followCamera->ScreenToWorld(Vec3(point * Screen::Size(), 0)));
    node->SetLocalPosition(Vec3(Vec2(node->LocalPosition()), 0));
}

}  // namespace lk
