// Small conveniences on nodes and components. Each answers what it was given, so calls can be chained.
#pragma once

#include "engine/scene/node.h"

namespace lk {
class Animator;
}

namespace lk::Ex {

inline Ref<Node> NodeOf(Ref<Node> node) { return node; }
inline Ref<Node> NodeOf(Ref<Component> component) { return component->node; }

// Does nothing for an empty node or component.
template <class T>
Ref<T> SetActiveGracefully(Ref<T> target, bool active) {
    if (target) NodeOf(target)->SetActive(active);
    return target;
}
template <class T>
Ref<T> ShowGracefully(Ref<T> target) {
    return SetActiveGracefully(target, true);
}
template <class T>
Ref<T> HideGracefully(Ref<T> target) {
    return SetActiveGracefully(target, false);
}
template <class T>
Ref<T> Show(Ref<T> target) {
    NodeOf(target)->SetActive(true);
    return target;
}
template <class T>
Ref<T> Hide(Ref<T> target) {
    NodeOf(target)->SetActive(false);
    return target;
}

inline bool IsVisible(Ref<Node> node) { return node && node->IsActive(); }
inline Ref<Node> FirstChild(Ref<Node> node) { return node ? node->Child(0) : nullptr; }
Ref<Node> ForeachChild(Ref<Node> node, auto&& action) {
    if (!node) return node;
    for (const Ref<Node> child : node->Children()) action(child);
    return node;
}
template <class T>
Ref<T> AddMissingComponent(Ref<Node> node) {
    return node->GetOrAdd<T>();
}

// For cut-out figures, which the engine's Animator plays. A track is one of its layers.
bool Play(Ref<Animator> skeleton, const std::string& name, bool loop = false, int trackIndex = 0);
// The handler hears the name of each clip that ends.
void RegisterEvent(Ref<Animator> skeleton, Callback<const std::string&> handler);
void UnRegisterEvent(Ref<Animator> skeleton, const Callback<const std::string&>& handler);

}  // namespace lk::Ex
