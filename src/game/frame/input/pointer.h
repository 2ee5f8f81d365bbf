// Where the pointer and the world's points lie in each other's spaces. An empty camera means the main one.
#pragma once

#include "engine/render/camera.h"

namespace lk {

class Collider;

namespace GameUtil {

Vec2 GetTouchScreenPosition();
// Zero without a camera.
Vec2 GetViewTouchWorldPos(Ref<Camera> camera = {});
// On the plane of the page's interface; zero when the pointer misses it.
Vec3 GetTouchWorldPosition(Ref<Camera> camera = {});
// Puts the node under the pointer, and answers where that is.
Vec2 FollowTouch(Ref<Node> node, Ref<Camera> camera = {});
// Picks a node up, and carries it.
void CommonTouchBeginAction(Ref<Node> node, bool playSound = true);
inline void CommonTouchMoveAction(Ref<Node> node) { FollowTouch(node); }

// The point of the interface's world that covers a point of the restaurant.
Vec3 Vector3DToUI(Vec3 worldPos);
bool IsInView(Vec3 worldPos);
// Strictly inside its bounds in x and y.
bool ContainsPoint(const Collider& collider, Vec3 point);

}  // namespace GameUtil
}  // namespace lk
