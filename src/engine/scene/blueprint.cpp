/*
 * Turns a baked node tree into a Plan once and makes live copies from it. Decode parses the file,
 * and the constructor sorts its keys into placements, components and children. For each copy a
 * Builder first makes all nodes and components and then reads the fields. Instantiate and
 * InstantiateChildren awaken the result, while Check destroys it unawakened. Mistakes do not stop
 * a build: they are collected as texts, which Build reports as faults and Check answers.
 */
#include "engine/scene/blueprint.h"

#include <nlohmann/json.hpp>

#include "engine/core/faults.h"
#include "engine/os/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace lk {

namespace {

// The keys of a baked node that describe the node itself.
struct Placement {
    std::string name, source;
    bool active = true;
    // Stays empty when no layer is given, and the node then keeps the one it was made with.
    std::optional<Layer> layer;
    Vec3 at{0}, turn{0}, scale{1};
    // The lower anchor in x and y, the upper one in z and w; by default both are at the middle.
    Vec4 anchor{0.5f};
    Vec2 pivot{0.5f}, size{0};

    void Describe(Fields& f) {
        f("name", name);
        f("source", source);
        f("active", active);
        f("layer", layer);
        f("at", at);
        f("turn", turn);
        f("scale", scale);
        f("anchor", anchor);
        f("pivot", pivot);
        f("size", size);
    }

    void ApplyTo(Node& node) const {
        node.name = name;
        if (layer) node.layer = *layer;
        node.SetAnchors({anchor.x, anchor.y}, {anchor.z, anchor.w});
        node.SetPivot(pivot);
        node.SetSizeDelta(size);
        node.SetLocalPosition(at);
        node.SetAnchoredPosition(Vec2(at));
        node.SetLocalRotation(Euler(turn));
        node.SetLocalScale(scale);
        World::SetActiveQuietly(node, active);
    }
};

}  // namespace

// A baked node, taken apart once so that each copy is cheap.
struct Blueprint::Plan {
    struct Part {
        const ComponentType* type;
        bool enabled;
        Json fields;
    };

    Placement phone, tablet;
    std::vector<Part> components;
    std::vector<Plan> children;
    std::vector<std::string> mistakes;

    // A key with a capital first letter always means a component, so a misspelt one becomes a
    // mistake; one in small letters does so only if a component is registered under it. What
    // remains, such as "name" or "at", describes the node.
    explicit Plan(const Json& stored) {
        Json own = Json::object();
        for (const auto& [key, value] : stored.items()) {
            if (key == "children") {
                for (const Json& child : value) children.emplace_back(child);
            } else if (std::isupper(static_cast<unsigned char>(key[0])) || ComponentType::Find(key)) {
                AddComponent(key, value);
            } else if (key != "phone" && key != "tablet") {
                own[key] = value;
            }
        }
        ReadPlacement(own, phone);
        // Copied before the phone's own keys are read, or they would end up in the tablet's
        // placement as well. Both shapes are read whatever the screen is, so their mistakes show
        // up on either.
        tablet = phone;
        if (stored.contains("phone")) ReadPlacement(stored["phone"], phone);
        if (stored.contains("tablet")) ReadPlacement(stored["tablet"], tablet);
    }

    void AddComponent(const std::string& name, Json fields) {
        const ComponentType* type = ComponentType::Find(name);
        if (!type) return mistakes.push_back(name + ": no such component");
        const bool enabled = fields.value("enabled", true);
        // It is the component's own switch and not one of the fields that it describes.
        fields.erase("enabled");
        components.push_back({type, enabled, std::move(fields)});
    }

    void ReadPlacement(const Json& keys, Placement& placement) {
        try {
            FieldReader(keys).ReadInto(Fields::Of(placement));
        } catch (const ContentError& error) {
            mistakes.emplace_back(error.what());
        }
    }
};

// Makes every node and component first and reads the fields afterwards, since they refer to one another.
class Blueprint::Builder {
public:
    Node& Make(const Plan& plan, Node* parent) {
        Node& node = World::MakeNode("", parent);
        (Screen::shape == ScreenShape::Phone ? plan.phone : plan.tablet).ApplyTo(node);
        for (const std::string& mistake : plan.mistakes) Note(plan, mistake);
        for (const Plan::Part& part : plan.components) {
            Component& component = World::MakeComponent(node, *part.type);
            component.SetEnabled(part.enabled);
            // Points into the plan, which therefore has to outlive the builder; the blueprint
            // holds it unchanged.
            mUnread.push_back({&plan, &part, &component});
        }
        for (const Plan& child : plan.children) Make(child, &node);
        return node;
    }

    // Answers the mistakes.
    std::vector<std::string> ReadFields(Reading reading = Reading::Strict) {
        for (const auto& [plan, part, component] : mUnread) {
            try {
                // An error costs only the rest of this component's fields, and the loop goes on
                // with the next.
                FieldReader(part->fields, component->node, reading).ReadInto(Fields::Of(*component));
            } catch (const std::exception& error) {
                Note(*plan, std::string(part->type->name) + ": " + error.what());
            }
        }
        // Empties the builder's list, so this is called once for each builder.
        return std::move(mMistakes);
    }

private:
    void Note(const Plan& plan, const std::string& mistake) {
        mMistakes.push_back(plan.phone.source + ": " + plan.phone.name + ": " + mistake);
    }

    struct Unread {
        const Plan* plan;
        const Plan::Part* part;
        Component* component;
    };
    std::vector<Unread> mUnread;
    std::vector<std::string> mMistakes;
};

Asset<Blueprint> Blueprint::Decode(const AssetFile& file) {
    // Text that is not JSON throws here, and Resources::Share makes a fault and a null asset of
    // it.
    return std::make_shared<Blueprint>(Json::parse(file.Read()));
}

Blueprint::Blueprint(const Json& root) : mRoot(std::make_shared<Plan>(root)) {}

std::string Blueprint::Name() const { return mRoot->phone.name; }

// The copy is not awake yet: the caller has to awaken or destroy it.
Node& Blueprint::Build(Node* parent) const {
    Builder builder;
    Node& root = builder.Make(*mRoot, parent);
    for (const std::string& mistake : builder.ReadFields()) Faults::Report(mistake);
    return root;
}

Ref<Node> Blueprint::Instantiate(Ref<Node> parent) const {
    // Held by a Ref, since hooks that run in Awaken may destroy the copy.
    const Ref<Node> root = &Build(parent.Get());
    World::Awaken(*root);
    return root;
}

void Blueprint::InstantiateChildren() const {
    Node& holder = Build(nullptr);
    // A copy of the list, because SetParent changes the holder's children during the loop. They
    // have to leave before the holder is destroyed, or they would go with it.
    const std::vector<Ref<Node>> roots = holder.Children();
    for (const Ref<Node> root : roots) root->SetParent(nullptr);
    holder.DestroyNow();
    for (const Ref<Node> root : roots) {
        // A hook of an earlier root may have destroyed this one.
        if (root) World::Awaken(*root);
    }
}

std::vector<std::string> Blueprint::Check() const {
    Builder builder;
    Node& root = builder.Make(*mRoot, nullptr);
    std::vector<std::string> mistakes = builder.ReadFields(Reading::Checking);
    root.DestroyNow();
    return mistakes;
}

}  // namespace lk
