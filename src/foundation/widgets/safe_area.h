// Keeps content clear of the notches and round corners at both ends of a long screen.
#pragma once

#include "engine/render/camera.h"

namespace lk {

// Follows the usable area of the screen, and hands it on whenever it changes.
class SafeAreaFollower : public Component {
public:
    // A screen is long when its sides' ratio is above this.
    static constexpr float kLongScreen = 1.8277777f;

    static bool IsIphoneXSeries();
    // In the device's pixels. On a long screen 100 of them go at each end of its long side. The desktop reports no
    // unsafe parts of its own, so it starts from the whole screen.
    static Rect UsableArea(Vec2 screen, float longRatio = kLongScreen);

    // Off, that axis spans the whole screen.
    bool ConformX = true, ConformY = true;

    // The area applied last, in the device's pixels.
    Rect LastSafeArea;

    void Refresh();

    void Describe(Fields& f) override;
    void OnUpdate() override { Refresh(); }

protected:
    virtual float LongRatio() const { return kLongScreen; }
    virtual bool IsStale() const { return false; }
    // As fractions of the device's screen.
    virtual void ApplySafeArea(Vec2 min, Vec2 max) = 0;
};

// Anchors its node to the usable area.
class SafeAreaVUI : public SafeAreaFollower {
public:
    // The rectangle whose anchors are fitted: its own node's.
    Ref<Node> Panel;

    void OnCreate() override {
        Panel = node;
        Refresh();
    }

protected:
    void ApplySafeArea(Vec2 min, Vec2 max) override { Panel->SetAnchors(min, max); }
};

// The same for still longer screens only.
class SafeArea : public SafeAreaVUI {
public:
    static constexpr float kNotchScreen = 1.9f;
    static bool IsNotchScreen();

protected:
    float LongRatio() const override { return kNotchScreen; }
};

// Pins a node of the world to a corner, an edge or the centre of the usable area.
class GameViewAnchor : public SafeAreaFollower {
public:
    enum class GameViewAnchorPos { Top_Left, Top_Right, Top, Left, Right, Bottom, Bottom_Left, Bottom_Right, Center };

    // The main camera when empty.
    Ref<Camera> followCamera;
    GameViewAnchorPos anchorPostion = GameViewAnchorPos::Top_Left;

    void Describe(Fields& f) override;

protected:
    bool IsStale() const override { return anchorPostion != mLastAnchorPos || node->WorldScale() != mLastScale; }
    void ApplySafeArea(Vec2 min, Vec2 max) override;

private:
    GameViewAnchorPos mLastAnchorPos = GameViewAnchorPos::Top_Left;
    Vec3 mLastScale{0};
};

}  // namespace lk
