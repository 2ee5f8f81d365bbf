// Expands blueprints and scenes: what they `use`, their models, edits and shorthands. The engine sees only plain nodes.
#include <filesystem>

#include "bake/yaml.h"
#include "engine/core/strings.h"
#include "engine/render/model_asset.h"
#include "engine/render/sprite.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/fields.h"

namespace lk::bake {

namespace {

// A capital is enough, so a misspelt component such as Imagge is still treated as a component and
// not as a plain key of the node.
bool IsComponentKey(const std::string& key) {
    return std::isupper(static_cast<unsigned char>(key[0])) || ComponentType::Find(key);
}

// Looks at all direct children before it goes deeper, then searches the children's subtrees one
// after another. The node itself is not tested. The answer points into the tree, so adding or
// removing children can invalidate it.
template <class Test>
Json* FindBelow(Json& node, Test test) {
    if (!node.contains("children")) return nullptr;
    for (Json& child : node["children"]) {
        if (test(child)) return &child;
    }
    for (Json& child : node["children"]) {
        if (Json* found = FindBelow(child, test)) return found;
    }
    return nullptr;
}

// Each step may lie further down.
Json* FindPath(Json& node, std::string_view path) {
    // An empty path, or "/" alone, has no steps and answers the node itself. The search does not
    // go back: for "a/b" it takes the first a, and answers null if there is no b below that one,
    // even if another a has one.
    Json* at = &node;
    for (const std::string& step : Strings::SplitNonEmpty(path, "/")) {
        if (at) at = FindBelow(*at, [&](const Json& each) { return each.value("name", "") == step; });
    }
    return at;
}

Json& Descendant(Json& node, const std::string& path) {
    Json* found = FindPath(node, path);
    if (!found) throw std::runtime_error("there is no node \"" + path + "\" in " + node.value("name", ""));
    return *found;
}

// Works on the expanded tree, so a file can remove a node that it inherited by an edit that sets
// `remove`. The root's own flag is not looked at.
void DropRemoved(Json& node) {
    if (!node.contains("children")) return;
    std::erase_if(node["children"].get_ref<Json::array_t&>(),
                  [](const Json& child) { return child.value("remove", false); });
    for (Json& child : node["children"]) DropRemoved(child);
}

// Turns references from `root` into references from the component's own node, which stay good wherever it is used.
void RebaseValue(Json& value, Json& root, const std::string& toRoot) {
    if (value.is_structured()) {
        for (auto& [key, member] : value.items()) {
            // A label's text is for reading, so one that begins with a slash is not taken for a
            // reference.
            if (key != "text") RebaseValue(member, root, toRoot);
        }
    } else if (value.is_string() && value.get_ref<std::string&>().starts_with('/')) {
        const std::string path = value;
        // Two levels below the root, "/panel/icon" becomes "../../panel/icon" and "/" becomes
        // "../../"; on the root itself "/" becomes ".". A string that leads to no node stays as it
        // is, since it may not be a reference at all.
        if (FindPath(root, path)) value = path == "/" && toRoot.empty() ? "." : toRoot + path.substr(1);
    }
}

void Rebase(Json& node, Json& root, const std::string& toRoot = "") {
    for (auto& [key, value] : node.items()) {
        if (IsComponentKey(key)) RebaseValue(value, root, toRoot);
        if (key != "children") continue;
        for (Json& child : value) Rebase(child, root, toRoot + "../");
    }
}

template <class T>
T Read(const Json& value, T fallback = {}) {
    FieldCodec<T>::Read(fallback, FieldReader(value));
    return fallback;
}

// Answers the lower and upper corners as four numbers. A pair stands for both corners, so "top"
// gives 0.5, 1, 0.5, 1, while "fill" already has four.
Json AnchorsOf(const Json& anchor) {
    static const std::map<std::string, Json> kNamed{
        {"center", {0.5, 0.5}},  {"top", {0.5, 1}},      {"bottom", {0.5, 0}}, {"left", {0, 0.5}},
        {"right", {1, 0.5}},     {"topLeft", {0, 1}},    {"topRight", {1, 1}}, {"bottomLeft", {0, 0}},
        {"bottomRight", {1, 0}}, {"fill", {0, 0, 1, 1}},
    };
    if (anchor.is_string() && !kNamed.contains(anchor)) throw std::runtime_error("no such anchor: " + anchor.dump());
    const Json& corners = anchor.is_string() ? kNamed.at(anchor) : anchor;
    return corners.size() == 2 ? Json{corners[0], corners[1], corners[0], corners[1]} : corners;
}

// Replaces the placement shorthands with plain keys. A single number for `turn` becomes the third
// of three, so 90 gives 0, 0, 90.
void ExpandPlacement(Json& keys, const Json& inheritedPivot) {
    if (keys.contains("turn") && keys["turn"].is_number()) keys["turn"] = {0, 0, keys["turn"]};
    if (keys.contains("inset")) {
        const Vec4 inset = Read<Vec4>(keys["inset"]);
        const Vec2 size(-inset.x - inset.z, -inset.y - inset.w);
        // With the inset 10, 20, 30, 40 and a pivot in the middle, the size is -40, -60 and the
        // position is 10 - 20 and 20 - 30, so -10, -10. These replace an anchor, size or position
        // given beside the inset.
        const Vec2 at = Vec2(inset) + size * Read<Vec2>(keys.value("pivot", inheritedPivot));
        keys.update({{"anchor", "fill"}, {"size", {size.x, size.y}}, {"at", {at.x, at.y}}});
        keys.erase("inset");
    } else if (keys.value("anchor", Json()) == "fill" && !keys.contains("size")) {
        // Written out even when the base has a size, which would otherwise be inherited and change
        // what "fill" means.
        keys["size"] = {0, 0};
    }
    if (keys.contains("anchor")) keys["anchor"] = AnchorsOf(keys["anchor"]);
}

// The key is removed, so that the general loop in ApplyKeys does not copy the shorthand into the
// node.
std::optional<Json> TakeKey(Json& keys, const std::string& key) {
    if (!keys.contains(key)) return std::nullopt;
    Json value = keys[key];
    keys.erase(key);
    return value;
}

// Expands a file by building each node in layers: first its base or model, then its own keys, then
// its children. A base is expanded through File in turn, so files may use each other to any depth
// but not in a circle. It has no lock, so one thread must do all the work.
class Expander {
public:
    explicit Expander(Bake& bake) : mBake(bake) {
        for (const std::string& source : bake.Sources()) mSources[Strings::ToLower(source)] = source;
    }

