/*
 * Builds, runs and destroys the tree of nodes and components. Making them calls no hooks; Awaken
 * then enters the components in the phase lists and calls OnCreate, and RefreshRunning follows
 * with OnEnable where it applies. Each phase first gives waiting components their OnStart, then
 * calls its own hook on those that run. Destruction says goodbye through the hooks, detaches, and
 * buries the objects in sGraveyard, which FinishDestruction empties. The lists hold handles, so a
 * component that dies leaves an empty entry rather than a dangling pointer.
 */
#include "engine/scene/world.h"

#include "engine/core/faults.h"
#include "engine/scene/scenes.h"

namespace lk {

namespace {

// Plain pointers that own: what MakeNode creates is deleted through sGraveyard, after Bury has put
// it there.
std::vector<Node*> sRoots;
int sNodeCount = 0;

// In the order of creation.
std::vector<Ref<Component>> sUnstarted, sUpdating, sAnimating, sLateUpdating;
// Spares the walk of sUnstarted, where the components of inactive nodes can wait for ever.
bool sMayStart = false;

std::vector<Ref<Object>> sDoomed;
// Destroyed, but their memory lasts to the end of the tick, since one of their methods may still be running.
std::vector<std::unique_ptr<Object>> sGraveyard;

// A hook that throws is reported and its caller goes on, so a component whose OnCreate failed
// still counts as created and may get OnEnable.
void Call(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Faults::Report(std::string(component.Type().name) + ": " + error.what());
    }
}

enum class Order { ParentsFirst, ChildrenFirst };

// For a node with component a and a child with component b, ParentsFirst gives a, b and
// ChildrenFirst gives b, a. Inactive nodes are included.
void Collect(const Node& node, Order order, std::vector<Ref<Component>>& found) {
    const auto addOwn = [&] { found.insert(found.end(), node.ComponentsView().begin(), node.ComponentsView().end()); };
    if (order == Order::ParentsFirst) addOwn();
    for (const Node* child : node.ChildrenView()) Collect(*child, order, found);
    if (order == Order::ChildrenFirst) addOwn();
}

// Hooks may change the hierarchy, so they are called from a snapshot.
template <class Act>
void ForEachAlive(const std::vector<Ref<Component>>& snapshot, Act act) {
    for (const Ref<Component> each : snapshot) {
        // Looked up at its turn, since an earlier hook may have destroyed it.
        if (Component* component = each.Get()) act(*component);
    }
}

}  // namespace

Node& World::MakeNode(std::string name, Node* parent) {
    Node& node = *new Node;
    ++sNodeCount;
    node.name = std::move(name);
    node.mParent = parent;
    (parent ? parent->mChildren : sRoots).push_back(&node);
    if (parent) {
        node.layer = parent->layer;
        node.mActive = parent->mActive;
    } else {
        // The scene's name is stored on roots alone; Attach keeps to this when a node changes its
        // parent.
        node.mScene = Scenes::ActiveName();
    }
    return node;
}

Component& World::MakeComponent(Node& node, const ComponentType& type) {
    // Ownership leaves the smart pointer here and returns to one in Bury.
    Component& component = *type.make().release();
    component.mType = &type;
    component.node = &node;
    node.mComponents.push_back(&component);
    return component;
}

// Calls no OnEnable or OnDisable. A child keeps its own mActiveSelf when its parent goes off, so
// it comes back as it was with the parent. The visit has to reach a parent before its children, as
// each reads its parent's mActive.
void World::SetActiveQuietly(Node& node, bool active) {
    node.mActiveSelf = active;
    node.Visit(Search::All,
               [](Node& each) { each.mActive = each.mActiveSelf && (!each.mParent || each.mParent->mActive); });
}

void World::Awaken(Node& root) {
    std::vector<Ref<Component>> components;
    // Children first, so a parent's OnCreate finds the components below it already created.
    Collect(root, Order::ChildrenFirst, components);
    ForEachAlive(components, [](Component& component) { Awaken(component); });
}

void World::Awaken(Component& component) {
    if (component.mCreated || component.mDying) return;
    sUnstarted.emplace_back(&component);
    if (component.mType->updates) sUpdating.emplace_back(&component);
    if (component.mType->animates) sAnimating.emplace_back(&component);
    if (component.mType->lateUpdates) sLateUpdating.emplace_back(&component);
    // Set before the hook, so an Awaken from inside OnCreate returns at once instead of creating
    // it again.
    component.mCreated = true;
    Call(component, &Component::OnCreate);
    RefreshRunning(component);
}

void World::Attach(Node& node, Node* parent) {
    // Read before the move, since a child's own mScene is empty. A child taken out of a "Main"
    // root thus becomes a root of "Main".
    const std::string scene = node.SceneName();
    Detach(node);
    node.mParent = parent;
    node.mScene = parent ? "" : scene;
    (parent ? parent->mChildren : sRoots).push_back(&node);
}

// Leaves mParent as it is, which MoveAmongSiblings needs to find the list again.
void World::Detach(Node& node) { std::erase(node.mParent ? node.mParent->mChildren : sRoots, &node); }

void World::MoveAmongSiblings(Node& node, int index) {
    Detach(node);
    auto& siblings = node.mParent ? node.mParent->mChildren : sRoots;
    // The index counts without the node itself: in A, B, C, moving A to 1 leaves B, C and gives B,
    // A, C. An index of 9 is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), &node);
}

const std::vector<Node*>& World::SiblingsOf(const Node& node) {
    return node.mParent ? node.mParent->mChildren : sRoots;
}

