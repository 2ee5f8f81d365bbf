// The loaded scenes, and searches across all of them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/promise.h"
#include "engine/scene/node.h"

namespace lk {

enum class SceneMode { Single, Additive };

// A scene load that waits for the start of a tick, as its caller may watch it. Copies share one load.
class SceneLoadOperation {
public:
    bool IsDone() const { return completed.IsDone(); }
    // 0 until the scene is in, then 1: a scene is loaded within one tick.
    float Progress() const { return completed.Value() ? 1.0f : 0.0f; }
    // Of the loads and unloads that wait for the same tick, those of higher priority go first, and equal ones in the
    // order in which they were asked for. 0 by default.
    int Priority() const { return *mPriority; }
    void SetPriority(int priority) const { *mPriority = priority; }

    // Resolved with the name, or rejected when there is no such scene.
    Promise<std::string> completed;

private:
    std::shared_ptr<int> mPriority = std::make_shared<int>(0);
};

namespace Scenes {

// The scene "Main" is the content "Scenes/Main", from the store or an open bundle. Single mode unloads every other
// scene first. False, and nothing changes, when there is no such scene.
bool Load(const std::string& name, SceneMode mode = SceneMode::Single);
void Unload(const std::string& name);
// The same at the start of the next tick. Resolved with the name, or rejected when there is no such scene.
SceneLoadOperation LoadOperationAsync(std::string name, SceneMode mode = SceneMode::Single);
inline Promise<std::string> LoadAsync(std::string name, SceneMode mode = SceneMode::Single) {
    return LoadOperationAsync(std::move(name), mode).completed;
}
Promise<std::string> UnloadAsync(std::string name);
// The next single load leaves the pictures on the device: for a screen that stays over the new scene, whose pictures
// are all that the old one drew.
void KeepPicturesAtNextLoad();

bool Exists(const std::string& name);
bool IsLoaded(const std::string& name);
// Where new roots go: the scene that is being loaded, else the oldest that is loaded.
const std::string& ActiveName();

// After the scene's OnCreate hooks, and after its OnDestroy hooks.
inline Event<const std::string&, SceneMode> OnLoaded;
inline Event<const std::string&> OnUnloaded;

// Of all scenes, and those kept across scenes.
std::vector<Ref<Node>> Roots();
int NodeCount();

// Among active nodes.
template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (const Ref<Node> root : Roots()) {
        if (!root->IsActive()) continue;
        for (const Ref<T> each : root->GetAllInChildren<T>()) found.push_back(each);
    }
    return found;
}
template <class T>
Ref<T> FindFirst() {
    const auto found = FindAll<T>();
    return found.empty() ? Ref<T>{} : found.front();
}

// Node::Send to every active node.
void Broadcast(std::string_view message, const std::any& argument = {});

// While `overlay` is alive and active, game time stands still: only the components, routines and tweens of its
// subtree run. Of several overlays the newest runs.
void HoldFor(Ref<Node> overlay);
// Empty while the game is not held.
Ref<Node> HeldFor();
// Whether a node, a component or what it owns runs in this tick.
bool RunsNow(const Object* object);

// For the frame loop.
void RunPendingLoads();
void Clear();

}  // namespace Scenes
}  // namespace lk
