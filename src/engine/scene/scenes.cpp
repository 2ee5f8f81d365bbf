/*
 * Loads and unloads scenes by name, and decides what runs while an overlay holds the game. sLoaded
 * keeps the names in the order of loading, while the nodes belong to World and are matched to a
 * scene by their root's SceneName. Asynchronous requests wait in sPending until RunPendingLoads
 * passes them to the same Load and Unload. HeldFor searches the overlays from the newest, and
 * RunsNow tests an object against the one it finds.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/os/heap.h"
#include "engine/os/window.h"
#include "engine/render/texture.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/world.h"

namespace lk::Scenes {

namespace {

// Holds the roots that are made while no scene is loaded; the next single load takes them with it.
const std::string kNoScene = "(none)";

std::vector<std::string> sLoaded;
std::string sBeingLoaded;
struct PendingWork {
    SceneLoadOperation operation;
    std::function<void()> work;
};
std::vector<PendingWork> sPending;
std::vector<Ref<Node>> sOverlays;
bool sKeepsPictures = false;

std::optional<AssetFile> FileOf(const std::string& name) {
    return Resources::FindAnywhere(Resources::KeyOf("Scenes/" + name, ".scene"));
}

// The queued copy shares its priority with the returned one, so SetPriority still counts until
// RunPendingLoads sorts.
SceneLoadOperation Later(std::string name, std::function<bool()> work) {
    const SceneLoadOperation operation;
    sPending.push_back({operation, [=, done = operation.completed] {
                            work() ? done.Resolve(name) : done.Reject("There is no scene " + name);
                        }});
    return operation;
}

}  // namespace

bool Load(const std::string& name, SceneMode mode) {
    const bool keepsPictures = std::exchange(sKeepsPictures, false);
    // Decoded before the first Unload, so a missing scene leaves the loaded ones in place.
    const Asset<Blueprint> scene = Resources::Decode<Blueprint>(FileOf(name));
    if (!scene) {
        Log::Error("There is no scene {}", name);
        return false;
    }
    if (mode == SceneMode::Single) {
        // Walks a copy, since Unload erases from sLoaded.
        for (const std::string& old : std::vector(sLoaded)) Unload(old);
        Unload(kNoScene);
        // A scene is laid out for one shape, so this is the only moment at which a resized window can be followed.
        if (const Window* window = Window::Current()) Screen::shape = window->Shape();
    }
    // Listed before its nodes are made, so IsLoaded already answers true in their OnCreate hooks.
    sLoaded.push_back(name);
    // An OnCreate hook may load another scene. If "A" loads "B" this way, new roots go to "B"
    // meanwhile, and to "A" again afterwards.
    const std::string outer = std::exchange(sBeingLoaded, name);
    scene->InstantiateChildren();
    sBeingLoaded = outer;
    if (mode == SceneMode::Single) {
        Resources::UnloadUnused();
        // Caches hold the last scene's pictures for a while yet, and two scenes' worth would set the peak of memory.
        if (!keepsPictures) Texture::EvictBaked();
        Heap::GiveBackFreePages();
    }
    OnLoaded.Raise(name, mode);
    return true;
}

void Unload(const std::string& name) {
    std::vector<Ref<Node>> roots = Roots();
    std::erase_if(roots, [&](Ref<Node> root) { return root->SceneName() != name; });
    // Erased before the OnDestroy hooks run, so IsLoaded is false in them. This takes out every
    // entry of a scene that was added twice.
    const bool wasLoaded = std::erase(sLoaded, name) > 0;
    World::DestroyNow(roots);
    if (wasLoaded) OnUnloaded.Raise(name);
}

SceneLoadOperation LoadOperationAsync(std::string name, SceneMode mode) {
    return Later(name, [=] { return Load(name, mode); });
}

Promise<std::string> UnloadAsync(std::string name) {
    return Later(name,
                 [=] {
                     // Asked when the work runs, not when it is queued: of two queued unloads of
                     // one scene, the second is rejected.
                     const bool wasLoaded = IsLoaded(name);
                     if (wasLoaded) Unload(name);
                     return wasLoaded;
                 })
        .completed;
}

void KeepPicturesAtNextLoad() { sKeepsPictures = true; }

bool Exists(const std::string& name) { return FileOf(name).has_value(); }

bool IsLoaded(const std::string& name) { return std::ranges::find(sLoaded, name) != sLoaded.end(); }

// The reference may point into sLoaded or sBeingLoaded, so copy the name to keep it across a load
// or unload.
const std::string& ActiveName() {
    if (!sBeingLoaded.empty()) return sBeingLoaded;
    return sLoaded.empty() ? kNoScene : sLoaded.front();
}

std::vector<Ref<Node>> Roots() { return {World::Roots().begin(), World::Roots().end()}; }

int NodeCount() { return World::NodeCount(); }

void Broadcast(std::string_view message, const std::any& argument) {
    World::Notify([&](Component& component) { component.OnMessage(message, argument); });
}

void HoldFor(Ref<Node> overlay) {
    // Holding again for a listed overlay makes it the newest instead of listing it twice.
    std::erase(sOverlays, overlay);
    sOverlays.push_back(overlay);
}

Ref<Node> HeldFor() {
    while (!sOverlays.empty() && !sOverlays.back()) sOverlays.pop_back();
    // A dead handle below a live one stays listed and is skipped. An inactive overlay keeps its
    // place, and can hold the game again once it is active.
    for (auto overlay = sOverlays.rbegin(); overlay != sOverlays.rend(); ++overlay) {
        if (*overlay && (*overlay)->IsActive()) return *overlay;
    }
    return {};
}

bool RunsNow(const Object* object) {
    if (sOverlays.empty()) return true;
    const Ref<Node> overlay = HeldFor();
    if (!overlay) return true;
    const auto* component = dynamic_cast<const Component*>(object);
    // An object that is neither a component nor a node ends up null here, and does not run while
    // the game is held.
    const Node* node = component ? component->node.Get() : dynamic_cast<const Node*>(object);
    return node && node->IsInside(overlay);
}

void RunPendingLoads() {
    // Taken out first, so what a running load queues waits for the next call.
    const std::vector<PendingWork> pending = std::exchange(sPending, {});
    // Higher priorities first, and the order of asking among equals.
    std::vector<std::pair<int, size_t>> order;
    order.reserve(pending.size());
    // Negated for the ascending sort: priorities 0, 5, 0 give (0, 0), (-5, 1), (0, 2), which run
    // as 1, 0, 2.
    for (size_t i = 0; i < pending.size(); ++i) order.emplace_back(-pending[i].operation.Priority(), i);
    std::ranges::sort(order);
    for (const auto& [priority, i] : order) Faults::Guard(pending[i].work);
}

void Clear() {
    sPending.clear();
    // Emptied without Unload, so OnUnloaded is not raised for these scenes.
    sLoaded.clear();
    // What an OnDestroy hook creates has to go as well.
    constexpr int kMostRounds = 8;
    for (int round = 0; round < kMostRounds && !World::Roots().empty(); ++round) World::DestroyNow(Roots());
    World::FinishDestruction();
}

}  // namespace lk::Scenes