void World::RefreshActive(Node& node) {
    // Nothing to do when the result is the same, as for a node switched on under an inactive
    // parent.
    if (node.mActive == (node.mActiveSelf && (!node.mParent || node.mParent->mActive))) return;
    // The whole subtree gets its new state before the first hook runs, so no hook sees it half
    // switched.
    SetActiveQuietly(node, node.mActiveSelf);
    std::vector<Ref<Component>> components;
    Collect(node, Order::ParentsFirst, components);
    ForEachAlive(components, RefreshRunning);
}

void World::RefreshRunning(Component& component) {
    // mDying is tested before the node is touched, since the node of a dying component may be gone
    // already.
    const bool running = component.mCreated && !component.mDying && component.mEnabled && component.node->mActive;
    // Stored before the hook is called, so a nested call compares with the new state, and OnEnable
    // and OnDisable take turns.
    if (std::exchange(component.mRunning, running) == running) return;
    sMayStart |= running && !component.mStarted;
    Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void World::DestroyLater(Ref<Object> nodeOrComponent) { sDoomed.push_back(nodeOrComponent); }

void World::DestroyNow(const std::vector<Ref<Node>>& roots) {
    std::vector<Ref<Node>> dying;
    for (const Ref<Node> root : roots) {
        // Drops empty handles, duplicates, and roots that an outer call is already destroying.
        if (root && !std::exchange(root->mDying, true)) dying.push_back(root);
    }
    // Again and again, since a hook may add to what is dying.
    for (bool more = true; more;) {
        std::vector<Ref<Component>> components;
        for (const Ref<Node> root : dying) {
            if (root) Collect(*root, Order::ParentsFirst, components);
        }
        // What is left has not said goodbye yet; when nothing is left, the loop ends.
        std::erase_if(components, [](Ref<Component> component) { return component->mDying; });
        ForEachAlive(components, SayGoodbye);
        more = !components.empty();
    }
    for (const Ref<Node> root : dying) {
        // Burying one root may have retired another that lay inside it.
        if (!root) continue;
        Detach(*root);
        Bury(*root);
    }
}

void World::DestroyNow(Component& component) {
    if (component.mDying) return;
    SayGoodbye(component);
    // OnDestroy may have destroyed the whole node, and this component with it. Burying it twice
    // would delete it twice.
    if (!component.IsAlive()) return;
    std::erase(component.node->mComponents, &component);
    Bury(component);
}

void World::SayGoodbye(Component& component) {
    if (std::exchange(component.mDying, true)) return;
    // With mDying set, this can only stop the component, so OnDisable comes before OnDestroy.
    RefreshRunning(component);
    if (component.mCreated) Call(component, &Component::OnDestroy);
}

void World::Bury(Node& node) {
    for (Node* child : std::exchange(node.mChildren, {})) Bury(*child);
    for (Component* component : std::exchange(node.mComponents, {})) Bury(*component);
    node.mParent = nullptr;
    node.mActive = false;
    node.Retire();
    --sNodeCount;
    sGraveyard.emplace_back(&node);
}

void World::Bury(Component& component) {
    component.Retire();
    sGraveyard.emplace_back(&component);
}

const std::vector<Node*>& World::Roots() { return sRoots; }

int World::NodeCount() { return sNodeCount; }

void World::RunStarts() {
    // Cleared before the walk, so a request that a hook makes during it is kept for the next call.
    if (!std::exchange(sMayStart, false)) return;
    // By index and up to the current size, since OnStart may add components, which are then
    // reached in this same walk.
    for (size_t i = 0; i < sUnstarted.size(); ++i) {
        Component* component = sUnstarted[i].Get();
        if (!component || !component->mRunning) continue;
        if (Scenes::RunsNow(component)) {
            component->mStarted = true;
            Call(*component, &Component::OnStart);
        } else {
            // Held back by an overlay, so it has to be tried again. One that is not running needs
            // no flag, as RefreshRunning sets it later.
            sMayStart = true;
        }
    }
    std::erase_if(sUnstarted, [](Ref<Component> component) { return !component || component->mStarted; });
}

void World::RunPhase(std::vector<Ref<Component>>& list, void (Component::*hook)()) {
    RunStarts();
    bool anyDead = false;
    // The count is taken beforehand: if a hook adds a fourth entry to a list of three, that one
    // waits for the next run of this phase.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        anyDead |= !component;
        if (component && component->mRunning && component->mStarted && Scenes::RunsNow(component))
            Call(*component, hook);
    }
    // Erased after the loop, so the indexes hold while hooks run.
    if (anyDead) std::erase(list, nullptr);
}

void World::Update() { RunPhase(sUpdating, &Component::OnUpdate); }

void World::Animate() { RunPhase(sAnimating, &Component::OnAnimate); }

void World::LateUpdate() { RunPhase(sLateUpdating, &Component::OnLateUpdate); }

void World::FinishDestruction() {
    // Hooks and destructors may doom or bury more, so it goes on until both lists are empty. Both
    // are swapped out before use, and additions go to a fresh list.
    while (!sDoomed.empty() || !sGraveyard.empty()) {
        for (const Ref<Object> doomed : std::exchange(sDoomed, {})) {
            if (const auto node = doomed.As<Node>()) DestroyNow({node});
            if (const auto component = doomed.As<Component>()) DestroyNow(*component);
        }
        std::exchange(sGraveyard, {});
    }
}

void World::Notify(const std::function<void(Component&)>& hook) {
    std::vector<Ref<Component>> components;
    for (const Node* root : sRoots) Collect(*root, Order::ParentsFirst, components);
    ForEachAlive(components, [&](Component& component) {
        // Checked at the moment of the call, so a node switched off by an earlier hook is passed
        // over. A disabled component on an active node is still told.
        if (component.node->mActive && component.mCreated) Faults::Guard([&] { hook(component); });
    });
}

}  // namespace lk
