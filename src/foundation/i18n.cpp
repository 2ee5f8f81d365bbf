/*
 * Answers texts from one word table, which is built and read from its resource at the first
 * request. Get fixes the language through targetLang and picks the English or Chinese text by it;
 * both Get and Font may first have the table read again. The promoted games are cached apart from
 * it, under lower-case keys.
 */
#include "foundation/i18n.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/fields.h"
#include "foundation/helpers/collection_helpers.h"

namespace lk::I18N {

namespace {

using WordMap = std::map<std::string, WordPair, std::less<>>;

SystemLanguage AskChannel() { return GetLanguageByChannel ? GetLanguageByChannel() : Settings().Language; }

void Read(std::string_view resPath, WordMap& words) {
    const Asset<BytesAsset> table = Resources::Load<BytesAsset>(resPath);
    if (!table) return Log::Error("There is no word table {}", resPath);
    for (const std::string& line : Strings::Split(Strings::Replace(table->bytes, "\r\n", "\n"), "\n")) {
        const size_t equals = line.find('=');
        if (equals == line.npos || line.starts_with('#')) continue;
        // Only the first equals sign divides: a=b=c|||d gives the key a, the English b=c and the
        // Chinese d.
        const auto texts = Strings::Split(Strings::Replace(line.substr(equals + 1), "\\n", "\n"), "|||");
        std::string key = line.substr(0, equals);
        // A key read again replaces its earlier texts, so the resource read last wins.
        words[key] = {key, texts[0], texts[texts.size() > 1 ? 1 : 0]};
    }
}

struct Table {
    WordMap mWordDic;
    // The language the table was last read for.
    SystemLanguage mCurrentLang = AskChannel();
    std::optional<SystemLanguage> mTargetLang;

    Table() { Read("words", mWordDic); }
    // Reads over the old entries without clearing them, so keys that AddDataToDic brought from
    // other resources stay unless "words" has them too.
    void ReadAgainFor(SystemLanguage language) {
        if (language == mCurrentLang) return;
        mCurrentLang = language;
        Read("words", mWordDic);
    }
};

Table& State() {
    static Table table;
    return table;
}

}  // namespace

SystemLanguage targetLang() {
    Table& table = State();
    // The first answer is kept, so a GetLanguageByChannel installed later no longer changes it.
    if (!table.mTargetLang) table.mTargetLang = AskChannel();
    return *table.mTargetLang;
}

std::string Get(std::string_view key) {
    State().ReadAgainFor(targetLang());
    const auto& words = State().mWordDic;
    if (const auto word = words.find(key); word != words.end()) return isChinese() ? word->second.zh : word->second.en;
    Log::Error("No text for :{}", key);
    return "";
}

Asset<FontAsset> Font(bool isBold) {
    State().ReadAgainFor(AskChannel());
    // Fixes the language, as the first text does.
    isChinese();
    return Resources::Load<FontAsset>(isBold ? "Font/SourceHanSansSC-Bold" : "Font/simhei");
}

void AddDataToDic(std::string_view resPath) { Read(resPath, State().mWordDic); }

const OrderedMap<std::string, keyValuePair>& mPromoteGamesDic() {
    static OrderedMap<std::string, keyValuePair> games;
    // While the settings list no games, each call looks there again. Keys that differ only in case
    // collapse into one, the later game winning.
    if (games.empty()) {
        for (const keyValuePair& game : Settings().PromoteGames) games[Strings::ToLower(game.key)] = game;
    }
    return games;
}

std::optional<keyValuePair> GetRandomPromoteGame() {
    const std::string channel = GetChannelName ? Strings::ToLower(GetChannelName()) : "";
    std::vector<keyValuePair> games;
    for (const auto& [key, game] : mPromoteGamesDic()) {
        // Both sides are in lower case, so the case of the channel's name does not matter.
        if (Strings::Contains(key, channel)) games.push_back(game);
    }
    if (games.empty()) return std::nullopt;
    return CollectionHelpers::GetRandom(games);
}

}  // namespace lk::I18N
