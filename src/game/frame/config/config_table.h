// The family of read-only config tables. A table loads itself on first use and keeps its rows for the whole run.
//
//     const GuestConfig* row = GuestConfigByte::Tem(level);     // Null when absent.
//     int price = UpgradelItemsConfigByte::At("Bun_2").prc;     // Throws when absent.
//     for (const TaskConfig& task : TaskConfigByte::Rows()) …
//
// The rows of the table X are edited in content/Config/X.table.yaml.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/core/ordered_map.h"
#include "foundation/serialization/nrbf.h"

namespace lk {

struct ConfigRow {
    std::string key;
};

// Each value is the number of row arrays that such a table stores.
enum class TableLanguages { English = 1, EnglishChinese, EnglishChineseTiktok };

namespace ConfigTables {

struct Language {
    std::string_view name;
    std::string_view member;
};
inline constexpr std::array<Language, 3> kLanguages{
    {{"english", "data"}, {"chinese", "data_chinese"}, {"tiktok", "data_tiktok"}}};
inline constexpr std::string_view kFallbackLanguage = kLanguages[0].name;

// The settings' language in lower case.
std::string CurrentLanguage();
// Hands the resource's bytes to `decode`, which answers whether they are the right table. Logs what goes wrong.
void Load(const std::string& path, const std::function<bool(std::string_view)>& decode);
[[noreturn]] void ThrowDataError(std::string_view table, std::string_view problem, std::string_view key = "");

// Each part's text followed by ":".
template <class... Parts>
std::string KeyPrefix(const Parts&... parts) {
    return (std::string() + ... + fmt::format("{}:", parts));
}

}  // namespace ConfigTables

template <class R, TableLanguages Languages>
class ConfigTable {
public:
    using Row = R;
    static constexpr size_t kLanguageCount = static_cast<size_t>(Languages);

    // The rows of one language, by key and in their stored order.
    class RowMap {
    public:
        RowMap() = default;
        explicit RowMap(std::span<const Row> rows) : mRows(rows) {
            for (const Row& row : rows) {
                if (!mByKey.emplace(row.key, &row).second)
                    ConfigTables::ThrowDataError(Name(), "has two rows", row.key);
            }
        }

        const Row* Find(std::string_view key) const {
            const auto found = mByKey.find(key);
            return found == mByKey.end() ? nullptr : found->second;
        }
        size_t size() const { return mRows.size(); }
        auto begin() const { return mRows.begin(); }
        auto end() const { return mRows.end(); }

    private:
        std::span<const Row> mRows;
        std::unordered_map<std::string_view, const Row*> mByKey;
    };
    using LanguageMaps = OrderedMap<std::string_view, RowMap>;

    // What is stored: the rows of each language, in the order of ConfigTables::kLanguages.
    std::array<std::vector<Row>, kLanguageCount> data;

    void Describe(auto& f) {
        for (size_t i = 0; i < kLanguageCount; ++i) f(ConfigTables::kLanguages[i].member, data[i]);
    }

    static std::string Name() { return std::string(TypeName<Row>()) + "Byte"; }

    // Null when the load failed; the next call tries again. Bytes that cannot be decoded throw.
    static const ConfigTable* Instance() {
        if (!sInstance) Reload("Config/" + Name());
        return sInstance.get();
    }

    // Rows that were handed out before are no longer good.
    static void Reload(const std::string& path) {
        ConfigTables::Load(path, [](std::string_view bytes) {
            std::optional<ConfigTable> table = Nrbf::Read<ConfigTable>(bytes);
            sMaps.reset();
            sInstance = table ? std::make_unique<ConfigTable>(std::move(*table)) : nullptr;
            return table.has_value();
        });
    }

    // By language name. Throws when the table cannot be loaded, and once when a language repeats a key.
    static const LanguageMaps& Dic() {
        if (!Instance()) ConfigTables::ThrowDataError(Name(), "is not loaded");
        if (!sMaps) {
            sMaps = std::make_unique<LanguageMaps>();
            for (size_t i = 0; i < kLanguageCount; ++i)
                (*sMaps)[ConfigTables::kLanguages[i].name] = RowMap(sInstance->data[i]);
        }
        return *sMaps;
    }
    static const LanguageMaps& msData() { return Dic(); }

    // All rows of the current language, or the English ones when the table does not have that language.
    static const RowMap& Rows() {
        const RowMap* rows = Dic().Find(ConfigTables::CurrentLanguage());
        return rows ? *rows : English();
    }

    // The row whose key is the parts joined with ":", in the current language or else in English; null when absent.
    template <class First, class... Rest>
    static const Row* Tem(const First& first, const Rest&... rest) {
        std::string key = ConfigTables::KeyPrefix(first, rest...);
        key.pop_back();
        const Row* row = Rows().Find(key);
        return row ? row : English().Find(key);
    }

    // For a row that the content must hold: its absence throws.
    template <class Key>
    static const Row& At(const Key& key) {
        const Row* row = Tem(key);
        if (!row) ConfigTables::ThrowDataError(Name(), "has no row", fmt::format("{}", key));
        return *row;
    }

    // The rows whose key begins with these whole parts.
    template <class... Parts>
    static std::vector<const Row*> Lis(const Parts&... parts) {
        const std::string prefix = ConfigTables::KeyPrefix(parts...);
        std::vector<const Row*> found;
        for (const Row& row : Rows()) {
            if ((row.key + ":").starts_with(prefix)) found.push_back(&row);
        }
        return found;
    }

private:
    static const RowMap& English() {
        const RowMap* rows = Dic().Find(ConfigTables::kFallbackLanguage);
        if (!rows) ConfigTables::ThrowDataError(Name(), "has no usable English rows");
        return *rows;
    }

    static inline std::unique_ptr<ConfigTable> sInstance;
    static inline std::unique_ptr<LanguageMaps> sMaps;
};

template <class Row, TableLanguages Languages>
struct Nrbf::ClassName<ConfigTable<Row, Languages>> {
    static std::string Get() { return ConfigTable<Row, Languages>::Name(); }
};

// A row's class is stored as nested in its table's: "GuestConfigByte+GuestConfig".
template <std::derived_from<ConfigRow> Row>
struct Nrbf::ClassName<Row> {
    static std::string Get() { return fmt::format("{0}Byte+{0}", TypeName<Row>()); }
};

namespace GameUtil {

// The current language's rows out of a table's Dic(); Rows() is the short way.
template <class RowMap>
const RowMap& Dic(const OrderedMap<std::string_view, RowMap>& maps) {
    static const RowMap kNone;
    const RowMap* rows = maps.Find(ConfigTables::CurrentLanguage());
    if (!rows) rows = maps.Find(ConfigTables::kFallbackLanguage);
    return rows ? *rows : kNone;
}

}  // namespace GameUtil
}  // namespace lk
