// The last step: sorts the baked files into the resource store and the bundles, and writes the manifest.
#pragma once

#include "bake/bake.h"

namespace lk {
class Fields;
}

namespace lk::bake {

// content/bundles.yaml
struct BundlePlan {
    struct Rule {
        std::string name;
        bool preload = false;
        // Shell patterns, in which * also matches slashes.
        std::vector<std::string> holds;

        void Describe(Fields& f);
    };

    // Empty when the content has none.
    static BundlePlan Take(Bake& bake);

    std::vector<std::string> variants;
    std::vector<std::string> indexes;
    std::vector<Rule> bundles;

    void Describe(Fields& f);
};

// The package as it ships.
Files MakePackage(const Files& baked, const BundlePlan& plan);

}  // namespace lk::bake
