/*
 * Keeps the list of enabled cameras and converts between world, view and screen. OnEnable and
 * OnDisable maintain gActive, from which All makes a copy sorted by depth. WorldToScreen and
 * ScreenToWorld undo one another, both scaling by HalfHeightAt, and ScreenRay is built on the
 * latter.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/stable_sort.h"
#include "engine/os/screen.h"

namespace lk {

LK_COMPONENT(Camera);

namespace {

std::vector<Ref<Camera>> gActive;

}  // namespace

Ref<Camera> Camera::Main() {
    const std::vector<Ref<Camera>> all = All();
    return all.empty() ? nullptr : all.front();
}

std::vector<Ref<Camera>> Camera::All() {
    // Null references go first, since the sort reads `depth` through each one left.
    std::erase(gActive, nullptr);
    std::vector<Ref<Camera>> all = gActive;
    StableSortBy(all, [](Ref<Camera> camera) { return camera->depth; });
    return all;
}

void Camera::Describe(Fields& f) {
    f("orthographic", orthographic);
    f("size", size);
    f("fieldOfView", fieldOfView);
    f("nearClip", nearClip);
    f("farClip", farClip);
    f("depth", depth);
    f("layers", layers);
    f("background", background);
}

void Camera::OnEnable() { gActive.emplace_back(this); }

void Camera::OnDisable() { std::erase(gActive, Ref(this)); }

float Camera::NearDistance() const {
    // A perspective projection needs its near plane in front of the eye, whereas `nearClip` may be
    // negative, as its default is.
    constexpr float kNearestInPerspective = 0.1f;
    return orthographic ? nearClip : std::max(nearClip, kNearestInPerspective);
}

float Camera::HalfHeightAt(float distance) const {
    return orthographic ? size : distance * std::tan(glm::radians(fieldOfView) / 2);
}

// glm::translate multiplies on the right, so a point is first moved by the camera's position and
// then turned.
Mat4 Camera::View() const { return glm::translate(glm::mat4_cast(glm::inverse(node->Rotation())), -node->Position()); }

Mat4 Camera::ViewProjection() const {
    const float aspect = Screen::Aspect();
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, NearDistance(), farClip)
                                : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, NearDistance(), farClip);
    return projection * View();
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    const Vec3 seen = glm::inverse(node->Rotation()) * (world - node->Position());
    const Vec2 middle = Screen::Size() / 2.0f;
    // The factor is pixels per world unit, the same across and up: a `size` of 12 on a screen 1200
    // high gives 600 / 12 = 50.
    return {middle + Vec2(seen) * (middle.y / HalfHeightAt(seen.z)), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const Vec2 middle = Screen::Size() / 2.0f;
    const Vec3 seen((Vec2(screen) - middle) * (HalfHeightAt(screen.z) / middle.y), screen.z);
    return node->Position() + node->Rotation() * seen;
}

Ray Camera::ScreenRay(Vec2 screen) const {
    // Distances along the ray count from the near plane, not from the node.
    const Vec3 origin = ScreenToWorld({screen, NearDistance()});
    return {origin, orthographic ? node->Forward() : Normalized(ScreenToWorld({screen, farClip}) - origin)};
}

}  // namespace lk
