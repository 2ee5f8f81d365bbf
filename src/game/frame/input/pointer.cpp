/*
 * Turns the pointer's place on the screen into world points, moves nodes to them, and maps points
 * between the restaurant's camera and the interface's. No state is kept here: each call reads the
 * pointer or the cameras afresh, so a dragged node moves only as often as FollowTouch is called. A
 * drag starts with a short tween towards the pointer, and the first FollowTouch ends that tween
 * and sets the position outright.
 */
#include "game/frame/input/pointer.h"

#include "engine/input/input.h"
#include "engine/os/screen.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/restaurant/simulation/actors/player_manager.h"

namespace lk::GameUtil {

namespace {

constexpr float kPickUpSeconds = 0.1f;

Ref<Camera> OrMain(Ref<Camera> camera) { return camera ? camera : Camera::Main(); }

}  // namespace

Vec2 GetTouchScreenPosition() { return Input::PointerPosition(); }

Vec2 GetViewTouchWorldPos(Ref<Camera> camera) {
    camera = OrMain(camera);
    return camera ? Vec2(camera->ScreenToWorld({GetTouchScreenPosition(), 0})) : Vec2();
}

Vec3 GetTouchWorldPosition(Ref<Camera> camera) {
    camera = OrMain(camera);
    const Ref<Node> plane = FindSceneNode(SceneRoots::kGameUI);
    // A missing camera, a missing interface root and a pointer that misses the plane all give the
    // same zero vector.
    const auto local = camera && plane ? ScreenToLocal(*plane, GetTouchScreenPosition(), *camera) : std::nullopt;
    return local ? plane->ToWorld({*local, 0}) : Vec3();
}

Vec2 FollowTouch(Ref<Node> node, Ref<Camera> camera) {
    if (!node || !OrMain(camera)) return {};
    const Vec2 point = GetViewTouchWorldPos(camera);
    // A tween still running, such as the one that picks the node up, would write its own position
    // over this one.
    Tweens::Kill(node);
    node->SetPosition({point, 0});
    return point;
}

void CommonTouchBeginAction(Ref<Node> node, bool playSound) {
    if (!node) return;
    StopSuspendAnim(node);
    Tweens::Kill(node);
    // The target is read once, at the start, so the tween does not chase a pointer that moves on.
    Tweens::Move(node, {GetViewTouchWorldPos(), 0}, kPickUpSeconds);
    if (playSound) Common::PlaySoundEffect("Common:008");
}

Vec3 Vector3DToUI(Vec3 worldPos) {
    // Needs the player manager and both of its cameras to exist, since none of them is checked.
    const Ref<PlayerManager> scene = PlayerManager::Instance;
    return scene->UICamera->ScreenToWorld(scene->MainCamera->WorldToScreen(worldPos));
}

bool IsInView(Vec3 worldPos) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 point = camera->WorldToScreen(worldPos);
    // The clamp leaves a point unchanged only within the screen, edges included: on a screen 1080
    // wide, x = 1080 is in view and 1081 is not.
    return point.z > 0 && Vec2(point) == glm::clamp(Vec2(point), Vec2(0), Screen::Size());
}

bool ContainsPoint(const Collider& collider, Vec3 point) {
    const Bounds box = collider.WorldBounds();
    return point.x > box.min.x && point.x < box.max.x && point.y > box.min.y && point.y < box.max.y;
}

}  // namespace lk::GameUtil
