// Shows, for those who cannot read, where an item is won: with the picture that this place has on the home page.
#pragma once

#include "engine/scene/node.h"

namespace lk {

class Label;
struct ScrollItemsConfig;

class UnlockPicture : public Component {
public:
    void Show(const ScrollItemsConfig& item);

    void Describe(Fields& f) override;

private:
    // Its children are named like the values of ItemSource.
    Ref<Node> pictures;
    Ref<Label> levelNumber;
};

}  // namespace lk