    // The answer refers to an entry of a std::map, so it stays good while further files are added.
    // A file that fails is not kept, and fails again for each file that uses it.
    const Json& File(const std::string& source) {
        if (const auto done = mExpanded.find(source); done != mExpanded.end()) return done->second;
        if (std::ranges::count(mOpen, source) > 0) throw std::runtime_error(source + " uses itself");
        mOpen.push_back(source);
        // The deleter of a shared_ptr runs even for a null pointer, so the file is closed on every
        // way out, an exception included. Otherwise a file that failed once would later seem to
        // use itself.
        const std::shared_ptr<void> close(nullptr, [this](void*) { mOpen.pop_back(); });

        const YAML::Node yaml = LoadYaml(mBake, source);
        Json root = Json::object();
        Apply(yaml, root);
        // Asks the file and not `root`, which may have its base's name by now. The stem is taken
        // twice, so panel.blueprint.yaml is named panel.
        if (!yaml["name"]) root["name"] = std::filesystem::path(source).stem().stem();
        DropRemoved(root);
        Rebase(root, root);
        return mExpanded[source] = std::move(root);
    }

private:
    void Apply(const YAML::Node& yaml, Json& node) {
        const std::string place = PlaceOf(yaml, mOpen.back());
        try {
            if (!yaml.IsMap()) throw std::runtime_error("a node is a mapping");
            Json keys = Json::object();
            // Children wait until the base and the keys are in place, so that their `in` and
            // `edit` can find inherited nodes and earlier siblings.
            std::vector<YAML::Node> children;
            for (const auto& [key, value] : MembersOf(yaml)) {
                if (key == "children") {
                    for (const YAML::Node& child : value) children.push_back(child);
                } else if (!key.starts_with('_') && key != "in" && key != "edit") {
                    keys[key] = ToJson(value);
                }
            }
            // This may replace the whole node, so it must come before anything is written to it.
            // The source is set next, in place of the base's; inherited children keep the places
            // where they were written.
            StartFromBase(keys, node);
            node["source"] = place;
            ApplyKeys(keys, node);
            for (const YAML::Node& child : children) ApplyChild(child, node);
        } catch (const Mistake&) {
            // The innermost node has already named its line; wrapping the mistake again would
            // blame the node around it.
            throw;
        } catch (const std::exception& error) {
            throw Mistake(place, error.what());
        }
    }

    void ApplyChild(const YAML::Node& yaml, Json& parent) {
        std::map<std::string, std::string> where;
        // Anything but a mapping has no members here and goes on to Apply, which complains about
        // it with its line.
        for (const auto& [key, value] : yaml.IsMap() ? MembersOf(yaml) : decltype(MembersOf(yaml)){}) {
            if (key == "in" || key == "edit") where[key] = value.Scalar();
        }
        if (where.contains("edit")) return Apply(yaml, Descendant(parent, where["edit"]));
        Json child = Json::object();
        Apply(yaml, child);
        // Without `in` the path is empty, and the child goes to the parent itself.
        Descendant(parent, where["in"])["children"].push_back(std::move(child));
    }

