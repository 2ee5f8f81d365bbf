// A blueprint is a stored subtree of nodes with their components, from which any number of copies can be made.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/resource/resources.h"
#include "engine/scene/node.h"

namespace lk {

class Blueprint {
public:
    static constexpr std::string_view kExtension = ".blueprint";
    static Asset<Blueprint> Decode(const AssetFile& file);

    explicit Blueprint(const Json& root);

    std::string Name() const;

    // The copy keeps the blueprint's name, layer and local placement, and its components' OnCreate has run. A field
    // that cannot be read is a fault.
    Ref<Node> Instantiate(Ref<Node> parent = {}) const;

    // For scenes: makes each child of the root a root of the active scene.
    void InstantiateChildren() const;

    // Builds a copy without running any hook, and answers "file:line: what is wrong" for each mistake in it. Words
    // that players read must be given in both languages here.
    std::vector<std::string> Check() const;

private:
    struct Plan;
    class Builder;
    Node& Build(Node* parent) const;

    std::shared_ptr<const Plan> mRoot;
};

}  // namespace lk
