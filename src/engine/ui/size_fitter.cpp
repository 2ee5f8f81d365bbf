/*
 * Measures the label's text at the width allowed, adds the room around an inset label, and resizes
 * the node along the chosen axes.
 */
#include "engine/ui/size_fitter.h"

namespace lk {

LK_COMPONENT(SizeFitter);

void SizeFitter::Describe(Fields& f) {
    f("label", label);
    f("width", width);
    f("height", height);
    f("minSize", minSize);
    f("maxWidth", maxWidth);
}

void SizeFitter::Rebuild() {
    if (!label) label = node->GetInChildren<Label>();
    if (!label) return;
    const Vec2 size = node->Size();
    // A label that stretches with its parent and is 20 narrower has a size delta of -20, hence
    // margins of 20.
    const Vec2 margins = label->node == node ? Vec2(0) : -label->node->SizeDelta();
    const float limit = width ? maxWidth : size.x;
    const Vec2 text = label->PreferredSize(std::max(limit - margins.x, 0.0f));
    const Vec2 wanted = glm::max(glm::ceil(text) + margins, minSize);
    const Vec2 fitted(width ? wanted.x : size.x, height ? wanted.y : size.y);
    if (fitted != size) node->SetSize(fitted);
}

}  // namespace lk
