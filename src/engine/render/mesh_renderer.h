// Shows a rigid mesh at its node.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/object_renderer.h"

namespace lk {

class MeshRenderer : public ObjectRenderer {
public:
    Asset<Mesh> mesh;

    void Describe(Fields& f) override;
    // The parts for which the template names no material take the mesh's own.
    void OnCreate() override;
    void Draw(DrawList& list, const Camera& camera) override;
    bool IsOpaque() const override;
};

}  // namespace lk
