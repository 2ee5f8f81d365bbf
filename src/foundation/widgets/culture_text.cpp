/*
 * Fills a label from one of its language entries: OnStart records the scene's position,
 * OnLanguageSwitched picks the entry, and SetData applies its offset, text and font.
 */
#include "foundation/widgets/culture_text.h"

#include "foundation/settings/setting_asset.h"

namespace lk {

LK_COMPONENT(CultureText);

void CultureText::TextInfo::Describe(Fields& f) {
    f("langKey", langKey);
    f("key", key);
    f("text", text);
    f("font", font);
    f("offset", offset);
}

void CultureText::Describe(Fields& f) {
    Label::Describe(f);
    f("defaultLangStr", defaultLangStr);
    f("otherLangStrs", otherLangStrs);
}

void CultureText::OnStart() {
    // Must be read before the first switch moves the node. SetData starts from it each time, so
    // offsets don't add up over several switches.
    originalPos = node->AnchoredPosition();
    OnLanguageSwitched();
}

void CultureText::OnLanguageSwitched() {
    const auto other = std::ranges::find(otherLangStrs, Settings().GetLanguageName(), &TextInfo::langKey);
    if (Settings().IsDefaultLanguage() || other == otherLangStrs.end()) {
        SetData(defaultLangStr, OnDefaultLangFontLoad);
    } else {
        SetData(*other, OnOtherLangFontLoad);
    }
}

void CultureText::SetData(const TextInfo& info, const FontLoader& getFont) {
    node->SetAnchoredPosition(originalPos + info.offset);
    SetText(!info.text.empty() ? info.text : OnGetKeyValue ? OnGetKeyValue(info.key) : info.key);
    // The entry's own font goes before the loader's. With neither, the label keeps the font that
    // an earlier switch gave it.
    if (const Asset<FontAsset> font = info.font || !getFont ? info.font : getFont()) font->ApplyTo(*this);
}

}  // namespace lk
