// A label with a text, a font and an offset for each language.
#pragma once

#include "engine/ui/label.h"
#include "foundation/widgets/font_asset.h"

namespace lk {

class CultureText : public Label {
public:
    struct TextInfo {
        // The language's name in lower case.
        std::string langKey;
        // For OnGetKeyValue, when there is no text.
        std::string key;
        std::string text;
        Asset<FontAsset> font;
        Vec2 offset{0};

        void Describe(Fields& f);
    };
    using FontLoader = std::function<Asset<FontAsset>()>;

    // For entries without a font or a text. Without the hooks the label keeps its font, and shows the key.
    static inline FontLoader OnDefaultLangFontLoad, OnOtherLangFontLoad;
    static inline std::function<std::string(const std::string& key)> OnGetKeyValue;

    // For English, and for any language without an entry.
    TextInfo defaultLangStr;
    std::vector<TextInfo> otherLangStrs;
    // The anchored position that the scene gives; each entry's offset is added to it.
    Vec2 originalPos{0};

    // Runs when it starts.
    void OnLanguageSwitched();

    void Describe(Fields& f) override;
    void OnStart() override;

private:
    void SetData(const TextInfo& info, const FontLoader& getFont);
};

}  // namespace lk
