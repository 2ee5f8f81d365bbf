/*
 * Lets a material of the dressed model be chosen for tuning by picking a cloth, picking the skin
 * category or tapping the model. The picker's callbacks end in Tune, which hands the cloth and its
 * material to the ColorShaderController. A tap goes through Press and Release to GetSubMeshIndex,
 * which hands over the material of one part only. The pointer methods share curHit: Press sets it,
 * Turn and Release run only while it holds a hit, and Release empties it.
 */
#include "devtools/colors/color_test.h"

#include "devtools/colors/color_shader_controller.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/event_system.h"
#include "game/dressup/model.h"
#include "game/dressup/picker/scroll_base_layer2.h"
#include "game/dressup/picker/scroll_category_util.h"
#include "game/dressup/picker/scroll_item_util2.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/input/drag_manager.h"
#include "game/frame/page/p_base.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/scene_objects.h"
#include "platform/bridge/qv_native.h"

namespace lk {

LK_COMPONENT(ColorTest);

using namespace DressCategory;

namespace {

const ScrollBaseLayer2::Keys kCategories{kLongHair, kHair, kShoes, kSkin, kDress};

// The mesh as it is seen now, in its node's space.
Asset<Mesh> PosedMesh(Ref<MeshRenderer> renderer) {
    const Ref<SkinnedMeshRenderer> skinned = renderer.As<SkinnedMeshRenderer>();
    const std::span<const MeshVertex> posed = skinned ? skinned->PosedVertices() : std::span<const MeshVertex>();
    // Renderers that are not skinned, and skinned ones without posed vertices, give their own mesh
    // uncopied.
    if (posed.empty()) return renderer->mesh;

    const auto mesh = std::make_shared<Mesh>();
    mesh->indices = renderer->mesh->indices;
    // Vertices keep their order, so the copied indices still fit and a triangle hit here has the
    // same number in the renderer's own mesh. The parts are not copied; GetSubMeshIndex reads them
    // from that mesh.
    for (const MeshVertex& vertex : posed) mesh->vertices.push_back({renderer->node->ToLocal(vertex.position)});
    return mesh;
}

}  // namespace

void ColorTest::Describe(Fields& f) {
    f("obj", obj);
    f("sceneModel", sceneModel);
    f("GameUI", GameUI);
}

void ColorTest::OnCreate() {
    PBase::HostObject()->GetOrAdd<Ondrel::DragManager>();
    InitScroll();
    model = GameUtil::CreateShopkeeper(sceneModel, Model::ModelDefaultState::Dressed, true);
}

void ColorTest::InitScroll() {
    PrefStoreEx::SetInt(ScrollBaseLayer2::kCheatKey, 1);
    const Ref<Node> picker = GameUtil::InstantiateDump(ScrollBaseLayer2::kBlueprint, GameUI);
    if (!picker) return;
    m_scroll = picker->Get<ScrollBaseLayer2>();
    m_scroll->JudgeHasNew(kCategories);
    m_scroll->InitCategoryIcons(static_cast<int>(kCategories.size()), kCategories);
    m_scroll->OnItemCustomClick = {this, &ColorTest::OnItemCustomClick};
    m_scroll->OnItemCategoryCallback = {this, &ColorTest::OnCategoryCustomClick};
}

Routine ColorTest::OpenPicker() {
    co_await Seconds(2);
    co_await Seconds(m_scroll->PlayCategoryScrollRectDemoAction(m_scroll->Show()));
    m_scroll->ClickedCategoryByKey(kLongHair);
}

void ColorTest::OnCategoryCustomClick(Ref<ScrollCategoryUtil> cell) {
    // Only the skin is tuned from its category alone. The other categories wait for an item, and
    // ChangeDressUp in turn leaves the skin out.
    if (cell->m_data.categoryKey != kSkin) return;
    ColorShaderController::Clear();
    ColorShaderController::GetInstance()->itemKey = kSkin;
    Tune(model->pr_Body);
}

void ColorTest::OnItemCustomClick(Ref<ScrollItemUtil2> cell) {
    Start(ChangeDressUp(cell->m_data.category, cell->m_data.index));
}

// The category is taken by value because the coroutine still uses it after NextFrame, when the
// cell that it came from may show something else.
Routine ColorTest::ChangeDressUp(std::string category, int usertag) {
    if (category == kSkin || !QVNative::CanClick("ItemIconP001", 0.5f)) co_return;
    const std::string itemKey = DressKey(category, usertag);
    ColorShaderController::Clear();
    ColorShaderController::GetInstance()->itemKey = itemKey;
    // Tag 0 goes straight to model 0, without a lookup in the item table.
    model->LoadDress(category, usertag == 0 ? 0 : ScrollItemsConfigByte::At(itemKey).ModelNumber());
    co_await NextFrame();
    if (const Ref<Node> cloth = model->GetDressObjByCategory(category)) Tune(cloth);
}

void ColorTest::Tune(Ref<Node> cloth) {
    const Ref<MeshRenderer> renderer = cloth->GetInChildren<MeshRenderer>();
    // A material whose name ends in "a" is that of the accessories.
    const bool skipsFirst = !renderer.As<SkinnedMeshRenderer>() && renderer->materials.size() > 1 &&
                            renderer->materials[0]->name.ends_with("a");
    const Asset<Material> material = renderer->OwnMaterial(skipsFirst ? 1 : 0);

    // The panel keeps its values, which go into this material from the next tick on.
    const Ref<ColorShaderController> controller = ColorShaderController::GetInstance();
    // SwitchShader is not forced below and would do nothing for the type applied last, so that
    // type is reset first. Otherwise a second cloth, tuned with the same type, would be passed
    // over.
    controller->ResetShaderType();
    controller->Add(material);
    controller->hair = cloth;
    controller->SwitchShader(ColorShaderType::LinearGradientHSL, material, false);
}

void ColorTest::OnUpdate() {
    if (Input::TouchCount() > 1) return;
    if (Input::PointerWentDown()) Press();
    // Without a hit, a press beside the model neither turns it nor counts as a tap.
    if (!curHit) return;
    Input::IsPointerHeld() ? Turn() : Release();
}

void ColorTest::Press() {
    // The colliders get a new mesh at each press, since the pose may have changed since the last
    // one.
    for (const Ref<MeshRenderer> part : model->node->GetAllInChildren<MeshRenderer>())
        part->node->GetOrAdd<MeshCollider>()->mesh = PosedMesh(part);
    m_mousePressPosition = mLastPosition = Input::PointerPosition();
    curHit = Physics::Raycast(Camera::Main()->ScreenRay(m_mousePressPosition));
    if (curHit) mPaintRenderer = curHit->node->Get<MeshRenderer>();
}

void ColorTest::Turn() {
    // The exchange stores the new position and gives back the old one: from x 100 to 110, moved is
    // 10 and the model turns by -10 about the y axis.
    const float moved = Input::PointerPosition().x - std::exchange(mLastPosition, Input::PointerPosition()).x;
    obj->SetLocalRotation(Euler(0, -moved, 0) * obj->LocalRotation());
}

void ColorTest::Release() {
    const RaycastHit hit = *std::exchange(curHit, std::nullopt);
    // Measured from where the press began, not from the last tick, so a slow drag made of tiny
    // steps is still no tap.
    const bool isTap = glm::distance(Input::PointerPosition(), m_mousePressPosition) < EventSystem::kDragThreshold;
    if (isTap) GetSubMeshIndex(hit);
}

// Parts are ranges in the list of indices. With parts of 300 and 150 indices, triangle 110 starts
// at index 330, which lies in 300 to 449, so the result is 1. The same number picks the renderer's
// material.
int ColorTest::GetSubMeshIndex(int triangleIndex) {
    if (!mPaintRenderer || triangleIndex < 0) return -1;
    const auto index = static_cast<std::uint32_t>(triangleIndex);
    for (int number = 0; const Mesh::Part& part : mPaintRenderer->mesh->parts) {
        if (index >= part.firstIndex && index < part.firstIndex + part.indexCount) {
            ColorShaderController::GetInstance()->Add(mPaintRenderer->OwnMaterial(number));
            return number;
        }
        ++number;
    }
    return -1;
}

}  // namespace lk
