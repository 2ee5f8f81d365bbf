/*
 * Finds, copies, places and sorts nodes. Making a node from a path goes through Wanted, which
 * notes a fault for a missing blueprint; InstantiateDump then passes the copy to AddChild, which
 * resets its placement, so a position must be set after that. The sorting functions draw their
 * list from RenderersIn and differ in which renderers they touch and in whether they set an order
 * or add to it.
 */
#include "game/frame/util/scene_objects.h"

#include <fmt/core.h>

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/frame/state/data_manager_shortcuts.h"
#include "game/frame/util/extensions.h"

namespace lk {

namespace {

std::vector<Ref<Drawable>> RenderersIn(Ref<Node> node, Search search) {
    if (!node) return {};
    std::vector<Ref<Drawable>> found = node->GetAllInChildren<Drawable>(search);
    // A Canvas is found as a Drawable too; left in, it would be sorted anew along with the
    // renderers.
    std::erase_if(found, [](Ref<Drawable> each) { return static_cast<bool>(each.As<Canvas>()); });
    return found;
}

void SetLocalAxis(Ref<Node> node, int axis, float value) {
    if (!node) return;
    Vec3 position = node->LocalPosition();
    position[axis] = value;
    node->SetLocalPosition(position);
}

}  // namespace

namespace GameUtil {

Ref<Node> FindSceneNode(std::string_view name, Ref<Node> parent) {
    return parent ? parent->FindDeep(name) : Node::FindActive(name);
}

// Without a parent only active nodes are found, so a hidden node can be shown only when its parent
// is given.
Ref<Node> Show(std::string_view name, Ref<Node> parent) { return Ex::ShowGracefully(FindSceneNode(name, parent)); }
Ref<Node> Hide(std::string_view name, Ref<Node> parent) { return Ex::HideGracefully(FindSceneNode(name, parent)); }

namespace {

// Null, with a fault, when there is no such blueprint.
Asset<Blueprint> Wanted(std::string_view path) {
    Asset<Blueprint> blueprint = ResourcesManager::TryLoad<Blueprint>(path);
    if (!blueprint) Faults::Note(fmt::format("There is no blueprint {}", path));
    return blueprint;
}

}  // namespace

Ref<Node> InstantiateDump(std::string_view path, Ref<Node> parent) {
    const Asset<Blueprint> blueprint = Wanted(path);
    // AddChild replaces the position, rotation and layer that the blueprint brought along, but not
    // its scale.
    return blueprint ? AddChild(parent, blueprint->Instantiate(parent)) : nullptr;
}

Ref<Node> InstantiateDumpByResources(std::string_view path, Ref<Node> parent) {
    return parent ? InstantiateDump(path, parent) : nullptr;
}

Ref<Node> InstantiateDumpByResourcesNew(std::string_view path, Ref<Node> parent) {
    const Asset<Blueprint> blueprint = parent ? Wanted(path) : nullptr;
    return blueprint ? blueprint->Instantiate(parent) : nullptr;
}

Ref<Node> AddChild(Ref<Node> parent, Ref<Node> child, bool layerFollowParent) {
    if (!child) return child;
    // Only the child itself changes layer; the nodes below it keep theirs.
    if (layerFollowParent && parent) child->layer = parent->layer;
    if (child->Parent() != parent) child->SetParent(parent);
    // Reset after the change of parent, as both are relative to the new one.
    child->SetLocalRotation(Euler(0, 0, 0));
    child->SetLocalPosition({});
    return child;
}

Ref<Node> Clone(Ref<Node> original, Ref<Node> parent, bool active) {
    if (!original) return {};
    const Ref<Node> copy = original->Clone(parent ? parent : original->Parent());
    // Copied in world space, so the copy lies on the original even under another parent. Scale is
    // not matched here.
    copy->SetPosition(original->Position());
    copy->SetRotation(original->Rotation());
    copy->SetActive(active);
    return copy;
}

Ref<Node> CloneToNode(Ref<Node> original, Ref<Node> parent) {
    // Keeps the original's own active flag, where Clone switches the copy on by default.
    return original && parent ? Clone(original, parent, original->IsActiveSelf()) : nullptr;
}

Ref<Canvas> AddCanvasGo(Ref<Node> parent, SortingLayer layer, int order, std::string name, bool addRayCaster) {
    const Ref<Node> node = Node::Create(name.empty() ? "SceneNode" : std::move(name), parent);
    // The world's origin, wherever the parent stands.
    node->SetPosition({});
    const Ref<Canvas> canvas = node->Add<Canvas>();
    canvas->sorting = {layer, order};
    canvas->takesPointer = addRayCaster;
    return canvas;
}

void SetLocalPositionX(Ref<Node> node, float x) { SetLocalAxis(node, 0, x); }
void SetLocalPositionY(Ref<Node> node, float y) { SetLocalAxis(node, 1, y); }
void SetLocalPositionZ(Ref<Node> node, float z) { SetLocalAxis(node, 2, z); }

void SaveCurrentPropertys(Ref<Node> node) {
    using namespace DataManagerShortcuts;
    if (!node) return;
    for (const auto& property : {kLocalScale, kLocalPosition, kPosition}) property.Save(node);
    for (const auto& property : {kLocalRotation, kRotation}) property.Save(node);
}

void SetSceneNodeLayer(Ref<Node> node, Layer layer, bool recursive) {
    // The node passed in is not changed itself: each call sets the children and goes down from
    // there.
    Ex::ForeachChild(node, [&](Ref<Node> child) {
        child->layer = layer;
        if (recursive) SetSceneNodeLayer(child, layer);
    });
}

void SetRendererOrderAndLayer(Ref<Node> node, std::optional<SortingLayer> layer, int order) {
    for (const Ref<Drawable> renderer : RenderersIn(node, Search::All)) {
        // The list holds everything below as well, so the node's own renderers are picked out
        // here. Without a layer each keeps its own.
        if (renderer->node == node) renderer->sorting = {layer.value_or(renderer->sorting.layer), order};
    }
}

void SetRendererOrderAndLayerRecursive(Ref<Node> node, SortingLayer layer, int order) {
    for (const Ref<Drawable> renderer : RenderersIn(node, Search::All)) renderer->sorting = {layer, order};
}

void AddChildRendererOrder(Ref<Node> node, int orderCount, bool includeSelf) {
    for (const Ref<Drawable> renderer : RenderersIn(node, Search::All)) {
        // Adds to the present order: two calls with 10 take a renderer from 3 to 13 and then to
        // 23.
        if (includeSelf || renderer->node != node) renderer->sorting.order += orderCount;
    }
}

void SetRendererLayer(Ref<Node> node, SortingLayer layer, bool includeChild) {
    for (const Ref<Drawable> renderer : RenderersIn(node, Search::All)) {
        if (includeChild || renderer->node == node) renderer->sorting.layer = layer;
    }
}

void AutoSetBlueprintSorting(Ref<Node> node, SortingLayer layer, int minOrder) {
    // Keeps the order among the renderers: with `minOrder` 100, orders 0 and 3 become 100 and 103.
    // Calling it again would add another 100.
    for (const Ref<Drawable> renderer : RenderersIn(node, Search::Active))
        renderer->sorting = {layer, minOrder + renderer->sorting.order};
}

void DisableChildRaycastTarget(Ref<Node> node, bool includeSelf) {
    if (!node) return;
    for (const Ref<Graphic> graphic : node->GetAllInChildren<Graphic>(Search::All)) {
        if (includeSelf || graphic->node != node) graphic->SetRaycastTarget(false);
    }
}

}  // namespace GameUtil

namespace {

// InstantiateDump leaves the copy at its parent's origin, so the world position is set afterwards.
// A missing blueprint is noted as a fault there and logged once more here.
Ref<Node> InstantiateAt(std::string_view path, Vec3 position, Ref<Node> parent, std::string_view whenMissing) {
    const Ref<Node> copy = GameUtil::InstantiateDump(path, parent);
    if (copy) {
        copy->SetPosition(position);
    } else {
        Log::Error("{}{}", path, whenMissing);
    }
    return copy;
}

}  // namespace

Ref<Node> Common::InstantiateBlueprint(std::string_view path, Vec3 position, Ref<Node> parent) {
    return InstantiateAt(path, position, parent, " is null");
}

Ref<Node> Common::InstantiateBlueprintObj(std::string_view path, Vec3 position, Ref<Node> parent) {
    return InstantiateAt(path, position, parent, " is null.");
}

}  // namespace lk
