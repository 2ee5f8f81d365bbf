/*
 * Works out where a node appears on the screen and whether a tap on its middle would reach it.
 * Inspect tries to read a node as a collider, then as part of a canvas, then as a sprite or mesh,
 * and the first reading that applies decides. Each reading finds a camera and turns the node's
 * area into a rectangle in screen points. TakesTaps is the cheaper question for sifting many
 * nodes, as it looks only at components.
 */
#include "playtest/screen_objects.h"

#include "engine/os/screen.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "game/frame/popups/popup_window_base.h"

namespace lk::playtest {

namespace {

Ref<Camera> CameraThatSees(const Node& node) {
    for (const Ref<Camera> camera : Camera::All()) {
        if (camera->layers.Has(node.layer)) return camera;
    }
    return {};
}

// The box on the screen around a box in the space that `toWorld` leads out of.
Rect Project(const Bounds& box, const Mat4& toWorld, const Camera& camera) {
    // Starts inside out, so that the first corner replaces both values.
    Vec2 min(Physics::kAnyDistance), max(-Physics::kAnyDistance);
    // All eight corners are needed, since in a turned or perspective view each of them may be the
    // outermost.
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose between min and max on x, y and z: 5 is binary 101,
        // which takes the greatest x, the least y and the greatest z.
        const Vec3 point = glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4));
        const Vec2 onScreen(camera.WorldToScreen(Vec3(toWorld * Vec4(point, 1))));
        min = glm::min(min, onScreen);
        max = glm::max(max, onScreen);
    }
    return Rect::Between(min, max);
}

Bounds BoundsOf(const Mesh& mesh) {
    Bounds box{Vec3(Physics::kAnyDistance), Vec3(-Physics::kAnyDistance)};
    for (const MeshVertex& vertex : mesh.vertices)
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    return box;
}

bool HearsPointer(const Node& node) {
    return std::ranges::any_of(node.ComponentsView(), [](Component* component) {
        return component->IsEnabled() && dynamic_cast<PointerHandler*>(component);
    });
}

// A popup's buttons do not answer while it opens or closes.
bool IsInMovingPopup(const Node& node) {
    const Ref<PopupWindowBase> popup = node.GetInParents<PopupWindowBase>();
    return popup && popup->State() != WindowState::ShowComplete;
}

std::optional<ScreenObject> InspectOnCanvas(Ref<Node> node) {
    const Ref<Graphic> graphic = node->Get<Graphic>();
    const bool isDrawn = graphic && graphic->IsEnabled();
    // A node that draws nothing still counts when it hears the pointer, as an invisible touch area
    // does. With neither there is no camera, and so no object.
    const Ref<Camera> camera = isDrawn || HearsPointer(*node) ? CameraOf(*node) : nullptr;
    if (!camera) return std::nullopt;

    const bool hasOwnArea = node->Size().x > 0 && node->Size().y > 0;
    // A graphic on a node without width or height is measured by the area it draws; otherwise the
    // node's own rectangle counts.
    const Rect rect = ScreenRect(*node, isDrawn && !hasOwnArea ? graphic->Area() : node->LocalRect(), *camera);
    const Ref<Label> label = graphic.As<Label>();
    return ScreenObject{node, rect, label ? label->PlainText() : "",
                        !IsInMovingPopup(*node) && EventSystem::TapReaches(node, rect.Center())};
}

std::optional<ScreenObject> InspectCollider(Ref<Node> node) {
    const Ref<Collider> collider = node->Get<Collider>();
    const Ref<Camera> camera = Camera::Main();
    if (!collider || !collider->IsEnabled() || !camera) return std::nullopt;

    // The bounds are in world space already, hence the identity matrix.
    const Rect rect = Project(collider->WorldBounds(), Mat4(1), *camera);
    // The ray goes through the middle of the rectangle, where TapOn taps. It has to hit this very
    // node, and nothing of the interface may be hit at that point.
    const auto hit = Physics::Raycast(camera->ScreenRay(rect.Center()));
    const bool covered = EventSystem::HitTest(rect.Center()) || Scenes::HeldFor();
    return ScreenObject{node, rect, "", hit && hit->node == node && !covered};
}

std::optional<ScreenObject> InspectRenderer(Ref<Node> node) {
    std::optional<Bounds> box;
    if (const auto flat = node->Get<SpriteRenderer>(); flat && flat->IsEnabled() && flat->sprite) {
        // The pivot is a fraction of the size: a sprite of 2 by 4 with its pivot at (0.5, 0)
        // reaches from -1 to 1 in x and from 0 to 4 in y.
        const Vec2 size = flat->sprite->WorldSize(), corner = -size * flat->sprite->pivot;
        box = {Vec3(corner, 0), Vec3(corner + size, 0)};
    } else if (const auto solid = node->Get<MeshRenderer>(); solid && solid->IsEnabled() && solid->mesh) {
        box = BoundsOf(*solid->mesh);
    }
    const Ref<Camera> camera = box ? CameraThatSees(*node) : nullptr;
    if (!camera) return std::nullopt;
    return ScreenObject{node, Project(*box, node->WorldMatrix(), *camera)};
}

}  // namespace

// A collider counts even when it is disabled, so a yes here is only a candidate; Inspect looks
// closer.
bool TakesTaps(const Node& node) { return HearsPointer(node) || node.Get<Collider>(); }

std::optional<ScreenObject> Inspect(Ref<Node> node) {
    if (!node || !node->IsActive()) return std::nullopt;
    // The order matters for a node that has several: one with both a collider and a mesh must be
    // read as a collider, because the reading as a mesh does not work out whether it can be
    // tapped.
    for (const auto inspect : {InspectCollider, InspectOnCanvas, InspectRenderer}) {
        const auto object = inspect(node);
        if (!object) continue;
        const bool isOnScreen = object->rect.width > 0 && object->rect.Overlaps(Rect::Between({0, 0}, Screen::Size()));
        // The first reading is final: when its rectangle is empty or off the screen, the others
        // are not tried.
        return isOnScreen ? object : std::nullopt;
    }
    return std::nullopt;
}

std::vector<ScreenObject> ScreenObjects() {
    std::vector<ScreenObject> objects;
    for (const Ref<Node> root : Scenes::Roots()) {
        root->Visit(Search::Active, [&](Node& node) {
            if (auto object = Inspect(&node)) objects.push_back(std::move(*object));
        });
    }
    return objects;
}

}  // namespace lk::playtest
