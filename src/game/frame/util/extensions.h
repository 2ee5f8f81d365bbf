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

// A missing text is an empty one.
inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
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

// A state that a cut-out figure plays on one of its tracks, which are the Animator's layers. Empty when the figure has
// no such state.
struct TrackEntry {
    Ref<Animator> skeleton;
    int trackIndex = 0;
    std::string animation;
    bool loop = false;

    explicit operator bool() const { return static_cast<bool>(skeleton); }
};

// For cut-out figures, which the engine's Animator plays.
TrackEntry Play(Ref<Animator> skeleton, const std::string& name, bool loop = false, int trackIndex = 0);
// The handler hears the name of each clip that ends.
void RegisterEvent(Ref<Animator> skeleton, Callback<const std::string&> handler);
void UnRegisterEvent(Ref<Animator> skeleton, const Callback<const std::string&>& handler);

}  // namespace lk::Ex
