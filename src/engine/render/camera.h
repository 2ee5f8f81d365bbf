// A camera looks along its node's +z and fills the whole screen. Cameras are drawn in the order of their `depth`.
#pragma once

#include "engine/scene/fields.h"

namespace lk {

class Camera : public Component {
public:
    // The active camera with the least depth.
    static Ref<Camera> Main();
    // The active ones, in the order in which they are drawn.
    static std::vector<Ref<Camera>> All();

    bool orthographic = true;
    // Half of the view's height in world units, when orthographic.
    float size = 12;
    // The vertical angle in degrees, when not.
    float fieldOfView = 30;
    float nearClip = -100, farClip = 200;
    int depth = 0;
    LayerMask layers;
    // Without one it draws over what earlier cameras drew.
    std::optional<Color> background;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // The z of a screen point is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Ray ScreenRay(Vec2 screen) const;
    // From the world into the camera's own space, whatever its node's scale.
    Mat4 View() const;
    Mat4 ViewProjection() const;
    // Half of the view's height in world units, that far in front of the camera.
    float HalfHeightAt(float distance) const;

private:
    float NearDistance() const;
};

}  // namespace lk
