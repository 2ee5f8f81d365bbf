// Finding, making, placing and sorting nodes. An empty node is ignored, and what cannot be found or loaded is empty.
#pragma once

#include "assets/resources_manager.h"
#include "engine/scene/blueprint.h"
#include "foundation/helpers/vessa_helper.h"

namespace lk {

class Canvas;

// The roots that every page's scene has.
namespace SceneRoots {
inline constexpr std::string_view kGameUI = "GameUI";
inline constexpr std::string_view kPopupUI = "PopupUI";
// Above the game's popups: the modules' panels and the network tips.
inline constexpr std::string_view kSystemPopupUI = "PopupUI_S";
inline constexpr std::string_view kEventSystem = "EventSystem";
}  // namespace SceneRoots

namespace GameUtil {

// A descendant, active or not; without a parent, any active node.
Ref<Node> FindSceneNode(std::string_view name, Ref<Node> parent = {});
inline Ref<Node> FindSceneNodeByName(Ref<Node> parent, std::string_view name) { return FindSceneNode(name, parent); }
Ref<Node> Show(std::string_view name, Ref<Node> parent = {});
Ref<Node> Hide(std::string_view name, Ref<Node> parent = {});

// The copy sits unturned at its parent's origin, on its parent's layer. A missing blueprint is a fault, and answers
// an empty handle, which the caller checks before it goes on.
Ref<Node> InstantiateDump(std::string_view path, Ref<Node> parent);
// These need a parent. The second keeps the blueprint's own placement and layer.
Ref<Node> InstantiateDumpByResources(std::string_view path, Ref<Node> parent);
Ref<Node> InstantiateDumpByResourcesNew(std::string_view path, Ref<Node> parent);

// Puts the child unturned at the parent's origin, and answers it.
Ref<Node> AddChild(Ref<Node> parent, Ref<Node> child, bool layerFollowParent = true);
inline Ref<Node> AddChildObj(Ref<Node> parent, Ref<Node> child) { return AddChild(parent, child, false); }
// At the original's place in the world; without a parent, beside the original.
Ref<Node> Clone(Ref<Node> original, Ref<Node> parent = {}, bool active = true);
Ref<Node> CloneToNode(Ref<Node> original, Ref<Node> parent);
Ref<Canvas> AddCanvasGo(Ref<Node> parent, SortingLayer layer, int order, std::string name = "",
                        bool addRayCaster = true);

inline Promise<Asset<Blueprint>> LoadBlueprintPromise(std::string_view asset, RetryQuestion onClickRetry = {}) {
    return ResourcesManager::LoadPromise<Blueprint>(asset, std::move(onClickRetry));
}

void SetLocalPositionX(Ref<Node> node, float x);
void SetLocalPositionY(Ref<Node> node, float y);
void SetLocalPositionZ(Ref<Node> node, float z);
// Records its whole placement with DataManagerShortcuts.
void SaveCurrentPropertys(Ref<Node> node);
// Of its children, not of the node itself.
void SetSceneNodeLayer(Ref<Node> node, Layer layer, bool recursive = true);

// A renderer is a sprite, mesh or particle renderer, not a canvas.
void SetRendererOrderAndLayer(Ref<Node> node, std::optional<SortingLayer> layer, int order);
void SetRendererOrderAndLayerRecursive(Ref<Node> node, SortingLayer layer, int order);
void AddChildRendererOrder(Ref<Node> node, int orderCount, bool includeSelf = false);
void SetRendererLayer(Ref<Node> node, SortingLayer layer, bool includeChild = true);
// Moves the active renderers to that layer, `minOrder` above their own orders.
void AutoSetBlueprintSorting(Ref<Node> node, SortingLayer layer, int minOrder);
void DisableChildRaycastTarget(Ref<Node> node, bool includeSelf = false);

}  // namespace GameUtil

namespace Common {

using VessaHelper::FindComponent;
using VessaHelper::FindSceneNodeByName;
using VessaHelper::FindSceneNodeByNameInAllChildren;

inline Ref<Node> InstantiateBlueprint(std::string_view path, Ref<Node> parent) {
    return GameUtil::InstantiateDump(path, parent);
}
// At a position in the world. The two tell a missing blueprint apart by their log lines.
Ref<Node> InstantiateBlueprint(std::string_view path, Vec3 position, Ref<Node> parent);
Ref<Node> InstantiateBlueprintObj(std::string_view path, Vec3 position, Ref<Node> parent);

}  // namespace Common
}  // namespace lk
