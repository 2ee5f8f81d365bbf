// Carries out draw lists on the bound framebuffer.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace lk {

class Camera;
class Program;

class Painter {
public:
    // `viewport` is the area of the framebuffer that stands for the whole screen, in pixels from its lower left.
    explicit Painter(Rect viewport);

    // Fills the viewport.
    void Clear(Color color) const;
    // What the camera sees, over what is there.
    void Paint(const Camera& camera);
    void Paint(const DrawList& list);

    int DrawCalls() const { return mDrawCalls; }
    int Triangles() const { return mTriangles; }

private:
    void Paint(const DrawList::Batch& batch, const Mat4& viewProjection);
    void Paint(const DrawList::Model& model, const Mat4& viewProjection);
    void Paint(DrawList::ClearDepth, const Mat4& viewProjection) const;
    void BindVertices(const DrawList::Model& model) const;
    void DrawPart(const Mesh::Part& part);
    void Clip(const std::optional<Rect>& screenArea) const;

    Rect mViewport;
    Mat4 mView{1};
    // For vertices that are used once.
    DeviceName mStream;
    DeviceName mFlatLayout, mMeshLayout;
    int mDrawCalls = 0, mTriangles = 0;
};

}  // namespace lk
