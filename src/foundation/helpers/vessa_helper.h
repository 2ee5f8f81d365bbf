// Helpers for nodes, plane geometry, numbers and colours. Angles are in degrees.
// The polygon's ring and the float's bits need no types here: a vector and std::bit_cast serve.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace lk {

class MeshCollider;
class Shader;
struct Bounds;

namespace VessaHelper {

// Searches see inactive nodes too, and answer nothing for an empty parent.

// Among the children.
Ref<Node> FindSceneNodeByName(Ref<Node> parent, std::string_view name);
// The children first, then each child's subtree in turn.
inline Ref<Node> FindSceneNodeByNameInAllChildren(Ref<Node> parent, std::string_view name) {
    return parent ? parent->FindDeep(name) : nullptr;
}
template <class T>
Ref<T> FindComponent(Ref<Node> parent, std::string_view name) {
    const Ref<Node> found = FindSceneNodeByNameInAllChildren(parent, name);
    return found ? found->Get<T>() : nullptr;
}

// From the resource store. These throw when it has no such blueprint.
Ref<Node> InstantiateBlueprint(std::string_view path, Ref<Node> parent = {});
Ref<Node> InstantiateBlueprint(std::string_view path, Vec3 position, Quat rotation, Ref<Node> parent);
inline Ref<Node> InstantiateDump(std::string_view path, Ref<Node> parent) { return InstantiateBlueprint(path, parent); }
// Resets the child's placement, and answers it.
Ref<Node> AddChild(Ref<Node> parent, Ref<Node> child, bool layerFollowParent);

// An unknown name sets the top bit.
LayerMask CalcLayer(const std::vector<std::string>& layerNames);
void SetAllRenderersLayer(Ref<Node> root, std::string_view layerName);
// On a material of each renderer's own, inactive ones included.
void SetShader(Ref<Node> root, const std::shared_ptr<Shader>& shader);
// Around the meshes and the places of the node and its active descendants.
Bounds CalcSceneNodeBoundsInWorld(Ref<Node> root);
// Replaces the mesh colliders of the subtree with one on the target.
Ref<MeshCollider> CombineMeshCollidersToTarget(Ref<Node> target);

// Positive when `to` lies anticlockwise of `from`. The second form looks down on x and z.
float CalcIncludedAngle(Vec2 from, Vec2 to);
float CalcIncludedAngle(Vec3 from, Vec3 to);

struct ClosestPoint {
    Vec2 point;
    float distance;
    // False when it is one of the ends, for want of a foot between them.
    bool isWithin;
};
ClosestPoint ClosestPointOnLine(Vec2 linePt1, Vec2 linePt2, Vec2 point);
// Zero on the line; the sign tells the side.
float IsPointOnLine(Vec2 p, Vec2 start, Vec2 end);
// Of the endless lines p1p2 and p3p4; not finite when they are parallel.
Vec2 CalcLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
bool IsPointInPoly(Vec2 test, std::span<const Vec2> polygon);
// Drops the points that span, with their neighbours, a parallelogram of less than that area. Throws without points.
std::vector<Vec2> OptimizePolygon(std::vector<Vec2> points, float optimization);

// With a rubber band beyond the limits, which stretches by at most `bufferFactor` of the range.
float Clamp(float value, float min, float max, float bufferFactor, float damping);
// Of whole degrees, to five decimal places.
float HighPerformanceSin(float angle);
inline float HighPerformanceCos(float angle) { return HighPerformanceSin(angle + 90); }
// Within 0.18 %.
float Sqrt(float number);
Color Hue2RGB(int hue, float alpha);
float RGB2Hue(Color color);

}  // namespace VessaHelper
}  // namespace lk
