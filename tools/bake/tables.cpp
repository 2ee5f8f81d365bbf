// Config/X.table.yaml becomes Config/X.bytes, in MS-NRBF.
#include "bake/tables.h"

#include "bake/yaml.h"
#include "engine/text/rich_text.h"

namespace lk::bake {

namespace {

// Which side of `{en: …, zh: …}` each row array takes. The third array stays empty.
constexpr std::array kSides{"en", "zh"};

[[noreturn]] void Reject(std::string_view field, std::string_view expected) {
    throw std::runtime_error(fmt::format("{}: expected {}", field, expected));
}

// Fills a row's fields from one mapping, for one language.
class RowReader {
public:
    RowReader(const YAML::Node& mapping, const char* side, bool hasLanguages)
        : mSide(side), mHasLanguages(hasLanguages) {
        if (!mapping.IsMap()) Reject("a row", "{key: …}");
        // Whatever is still in mUnread after Describe is a field the row does not know. reset
        // points the entry at the node, where assigning to a YAML::Node would write into the one
        // it refers to.
        for (const auto& [name, value] : MembersOf(mapping)) mUnread[name].reset(value);
    }

    // Taking the member out marks it as read. An absent or null one leaves the field at the row's
    // default.
    template <class T>
    void operator()(std::string_view name, T& field) {
        const auto member = mUnread.extract(std::string(name));
        if (member && !member.mapped().IsNull()) Read(name, Localized(name, member.mapped()), field);
    }

    // Words that players read: in a table with Chinese rows, those with a letter in them give both languages.
    void Words(std::string_view name, std::string& field) {
        // Only looks the member up, since the call below has to find it still there.
        const auto member = mUnread.find(std::string(name));
        if (mHasLanguages && member != mUnread.end() && IsUntranslated(member->second))
            Reject(name, "{en: …, zh: …}, since players read it");
        (*this)(name, field);
    }

    void Finish() const {
        if (!mUnread.empty()) throw std::runtime_error("unknown field " + mUnread.begin()->first);
    }

private:
    // A plain value serves both languages. A mapping must hold en and zh and nothing else.
    YAML::Node Localized(std::string_view name, const YAML::Node& value) const {
        if (!value.IsMap()) return value;
        if (!mHasLanguages) Reject(name, "one value, since this table has English rows only");
        if (value.size() != kSides.size() || !value["en"] || !value["zh"]) Reject(name, "{en: …, zh: …}");
        return value[mSide];
    }

    // Numbers such as 100 have no letters and may stay plain. In a list, one plain item with
    // letters is enough to reject the field.
    static bool IsUntranslated(const YAML::Node& value) {
        if (value.IsSequence()) return std::ranges::any_of(value, IsUntranslated);
        return value.IsScalar() && HasLetters(value.Scalar());
    }

    template <class T>
    static void Read(std::string_view name, const YAML::Node& value, T& field) {
        if (!YAML::convert<T>::decode(value, field)) Reject(name, TypeName<T>());
    }

    // A list is stored as its items joined by "#".
    void Read(std::string_view name, const YAML::Node& value, std::string& field) const {
        if (value.IsScalar()) {
            field = value.Scalar();
            return;
        }
        std::vector<std::string> items;
        // Items are localized one by one, so a list may mix plain and bilingual ones. The items a
        // and b become a#b.
        for (const YAML::Node& item : value) Read(name, Localized(name, item), items.emplace_back());
        field = Strings::Join(items, "#");
    }

    std::map<std::string, YAML::Node> mUnread;
    const char* mSide;
    bool mHasLanguages;
};

}  // namespace

template <class Table>
void Tables::Add() {
    using Row = Table::Row;
    const std::string path = "Config/" + Table::Name();
    const std::string source = path + ".table.yaml";
    Table table;

    const auto addRow = [&](const YAML::Node& mapping) {
        for (size_t i = 0; i < std::min(Table::kLanguageCount, kSides.size()); ++i) {
            // A fresh reader for each language, because reading uses up its fields.
            RowReader reader(mapping, kSides[i], Table::kLanguageCount > 1);
            Row row;
            row.Describe(reader);
            reader.Finish();
            if (row.key.empty()) Reject("key", "a text");
            if (std::ranges::count(table.data[i], row.key, &Row::key) > 0)
                throw std::runtime_error("a second row " + row.key);
            // Expect finds the line to complain at by row class and key. This comes before the
            // move, which takes the key away.
            mPlaces[{std::string(TypeName<Row>()), row.key}] = PlaceOf(mapping, source);
            table.data[i].push_back(std::move(row));
        }
    };
    mBake.Try(source, [&] {
        // Take also claims the source, so that CopyPlainFiles does not complain about it later.
        if (mBake.Take(source).empty()) throw std::runtime_error("the table is missing");
        const YAML::Node rows = LoadYaml(mBake, source);
        if (!rows.IsSequence()) Reject("the table", "a list of rows");
        for (const YAML::Node& mapping : rows) mBake.Try(PlaceOf(mapping, source), [&] { addRow(mapping); });
    });
    // Outside the Try, so that CheckTables finds the table even when its source failed. Write
    // comes first because the table is moved away next.
    mBake.Emit(path + ".bytes", Nrbf::Write(table));
    mTables[Table::Name()] = std::move(table);
}

// The sources count too, since CopyPlainFiles runs after the tables and has not emitted its files
// yet. binary_search relies on Sources being sorted.
bool Tables::HasFile(std::string_view path) const {
    const std::string wanted = Strings::ToLower(path);
    return std::ranges::any_of(mBake.files, [&](const auto& file) { return Strings::ToLower(file.first) == wanted; }) ||
           std::ranges::binary_search(mBake.Sources(), path);
}

void BakeTables(Bake& bake) {
    Tables tables(bake);
    // All tables are added before the checks, because those look from one table into another.
    AllTables::ForEach([&]<class Table> { tables.Add<Table>(); });
    bake.Try("Config", [&] { CheckTables(tables); });
}

}  // namespace lk::bake
