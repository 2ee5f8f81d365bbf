// Builds an interface root that outlives scenes, and plain images and buttons.
#pragma once

#include <any>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace lk::VUITools {

// Without a root it makes one from GameConfigPath::UIROOT. A root without a camera gets one.
void SetUI(Ref<Node> root = {});
Ref<Camera> UICamera();
Ref<Canvas> UIRoot();
template <class T>
Ref<T> GetUIRootSrc() {
    return UIRoot()->node->Get<T>();
}

// These name the node after the sprite, and give it the sprite's size.
// `depth` is not used.
Ref<Image> AddSprite(Ref<Node> go, Asset<Sprite> sprite, int depth = 0);
Ref<Node> AddButton(Ref<Node> parent, Asset<Sprite> sprite, Action onClick = {});

// Finds nothing: always empty.
template <class T>
Ref<T> FindInParents(Ref<Node> /*org*/) {
    return {};
}
// Does nothing; a message for every node goes through Scenes::Broadcast.
inline void Broadcast(std::string_view /*functionName*/, const std::any& /*paramValue*/ = {}) {}

}  // namespace lk::VUITools
