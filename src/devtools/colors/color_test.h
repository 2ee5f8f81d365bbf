// Drives the colour-tuning scene: it dresses the shopkeeper from the picker, turns her under a drag, and hands the
// cloth that was chosen, or the material of the part that was tapped, to the ColorShaderController.
#pragma once

#include "engine/physics/collider.h"

namespace lk {

class MeshRenderer;
class Model;
class ScrollBaseLayer2;
class ScrollCategoryUtil;
class ScrollItemUtil2;

class ColorTest : public Component {
public:
    static constexpr const char* kScene = "ColorTest";

    // The part of the mesh under the last press that holds the triangle, or the place in its list of indices; its
    // material is tuned from now on. -1 when there is none.
    int GetSubMeshIndex(const RaycastHit& hit) { return GetSubMeshIndex(static_cast<int>(hit.triangleIndex) * 3); }
    int GetSubMeshIndex(int triangleIndex);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnStart() override { Start(OpenPicker()); }
    void OnUpdate() override;

private:
    void InitScroll();
    Routine OpenPicker();
    void OnCategoryCustomClick(Ref<ScrollCategoryUtil> cell);
    void OnItemCustomClick(Ref<ScrollItemUtil2> cell);
    Routine ChangeDressUp(std::string category, int usertag);
    // Its material is tuned from now on, with the panel's values.
    void Tune(Ref<Node> cloth);

    void Press();
    void Turn();
    void Release();

    // What a drag turns, and the marker of her place on it.
    Ref<Node> obj, sceneModel;
    Ref<Node> GameUI;

    Ref<Model> model;
    Ref<ScrollBaseLayer2> m_scroll;
    // While a finger holds her: what it came down on, where, and where it was a tick ago.
    std::optional<RaycastHit> curHit;
    Vec2 m_mousePressPosition{0}, mLastPosition{0};
    Ref<MeshRenderer> mPaintRenderer;
};

}  // namespace lk
