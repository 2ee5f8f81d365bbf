/*
 * Pins a node to one of nine points of its parent and, on long screens, shifts it inward along the
 * longer axis. SetSide clears the position, so the shift is remembered in mOffset and put back
 * when VUIAnchor is created after it.
 */
#include "game/frame/layout/vui_anchor.h"

#include "engine/os/screen.h"
#include "engine/scene/fields.h"
#include "game/frame/util/device.h"

namespace lk {

LK_COMPONENT(VUIAnchor);
LK_COMPONENT(VUIAnchorFitNotchScreen);

namespace {

// The share of a long screen's excess by which controls move inward.
constexpr float kNotchShare = 0.7f;

}  // namespace

Vec2 VUIAnchor::Point() const {
    // Side's value is the index, so this order must match the enum's.
    static const std::array<Vec2, 9> kPoints{
        {{0, 0}, {0, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0.5f, 0.5f}}};
    const auto index = static_cast<size_t>(side);
    return index < kPoints.size() ? kPoints[index] : Vec2(0.5f);
}

void VUIAnchor::SetSide(Side value) {
    side = value;
    if (!EnumName(side).empty()) node->SetAnchors(Point(), Point());
    node->SetAnchoredPosition({});
}

void VUIAnchor::Describe(Fields& f) { f("side", side); }

void VUIAnchor::OnCreate() {
    SetSide(side);
    // The shift holds whichever of the two components was created first.
    if (const auto notch = node->Get<VUIAnchorFitNotchScreen>()) node->SetAnchoredPosition(notch->mOffset);
}

void VUIAnchorFitNotchScreen::Describe(Fields& f) { f("maxSafeAreaRatio", maxSafeAreaRatio); }

void VUIAnchorFitNotchScreen::Fit() {
    const int longAxis = Screen::Width() < Screen::Height() ? 1 : 0;
    // Gives 1 at anchor 0, -1 at 1 and 0 in the middle: an excess of 100 moves the edges by 70 and
    // -70, and the centre not at all.
    const float inward = 1 - 2 * node->Get<VUIAnchor>()->Point()[longAxis];
    Vec2 shift(0);
    shift[longAxis] = inward * GameUtil::GetNotchExcess(maxSafeAreaRatio) * kNotchShare;
    if (shift == Vec2(0)) return;
    mOffset = shift;
    node->SetAnchoredPosition(node->AnchoredPosition() + shift);
}

}  // namespace lk
