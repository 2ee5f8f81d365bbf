// Pins its node to one of nine points of the parent. The banner moves the pinned nodes of its edge out of its way.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class VUIAnchor : public Component {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    Side side = Side::Center;

    // As fractions of the parent's rectangle.
    Vec2 Point() const;
    // Also puts the node right on that point.
    void SetSide(Side value);

    void Describe(Fields& f) override;
    void OnCreate() override;
};

// Beside a VUIAnchor: pushes the node inward on very long screens, which have a notch.
class VUIAnchorFitNotchScreen : public Component {
public:
    // The longest screen, as long side over short side, that needs no shift.
    float maxSafeAreaRatio = 2;
    // The shift that was applied.
    Vec2 mOffset{0};

    void Fit();

    void Describe(Fields& f) override;
    void OnCreate() override { Fit(); }
};

}  // namespace lk
