#include "foundation/widgets/vui_tools.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "foundation/helpers/vessa_helper.h"
#include "foundation/settings/setting_asset.h"

namespace lk::VUITools {

namespace {

Ref<Canvas> sRoot;

Ref<Camera> CreateCamera(Ref<Node> root) {
    const Ref<Camera> camera = Node::Create("UI Camra", root)->Add<Camera>();
    camera->node->SetLocalPosition({0, 0, -100});
    camera->layers = LayerMask::Only(Layer::UI);
    camera->depth = GameConfigPath::UICAMERADEPTH;
    camera->size = 5;
    camera->nearClip = 0.1f;
    camera->farClip = 500;
    return camera;
}

}  // namespace

void SetUI(Ref<Node> root) {
    if (!root) {
        Log::Warning("警告！ UI Root没找到！！！ 将会自动创建");
        root = VessaHelper::InstantiateBlueprint(GameConfigPath::UIROOT);
    }
    Ref<Camera> camera = root->GetInChildren<Camera>(Search::All);
    if (!camera) camera = CreateCamera(root);
    // A canvas follows its camera, so the camera cannot stay below it.
    camera->node->SetParent({});
    camera->node->KeepAcrossScenes();
    sRoot = root->Get<Canvas>();
    if (!sRoot) {
        // Scaled with the screen, halfway between keeping its width and its height. Its units are those of the
        // sprites' pixels, a hundred to a world unit.
        sRoot = root->Add<Canvas>();
        sRoot->match = 0.5f;
    }
    sRoot->world = false;
    sRoot->camera = camera;
    root->KeepAcrossScenes();
}

Ref<Camera> UICamera() { return sRoot ? sRoot->camera : nullptr; }

Ref<Canvas> UIRoot() { return sRoot; }

Ref<Image> AddSprite(Ref<Node> go, Asset<Sprite> sprite, int /*depth*/) {
    const Ref<Image> image = go->Add<Image>();
    if (sprite) go->name = sprite->name;
    image->sprite = std::move(sprite);
    image->SetNativeSize();
    return image;
}

Ref<Node> AddButton(Ref<Node> parent, Asset<Sprite> sprite, Action onClick) {
    const Ref<Node> button = AddSprite(Node::Create("", parent), std::move(sprite))->node;
    button->Add<Button>()->onClick.Add(onClick);
    return button;
}

}  // namespace lk::VUITools
