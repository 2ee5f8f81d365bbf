// The word table of the shared interface modules: content/words.txt, in English and Chinese.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/resource/resources.h"
#include "foundation/settings/setting_asset.h"
#include "foundation/widgets/font_asset.h"

namespace lk {

// One key of the word table.
struct WordPair {
    std::string key, en, zh;
};

namespace I18N {

// Installed by the native bridge. Until then the language is the settings asset's, and the channel has no name.
inline std::function<SystemLanguage()> GetLanguageByChannel;
inline std::function<std::string()> GetChannelName;

// The channel's language, fixed at first use. The table itself is read again whenever the language it was read for
// changes; both languages live in the one resource.
SystemLanguage targetLang();
inline bool isChinese() { return targetLang() == SystemLanguage::Chinese; }

// "", with an error line, for an unknown key.
std::string Get(std::string_view key);
// `I18N::Font(true)->ApplyTo(*label)`
Asset<FontAsset> Font(bool isBold);
// Adds the lines `key=English|||Chinese` of a text resource. Without a Chinese text the English one serves for both.
void AddDataToDic(std::string_view resPath = "words");

// The settings asset's promoted games, by their key in lower case.
const OrderedMap<std::string, keyValuePair>& mPromoteGamesDic();
// One of those whose key contains the channel's name.
std::optional<keyValuePair> GetRandomPromoteGame();

}  // namespace I18N
}  // namespace lk
