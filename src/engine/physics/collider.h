// Shapes that rays can hit. Nothing collides or falls: they serve only to find what is under a finger.
#pragma once

#include <glm/common.hpp>

#include "engine/render/mesh.h"
#include "engine/scene/fields.h"

namespace lk {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Node> node;
    Vec3 point;
    float distance = 0;
    // Only from a MeshCollider that is not convex.
    Vec2 uv;
    size_t triangleIndex = 0;
};

// An axis-aligned box in the world.
struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    // Grows to hold that point.
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

// Shapes are given in the node's own space.
class Collider : public Component {
public:
    // The active and enabled ones, in the order in which they became so.
    static const std::vector<Collider*>& All();

    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;

    Bounds WorldBounds() const;
    // A ray that starts inside does not hit.
    std::optional<RaycastHit> Raycast(const Ray& ray);

protected:
    virtual Bounds LocalBounds() const = 0;
    // Gives `distance`, in lengths of the ray's direction, and `uv`.
    virtual std::optional<RaycastHit> Intersect(const Ray& local) const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};

    void Describe(Fields& f) override;

protected:
    Bounds LocalBounds() const override { return {center - size / 2.0f, center + size / 2.0f}; }
    std::optional<RaycastHit> Intersect(const Ray& local) const override;
};

class SphereCollider : public Collider {
public:
    Vec3 center{0};
    float radius = 0.5f;

    void Describe(Fields& f) override;

protected:
    Bounds LocalBounds() const override { return {center - radius, center + radius}; }
    std::optional<RaycastHit> Intersect(const Ray& local) const override;
};

class MeshCollider : public Collider {
public:
    Asset<Mesh> mesh;
    bool convex = false;

    void Describe(Fields& f) override;

protected:
    Bounds LocalBounds() const override;
    std::optional<RaycastHit> Intersect(const Ray& local) const override;
};

}  // namespace lk
