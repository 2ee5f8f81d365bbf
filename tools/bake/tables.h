// The config tables while they are baked: their rows as the game's own records, and where each was written.
#pragma once

#include <any>

#include "bake/bake.h"
#include "game/frame/config/all_tables.h"

namespace lk::bake {

class Tables {
public:
    explicit Tables(Bake& bake) : mBake(bake) {}

    // Reads and emits one table.
    template <class Table>
    void Add();

    template <class Table>
    const Table& Whole() const {
        return std::any_cast<const Table&>(mTables.at(Table::Name()));
    }
    // The English rows. Rows have the same keys in every language.
    template <class Table>
    const std::vector<typename Table::Row>& Rows() const {
        return Whole<Table>().data[0];
    }
    template <class Table>
    bool Has(std::string_view key) const {
        return std::ranges::count(Rows<Table>(), key, &ConfigRow::key) > 0;
    }
    // Whether the package so far has that file, in any case.
    bool HasFile(std::string_view path) const;

    // Complains at the row's line unless `holds`.
    template <class Row>
    void Expect(const Row& row, bool holds, const std::string& mistake) const {
        if (!holds) mBake.Complain(mPlaces.at({std::string(TypeName<Row>()), row.key}), row.key + ": " + mistake);
    }

private:
    Bake& mBake;
    std::map<std::string, std::any> mTables;
    // By row class and key.
    std::map<std::pair<std::string, std::string>, std::string> mPlaces;
};

// What the tables say about each other and about the rest of the content.
void CheckTables(const Tables& tables);
void CheckLevels(const Tables& tables);
void CheckCollection(const Tables& tables);
void CheckWardrobe(const Tables& tables);

}  // namespace lk::bake
