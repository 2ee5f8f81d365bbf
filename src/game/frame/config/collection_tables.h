// The tables of cards, achievements and new-player gifts. A list inside a text is separated by "#".
#pragma once

#include "game/frame/config/config_table.h"

namespace lk {

// A card of the book; found by `itemKey`.
struct CardConfig : ConfigRow {
    std::string itemKey;
    int pieceCount = 0;  // Pieces that complete it.
    std::string CardName;

    void Describe(auto& f) {
        f("key", key);
        f("itemKey", itemKey);
        f("pieceCount", pieceCount);
        f.Words("CardName", CardName);
    }
};
using CardConfigByte = ConfigTable<CardConfig, TableLanguages::EnglishChinese>;

// A card of a draw pool; found by `itemKey`.
struct CardPoolConfig : ConfigRow {
    std::string itemKey;
    int priority = 0;  // Order in the pool.
    int inteval = 0;   // Draw interval.
    int cardtype = 0;

    void Describe(auto& f) {
        f("key", key);
        f("itemKey", itemKey);
        f("priority", priority);
        f("inteval", inteval);
        f("cardtype", cardtype);
    }
};

struct CardHighConfig : CardPoolConfig {};
using CardHighConfigByte = ConfigTable<CardHighConfig, TableLanguages::English>;

struct CardOrdinaryConfig : CardPoolConfig {};
using CardOrdinaryConfigByte = ConfigTable<CardOrdinaryConfig, TableLanguages::English>;

// The row of a card table that stands for an item: the last of several, and null when there is none.
template <class Table>
const typename Table::Row* LastRowOf(std::string_view itemKey) {
    const typename Table::Row* found = nullptr;
    for (const auto& row : Table::Rows()) {
        if (row.itemKey == itemKey) found = &row;
    }
    return found;
}

// An achievement, by its number.
struct TaskConfig : ConfigRow {
    std::string name;
    std::string descriptionNotGet, descriptionToGet, descriptionGet;  // While open, complete and collected.
    int times = 0;                                                    // The target count.
    int type = 0;
    std::string frameName, bgName;
    std::string BigImagePath, BigImageName, SmallImagePath;
    std::string SmallImgKey;  // List of the item keys whose icons it shows.
    std::string FKName;       // Its name in analytics events.

    void Describe(auto& f) {
        f("key", key);
        f.Words("name", name);
        f.Words("descriptionNotGet", descriptionNotGet);
        f.Words("descriptionToGet", descriptionToGet);
        f.Words("descriptionGet", descriptionGet);
        f("times", times);
        f("type", type);
        f("frameName", frameName);
        f("bgName", bgName);
        f("BigImagePath", BigImagePath);
        f("BigImageName", BigImageName);
        f("SmallImagePath", SmallImagePath);
        f("SmallImgKey", SmallImgKey);
        f("FKName", FKName);
    }
};
using TaskConfigByte = ConfigTable<TaskConfig, TableLanguages::EnglishChinese>;

// A new-player gift, by its number.
struct NewhandConfig : ConfigRow {
    std::string IconPath, IconName, IconKey;  // Lists, with one entry for each item.
    std::string BackgroundPath, ParticlePath;

    void Describe(auto& f) {
        f("key", key);
        f("IconPath", IconPath);
        f("IconName", IconName);
        f("IconKey", IconKey);
        f("BackgroundPath", BackgroundPath);
        f("ParticlePath", ParticlePath);
    }
};
using NewhandConfigByte = ConfigTable<NewhandConfig, TableLanguages::English>;

}  // namespace lk
