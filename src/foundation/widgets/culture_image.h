// An image with one sprite for English and another for every other language.
#pragma once

#include "engine/ui/image.h"

namespace lk {

class CultureImage : public Image {
public:
    Asset<Sprite> defaultLangSprite, otherLangSprite;

    // Runs when it starts.
    void OnLanguageSwitched();

    void Describe(Fields& f) override;
    void OnStart() override { OnLanguageSwitched(); }
};

}  // namespace lk
