/*
 * Chooses between two sprites whenever OnLanguageSwitched runs, by asking the settings whether the
 * default language is in use, and holds no language itself.
 */
#include "foundation/widgets/culture_image.h"

#include "foundation/settings/setting_asset.h"

namespace lk {

LK_COMPONENT(CultureImage);

void CultureImage::Describe(Fields& f) {
    Image::Describe(f);
    f("defaultLangSprite", defaultLangSprite);
    f("otherLangSprite", otherLangSprite);
}

void CultureImage::OnLanguageSwitched() {
    sprite = Settings().IsDefaultLanguage() ? defaultLangSprite : otherLangSprite;
}

}  // namespace lk
