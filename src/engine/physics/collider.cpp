/*
 * Keeps the list of enabled colliders and answers rays against them. Raycast takes a world ray
 * into the node's local space, lets the shape's own Intersect find a distance there, and turns
 * that into a world point. Each Intersect must therefore measure in multiples of the local
 * direction's length, which is seldom 1.
 */
#include "engine/physics/collider.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

namespace lk {

LK_COMPONENT(BoxCollider);
LK_COMPONENT(SphereCollider);
LK_COMPONENT(MeshCollider);

namespace {

// Holds plain pointers without owning them, in the order of enabling.
std::vector<Collider*> gActive;

}  // namespace

const std::vector<Collider*>& Collider::All() { return gActive; }

// Erasing an absent pointer does nothing, so this is harmless after OnDisable and leaves nothing
// dangling without it.
Collider::~Collider() { std::erase(gActive, this); }

void Collider::OnEnable() { gActive.push_back(this); }

void Collider::OnDisable() { std::erase(gActive, this); }

Bounds Collider::WorldBounds() const {
    const Bounds local = LocalBounds();
    Bounds world{node->ToWorld(local.min), node->ToWorld(local.min)};
    for (int corner = 1; corner < 8; ++corner) {
        // Each bit picks the maximum on one axis: corner 5 takes x and z from the maximum and y
        // from the minimum. All eight are needed, since a rotation can make any of them the
        // outermost.
        world.Include(node->ToWorld(glm::mix(local.min, local.max, glm::bvec3(corner & 1, corner & 2, corner & 4))));
    }
    return world;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray) {
    // A node scaled to zero on an axis has no inverse matrix.
    if (glm::determinant(node->WorldMatrix()) == 0) return std::nullopt;
    const Ray world{ray.origin, Normalized(ray.direction)};
    const Mat4 toLocal = glm::inverse(node->WorldMatrix());
    // The local direction is deliberately not normalised, so distances stay in world units: at
    // scale 2, a point 10 away is 5 away locally, along a direction of length 0.5.
    std::optional<RaycastHit> hit = Intersect({toLocal * Vec4(world.origin, 1), toLocal * Vec4(world.direction, 0)});
    // Written as a negation so that NaN is refused too.
    if (!hit || !(hit->distance >= 0)) return std::nullopt;
    hit->collider = this;
    hit->node = node;
    hit->point = world.At(hit->distance);
    return hit;
}

void BoxCollider::Describe(Fields& f) {
    f("center", center);
    f("size", size);
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& local) const {
    const Vec3 origin = local.origin - center, half = glm::abs(size) / 2.0f;
    float enter = std::numeric_limits<float>::lowest(), leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces would divide by zero; it either misses outright or leaves
        // the interval as it is.
        if (local.direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // With half 1, origin -5 and direction 0.5, middle is 10 and reach 2, so this axis is
        // crossed from 8 to 12.
        const float middle = -origin[axis] / local.direction[axis],
                    reach = half[axis] / std::abs(local.direction[axis]);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    if (enter > leave) return std::nullopt;
    // Negative when the ray starts inside, which Raycast then treats as a miss.
    return RaycastHit{.distance = enter};
}

void SphereCollider::Describe(Fields& f) {
    f("center", center);
    f("radius", radius);
}

std::optional<RaycastHit> SphereCollider::Intersect(const Ray& local) const {
    const float lengthSquared = glm::dot(local.direction, local.direction);
    const float nearest = glm::dot(center - local.origin, local.direction) / lengthSquared;
    const Vec3 miss = local.At(nearest) - center;
    const float halfChordSquared = radius * radius - glm::dot(miss, miss);
    if (halfChordSquared < 0) return std::nullopt;
    // Dividing by the squared length turns the half chord into the same measure as nearest.
    return RaycastHit{.distance = nearest - std::sqrt(halfChordSquared / lengthSquared)};
}

void MeshCollider::Describe(Fields& f) {
    f("mesh", mesh);
    f("convex", convex);
}

Bounds MeshCollider::LocalBounds() const {
    if (!mesh || mesh->vertices.empty()) return {};
    Bounds bounds{mesh->vertices[0].position, mesh->vertices[0].position};
    for (const MeshVertex& vertex : mesh->vertices) bounds.Include(vertex.position);
    return bounds;
}

std::optional<RaycastHit> MeshCollider::Intersect(const Ray& local) const {
    const float length = glm::length(local.direction);
    std::optional<RaycastHit> nearest;
    // A missing mesh gives no hit, and leftover indices short of a triangle are ignored.
    for (size_t i = 0; mesh && i + 2 < mesh->indices.size(); i += 3) {
        const auto corner = [&](size_t k) -> const MeshVertex& { return mesh->vertices[mesh->indices[i + k]]; };
        const MeshVertex &a = corner(0), &b = corner(1), &c = corner(2);
        Vec2 shares;
        float distance = 0;
        if (!glm::intersectRayTriangle(local.origin, local.direction / length, a.position, b.position, c.position,
                                       shares, distance))
            continue;
        // The test ran with a unit direction, so its local distance is brought back to Raycast's
        // measure.
        distance /= length;
        // Triangles behind the origin must go here, or they would hide a hit in front; on a tie
        // the earlier one stays.
        if (distance < 0 || (nearest && nearest->distance <= distance)) continue;
        const Vec2 uv = a.uv + (b.uv - a.uv) * shares.x + (c.uv - a.uv) * shares.y;
        nearest = RaycastHit{.distance = distance, .uv = convex ? Vec2(0) : uv, .triangleIndex = convex ? 0 : i / 3};
    }
    return nearest;
}

}  // namespace lk