    void StartFromBase(Json& keys, Json& node) {
        if (const auto use = TakeKey(keys, "use")) {
            node = File(SourceOf(Resources::KeyOf(use->get<std::string>(), Blueprint::kExtension) + ".yaml"));
        }
        if (const auto model = TakeKey(keys, "model")) {
            const std::string source = SourceOf(Resources::KeyOf(model->get<std::string>(), ".glb"));
            node = DescribeModel(mBake.Read(source), Strings::WithoutSuffix(source, ".glb"));
            // The model's references count from its own root. Once it is a part of another tree,
            // "/" would mean that tree's root, so they are turned here.
            Rebase(node, node);
        }
    }

    // The shorthands are taken out first and applied last, when the components that they go to are
    // known. Color comes after text: with these two alone on an empty node, text makes the Label
    // and the color then goes to it. With a sprite as well there is an Image, and the color goes
    // there.
    void ApplyKeys(Json keys, Json& node) {
        const auto sprite = TakeKey(keys, "sprite"), color = TakeKey(keys, "color");
        const auto text = TakeKey(keys, "text"), icon = TakeKey(keys, "icon");
        ExpandPlacement(keys, node.value("pivot", Json(0.5)));
        for (auto& [key, value] : keys.items()) {
            if (key == "phone" || key == "tablet")
                ExpandPlacement(value, keys.value("pivot", node.value("pivot", Json(0.5))));
            const bool hasFields = IsComponentKey(key) || key == "phone" || key == "tablet";
            if (!hasFields) {
                // FindPath reads names as strings, and the JSON library would throw on another
                // type.
                node[key] = key == "name" ? Json(FieldReader(value).Text()) : value;
            } else if (value.is_null()) {
                // A component or variant left empty removes the inherited one, while {} keeps or
                // adds it.
                node.erase(key);
            } else {
                // Only the fields given here change, but each of them is replaced whole, lists and
                // nested objects included.
                node[key].update(value);
            }
        }
        if (sprite) SetSprite(node, *sprite);
        if (icon) SetSprite(Descendant(node, "icon"), *icon)["active"] = true;
        if (text) SetText(node, *text);
        if (color)
            node[node.contains("Label") && !node.contains("Image") ? "Label" : PictureKey(node)]["color"] = *color;
    }

    static const char* PictureKey(const Json& node) {
        return node.contains("SpriteRenderer") ? "SpriteRenderer" : "Image";
    }

    Json& SetSprite(Json& node, const Json& path) {
        node[PictureKey(node)]["sprite"] = path;
        const auto size = mBake.spriteSizes.find(Resources::KeyOf(FieldReader(path).Text(), Sprite::kExtension));
        const Vec4 anchor = Read<Vec4>(node.value("anchor", Json(0.5)));
        // The sprite's own size is used only where none was given or inherited and both corners of
        // the anchor meet, as in "top". With "fill" the node stretches, and its size is not that
        // of the picture. An unknown sprite passes here without a size.
        if (size != mBake.spriteSizes.end() && !node.contains("size") && Vec2(anchor) == Vec2(anchor.z, anchor.w)) {
            node["size"] = {size->second.x, size->second.y};
        }
        return node;
    }

    // Like an edit of the descendant, which then names this place as its source, so that a mistake in the text is
    // found where it was written.
    static void SetText(Json& node, const Json& text) {
        const auto hasLabel = [](const Json& each) { return each.contains("Label"); };
        // The node's own label comes first, then the first one below it. If there is neither, the
        // node gets a new Label.
        Json* below = hasLabel(node) ? nullptr : FindBelow(node, hasLabel);
        if (below) (*below)["source"] = node["source"];
        (below ? *below : node)["Label"]["text"] = text;
    }

    const std::string& SourceOf(const std::string& key) const {
        const auto found = mSources.find(key);
        if (found == mSources.end()) throw std::runtime_error("there is no " + key);
        return found->second;
    }

    Bake& mBake;
    std::map<std::string, std::string> mSources;
    std::map<std::string, Json> mExpanded;
    // The files that are being expanded, the innermost last.
    std::vector<std::string> mOpen;
};

}  // namespace

void BakeBlueprints(Bake& bake) {
    // One expander serves both kinds, so a blueprint used by many files is expanded once.
    Expander expander(bake);
    for (const char* suffix : {".blueprint.yaml", ".scene.yaml"}) {
        for (const std::string& source : bake.Take(suffix)) {
            // Each file has a Try of its own, so a mistake in one does not stop the rest.
            bake.Try(source, [&] {
                bake.Emit(std::string(Strings::WithoutSuffix(source, ".yaml")), expander.File(source).dump());
            });
        }
    }
}

}  // namespace lk::bake
