// A button with an icon and a label from the word table.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace lk {

class IconTextButton : public Component {
public:
    Ref<Label> btnName;
    Ref<Image> icon;

    // What is left out stays as it is.
    void Set(Asset<Sprite> iconSprite = {}, std::string_view nameKey = "", Action onClick = {}, float fontSize = 0);

    void Describe(Fields& f) override;
};

}  // namespace lk
