// Small operations on nodes, textures, folders, texts and lists that the whole program shares.
#pragma once

#include <set>

#include "engine/render/texture.h"
#include "engine/time/date_time.h"
#include "foundation/input/event_trigger_listener.h"

namespace lk {

class Material;

namespace ContainerCoreMain::Extensions {

// Makes the node a button that shrinks while it is pressed, if `doScale`, and clicks when it has grown back, 0.2 s
// after the release. The click is dropped while another such button moves. Replaces what an earlier call set up.
void OnUpClick(Ref<Node> button, PointerAction onClick, bool doScale = true);
// Its two halves, for a button that hears the pointer by itself.
void Shrink(Ref<Node> button, const PointerEvent&);
void GrowBackAndClick(PointerAction onClick, Ref<Node> button, PointerEvent pointer);

// Textures. The source is never changed, and rows count from the bottom.

// The texture's shape, fitted and centred in a box. A side of 0 sets no limit.
Rect BestFit(const Texture& texture, float width, float height, float scale = 1, bool isRotate = false);
// Only down; anything else answers the source.
Asset<Texture> Scale(const Asset<Texture>& texture, float scale, const Material* material = nullptr);
Asset<Texture> Resize(const Asset<Texture>& texture, int width, int height, const Material* material = nullptr);
// What runs past the atlas repeats its last row or column. Null for an empty area.
Asset<Texture> CreateTextureFromAtlas(const Texture& atlas, Rect rect, int fullWidth, int fullHeight);

struct Margins {
    int top = 0, bottom = 0, left = 0, right = 0;

    bool operator==(const Margins&) const = default;
};
// The rows and columns that are wholly transparent.
Margins GetTrimMaxValue(const Texture& texture);
// A margin of -1 cuts all that is transparent on its side. Null when nothing is left.
Asset<Texture> TrimCustom(const Texture& texture, int up = -1, int down = -1, int left = -1, int right = -1);
inline std::string SafeEncodePNG(const Texture& texture) { return texture.ReadPixels().EncodePng(); }
// What is not a texture becomes null.
std::vector<Asset<Texture>> ToTextureArray(const std::vector<std::any>& objects);

// Nodes

// The path of a node as a scene object, "Canvas/Panel/Button"; and as a transform, the same after a slash.
inline std::string GetHierarchyPath(Ref<Node> node) { return node->Path(); }
inline std::string GetHierarchyPath(const Node& transform) { return "/" + transform.Path(); }
// From a root of the active scene.
Ref<Node> FindByHierarchyPath(std::string_view path);
template <class T>
Ref<T> GetOrAddComponent(Ref<Component> component) {
    return component->node->GetOrAdd<T>();
}

// How many corners of the node's rectangle are on the screen.
int CountCornersVisibleFrom(Ref<Node> node, const Camera& camera);
inline bool IsFullyVisibleFrom(Ref<Node> node, const Camera& camera) {
    return CountCornersVisibleFrom(node, camera) == 4;
}
inline bool IsVisibleFrom(Ref<Node> node, const Camera& camera) { return CountCornersVisibleFrom(node, camera) > 0; }
// Of a negative size when they lie apart.
Rect IntersectionWith(const Rect& rect, const Rect& other);

// Folders. These throw when the folder is missing.

void DeleteDirectory(const std::string& path);
// Replaces files of the same name. Throws, and moves nothing, when the target is the source or lies inside it.
void MoveDirectory(const std::string& source, const std::string& target);

// Texts and numbers

// These throw when a part is not a number.
std::vector<int> ToIntArray(std::string_view text, char delimiter);
std::vector<float> ToFloatArray(std::string_view text, char delimiter);
// Only the delimiter's first character counts.
inline auto ToIntArray(std::string_view text, std::string_view delimiter) { return ToIntArray(text, delimiter.at(0)); }
inline auto ToFloatArray(std::string_view text, std::string_view delimiter) {
    return ToFloatArray(text, delimiter.at(0));
}
inline std::string GetQorvelDateString(const DateTime& time) { return time.Format("yMMddHHmmss"); }
constexpr bool IsPowerOfTwo(int value) { return value > 1 && (value & (value - 1)) == 0; }
// True for every positive multiple of four, which is what texture compression asks of a side.
constexpr bool IsPowerOfFour(int value) { return value > 0 && value % 4 == 0; }

// Lists

bool IsEmpty(const auto& items) { return std::empty(items); }
bool IsNotEmpty(const auto& items) { return !std::empty(items); }

// Throws when the range leaves the list.
template <class T>
std::vector<T> SubArray(const std::vector<T>& list, size_t offset, size_t length) {
    std::vector<T> part;
    for (size_t i = 0; i < length; ++i) part.push_back(list.at(offset + i));
    return part;
}

// The first element of each key.
template <class Items>
auto DistinctBy(const Items& items, auto key) {
    std::set<std::decay_t<decltype(key(*std::begin(items)))>> seen;
    std::vector<std::ranges::range_value_t<Items>> distinct;
    for (const auto& item : items) {
        if (seen.insert(key(item)).second) distinct.push_back(item);
    }
    return distinct;
}

}  // namespace ContainerCoreMain::Extensions

namespace ComponentHelpers {
using ContainerCoreMain::Extensions::GetOrAddComponent;
}

}  // namespace lk
