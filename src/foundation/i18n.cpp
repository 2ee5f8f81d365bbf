#include "foundation/i18n.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "foundation/helpers/collection_helpers.h"

namespace lk::I18N {

namespace {

struct WordPair {
    std::string en, zh;
};
using Words = std::map<std::string, WordPair, std::less<>>;

void Read(std::string_view resPath, Words& words) {
    const Asset<BytesAsset> table = Resources::Load<BytesAsset>(resPath);
    if (!table) return Log::Error("There is no word table {}", resPath);
    for (const std::string& line : Strings::Split(Strings::Replace(table->bytes, "\r\n", "\n"), "\n")) {
        const size_t equals = line.find('=');
        if (equals == line.npos || line.starts_with('#')) continue;
        const auto texts = Strings::Split(Strings::Replace(line.substr(equals + 1), "\\n", "\n"), "|||");
        words[line.substr(0, equals)] = {texts[0], texts[texts.size() > 1 ? 1 : 0]};
    }
}

Words& Table() {
    static Words table = [] {
        Words words;
        Read("words", words);
        return words;
    }();
    return table;
}

}  // namespace

SystemLanguage targetLang() {
    static const SystemLanguage language = GetLanguageByChannel ? GetLanguageByChannel() : Settings().Language;
    return language;
}

std::string Get(std::string_view key) {
    if (const auto word = Table().find(key); word != Table().end())
        return isChinese() ? word->second.zh : word->second.en;
    Log::Error("No text for :{}", key);
    return "";
}

Asset<FontAsset> Font(bool isBold) {
    // Fixes the language, as the first text does.
    targetLang();
    return Resources::Load<FontAsset>(isBold ? "Font/SourceHanSansSC-Bold" : "Font/simhei");
}

void AddDataToDic(std::string_view resPath) { Read(resPath, Table()); }

const OrderedMap<std::string, keyValuePair>& mPromoteGamesDic() {
    static OrderedMap<std::string, keyValuePair> games;
    if (games.empty()) {
        for (const keyValuePair& game : Settings().PromoteGames) games[Strings::ToLower(game.key)] = game;
    }
    return games;
}

std::optional<keyValuePair> GetRandomPromoteGame() {
    const std::string channel = GetChannelName ? Strings::ToLower(GetChannelName()) : "";
    std::vector<keyValuePair> games;
    for (const auto& [key, game] : mPromoteGamesDic()) {
        if (Strings::Contains(key, channel)) games.push_back(game);
    }
    if (games.empty()) return std::nullopt;
    return CollectionHelpers::GetRandom(games);
}

}  // namespace lk::I18N
