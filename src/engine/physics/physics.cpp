/*
 * Each query walks Collider::All() afresh and keeps nothing between calls, so its cost grows with
 * the number of active colliders. RaycastAll collects and sorts the hits, and Raycast takes the
 * first. The flat queries share Overlapping, which filters by layer and sorts, and pass in only
 * their own test.
 */
#include "engine/physics/physics.h"

#include "engine/core/stable_sort.h"

namespace lk::Physics {

namespace {

template <class Test>
std::vector<Ref<Collider>> Overlapping(LayerMask layers, Test overlaps) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : Collider::All()) {
        if (layers.Has(collider->node->layer) && overlaps(*collider, collider->WorldBounds()))
            found.emplace_back(collider);
    }
    // The key is the node's own z, so a collider's `center` does not change its place.
    StableSortBy(found, [](Ref<Collider> collider) { return collider->node->Position().z; });
    return found;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, layers, maxDistance);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Collider::All()) {
        if (!layers.Has(collider->node->layer)) continue;
        const std::optional<RaycastHit> hit = collider->Raycast(ray);
        if (hit && hit->distance <= maxDistance) hits.push_back(*hit);
    }
    StableSortBy(hits, &RaycastHit::distance);
    return hits;
}

std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask layers) {
    return Overlapping(layers, [&](Collider& collider, const Bounds& bounds) {
        // Since a ray that starts inside does not hit, this one starts a unit before the bounds:
        // at z 1 for bounds from 2 to 5.
        return collider.Raycast({{point, bounds.min.z - 1}, {0, 0, 1}}).has_value();
    });
}

std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return Overlapping(layers, [&](Collider&, const Bounds& bounds) {
        // Clamping finds the rectangle's nearest point, or the center itself when inside. From (5,
        // 0) to a box that ends at x = 1 it is 4, so a radius of 4 just counts.
        return glm::distance(center, glm::clamp(center, Vec2(bounds.min), Vec2(bounds.max))) <= radius;
    });
}

std::vector<Ref<Collider>> OverlapArea(Vec2 corner, Vec2 opposite, LayerMask layers) {
    const Rect area = Rect::Between(corner, opposite);
    return Overlapping(
        layers, [&](Collider&, const Bounds& bounds) { return area.Overlaps(Rect::Between(bounds.min, bounds.max)); });
}

}  // namespace lk::Physics
