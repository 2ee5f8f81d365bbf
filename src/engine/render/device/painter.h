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
    // Below one pixel a point, textures may lose detail to match.
    explicit Painter(Rect viewport, float pixelsPerPoint = 1);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Leaves the alpha of outlines at 0, for SmoothOutlines.
    bool marksOutlines = false;
    // Flat things are blended over what is there; without, they replace it, as opaque ones may.
    bool blends = true;

    // Fills the viewport.
    void Clear(Color color) const;
    // What the camera sees, over what is there; `list` is what it sees, when that has been listed already.
    void Paint(const Camera& camera);
    void Paint(const Camera& camera, const DrawList& list);
    void Paint(const DrawList& list);

    // Where the marked outlines may lie, in pixels of the framebuffer.
    std::span<const Rect> MarkedOutlines() const { return mMarkedOutlines; }
    int DrawCalls() const { return mDrawCalls; }
    int Triangles() const { return mTriangles; }

private:
    void Paint(const DrawList::Batch& batch, const Mat4& viewProjection);
    void Paint(const DrawList::Surface& surface, const Mat4& viewProjection);
    void Paint(const DrawList::Outline& outline, const Mat4& viewProjection);
    void Paint(DrawList::ClearDepth, const Mat4& viewProjection) const;
    void BindVertices(const DrawList::Model& model) const;
    void DrawIndexed(std::span<const std::uint32_t> indices);
    void Clip(const std::optional<Rect>& screenArea) const;
    // Notes where each of its triangles lies.
    void MarkOutline(const DrawList::Outline& outline);
    // Lets the device start on what it has been sent, unless it is still drawing the part before.
    void HandOver();

    // A software renderer draws nothing of a picture until it is handed over, and then draws it on every core while
    // this thread waits to send the rest; handed over in parts, the first are drawn while the next are sent. Each
    // part costs it a pass over the picture's tiles, and a graphics card a submission.
    static constexpr int kTrianglesAPart = 4000;

    Rect mViewport;
    float mPixelsPerPoint;
    Mat4 mView{1};
    // For vertices and indices that are used once.
    DeviceName mStream, mIndexStream;
    DeviceName mFlatLayout, mMeshLayout, mOutlineLayout;
    int mDrawCalls = 0, mTriangles = 0, mTrianglesHandedOver = 0;
    std::vector<Rect> mMarkedOutlines;
    // Of an outline's vertices, in pixels.
    std::vector<Vec2> mCorners;
};

}  // namespace lk
