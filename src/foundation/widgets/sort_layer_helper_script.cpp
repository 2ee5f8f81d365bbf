/*
 * Gathers the drawables below its node and gives them one layer and order, leaving canvases out.
 * Setting the name searches anew and then goes through the value setter, where the sorting is
 * written.
 */
#include "foundation/widgets/sort_layer_helper_script.h"

#include "engine/ui/canvas.h"

namespace lk {

LK_COMPONENT(SortLayerHelperScript);

void SortLayerHelperScript::Describe(Fields& f) {
    f("autoSet", autoSet);
    f("layerName", layerName);
    f("layerValue", layerValue);
}

void SortLayerHelperScript::OnStart() {
    if (autoSet) SetLayerName(layerName);
}

void SortLayerHelperScript::SetLayerName(std::string name) {
    layerName = std::move(name);
    renderers = node->GetAllInChildren<Drawable>();
    std::erase_if(renderers, [](Ref<Drawable> drawable) { return static_cast<bool>(drawable.As<Canvas>()); });
    SetLayerValue(layerValue);
}

void SortLayerHelperScript::SetLayerValue(int order) {
    layerValue = order;
    for (const Ref<Drawable> renderer : renderers) {
        // A name that does not parse as a layer gives Default, and references that have become
        // empty are skipped.
        if (renderer) renderer->sorting = {ParseEnum<SortingLayer>(layerName).value_or(SortingLayer::Default), order};
    }
}

}  // namespace lk
