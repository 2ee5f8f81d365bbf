// Queries against the active colliders.
#pragma once

#include <limits>

#include "engine/physics/collider.h"

namespace lk::Physics {

inline constexpr LayerMask kDefaultLayers{~(1u << static_cast<int>(Layer::IgnoreRaycast))};
inline constexpr float kAnyDistance = std::numeric_limits<float>::max();

// The nearest hit, and all hits from the nearest on.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = kDefaultLayers, float maxDistance = kAnyDistance);
std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers = kDefaultLayers, float maxDistance = kAnyDistance);

// The flat queries look along the world's z at the same colliders, and answer those with the least z first. A point is
// tested against the shape itself; a circle and an area against its bounds.
std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask layers = kDefaultLayers);
std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers = kDefaultLayers);
std::vector<Ref<Collider>> OverlapArea(Vec2 corner, Vec2 opposite, LayerMask layers = kDefaultLayers);

}  // namespace lk::Physics
