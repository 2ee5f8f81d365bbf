// Owns every node and component, and calls their hooks. Only the engine's own scene code and frame loop see it.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace lk {

class World {
public:
    // Building is in two steps, so that no hook sees a half-made subtree: make and fill everything, then Awaken.
    static Node& MakeNode(std::string name, Node* parent);
    static Component& MakeComponent(Node& node, const ComponentType& type);
    static void SetActiveQuietly(Node& node, bool active);
    static void Awaken(Node& root);
    static void Awaken(Component& component);

    static void Attach(Node& node, Node* parent);
    static void MoveAmongSiblings(Node& node, int index);
    static const std::vector<Node*>& SiblingsOf(const Node& node);
    static void RefreshActive(Node& node);
    static void RefreshRunning(Component& component);

    static void DestroyLater(Ref<Object> nodeOrComponent);
    // All the OnDestroy hooks run before any handle is emptied.
    static void DestroyNow(const std::vector<Ref<Node>>& roots);
    static void DestroyNow(Component& component);

    static const std::vector<Node*>& Roots();
    static int NodeCount();

    // The phases of a tick.
    static void Update();
    static void Animate();
    static void LateUpdate();
    static void FinishDestruction();

    // Calls `hook` on every component of every active node.
    static void Notify(const std::function<void(Component&)>& hook);

private:
    static void RunStarts();
    static void RunPhase(std::vector<Ref<Component>>& list, void (Component::*hook)());
    static void Detach(Node& node);
    static void SayGoodbye(Component& component);
    static void Bury(Node& node);
    static void Bury(Component& component);
};

}  // namespace lk
