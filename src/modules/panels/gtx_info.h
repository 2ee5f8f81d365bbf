// The small records that the modules' data assets are made of.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace lk {

class Label;

namespace QORVEL::CommonUI {

// A label's text and look.
struct GTXInfo {
    static constexpr Color kClear{0, 0, 0, 0};

    std::string text;
    // A key of the word table, which wins over `text`.
    std::string i18NKey;
    // A material wins over the colour. With neither, the label keeps its look.
    Asset<Material> material;
    Color color = kClear;

    void Describe(Fields& f);
};

struct ParticleInfo {
    Vec3 localPosition{0}, localScale{1};

    void Describe(Fields& f);
};

// What an editor would write before a field's name.
struct PrefixAttribute {
    std::string cnPrefix;
};

namespace GTXInfoExtensions {

void Set(Label& textComponent, const GTXInfo& info);

}
}  // namespace QORVEL::CommonUI
}  // namespace lk
