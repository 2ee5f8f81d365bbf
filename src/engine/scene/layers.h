// The two kinds of layer: which cameras and ray casts see a node, and in which order things are drawn.
#pragma once

#include <compare>
#include <cstdint>

namespace lk {

enum class Layer { Default, UI, Model, IgnoreRaycast };

// Stored as a list of layer names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask Only(Layer layer) { return {1u << static_cast<int>(layer)}; }
    bool Has(Layer layer) const { return (bits & Only(layer).bits) != 0; }
};

// From the back. An unknown name counts as Default.
enum class SortingLayer { Default, Game, GameUI, PopupUI1, PopupUI2, PopupUI3, PopupUI4, PopupUI_S, Loading };

// The one order of canvases, sprites, particles and meshes, for drawing and for pointer events.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

}  // namespace lk
