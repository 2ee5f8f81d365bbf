/*
 * Stores a drawable's sorting and, by default, shows it to cameras that include its node's layer.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"

namespace lk {

void Drawable::Describe(Fields& f) {
    f("sortingLayer", sorting.layer);
    f("sortingOrder", sorting.order);
}

bool Drawable::IsSeenBy(const Camera& camera) const { return camera.layers.Has(node->layer); }

}  // namespace lk
