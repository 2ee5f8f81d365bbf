// A canvas draws the graphics below it, in the order of the hierarchy.
//
// A root canvas places, sizes and scales its node to fill an orthographic camera's view, unless it is `world`: then
// it stays where it is put, like a bubble over a guest. A canvas inside another gives its subtree a sorting of its own.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/canvas_state.h"

namespace lk {

class Canvas final : public Drawable {
public:
    // Roots only. Without a camera it uses the last one that sees the layer UI, or in the world its node's layer.
    Ref<Camera> camera;
    bool world = false;
    Vec2 referenceSize{1080, 2400};
    // 0 keeps the reference width, 1 the reference height.
    float match = 1;
    // World units in front of the camera.
    float planeDistance = 10;
    // Nearer meshes hide it.
    bool depthTest = false;

    bool overrideSorting = true;
    // Off, the pointer passes through everything that this canvas draws.
    bool takesPointer = true;

    // The active ones.
    static const std::vector<Canvas*>& All();

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(DrawList& list, const Camera& through) override;
    bool IsSeenBy(const Camera& other) const override;

    const Canvas& Root() const;
    // The camera through which it is seen; empty when there is none.
    Ref<Camera> ViewCamera() const;
    // False when the canvas above draws it in passing.
    bool DrawsItself() const;
    // Whether the canvas that draws the node's parent goes on into the node.
    static bool Continues(const Node& child);
    // What its node inherits.
    CanvasState StateAbove(const Camera& through) const;
    // Applies a change of `match` or `camera` at once, and not at the end of the tick.
    void Fit();

private:
    const Canvas* Above() const;
    Sorting EffectiveSorting() const;
};

// The camera of the canvas that the node is on; empty when it is on none.
Ref<Camera> CameraOf(const Node& node);
// The box around an area of the node's own space, in screen points.
Rect ScreenRect(const Node& node, const Rect& area, const Camera& camera);
// Where a screen point falls in the node's own space; none when the node is seen edge-on or scaled to nothing.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screenPoint, const Camera& camera);

}  // namespace lk
