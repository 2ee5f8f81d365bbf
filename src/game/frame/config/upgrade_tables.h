// The tables of food, tool and decoration upgrades.
#pragma once

#include "game/frame/config/config_table.h"

namespace lk {

// One level of an item: "Steamer_2".
struct UpgradelItemsConfig : ConfigRow {
    std::string name;
    int num = 0;  // Price of the level in coins.
    std::string txt;
    int prc = 0;    // Sale price of the item's food.
    int inc = 0;    // Coins added to the price of sugar treats or pastry.
    int time = 0;   // Seconds taken off the cooking time.
    float add = 0;  // Share that a decoration adds to every bill.
    std::string iconPath, IconName;

    void Describe(auto& f) {
        f("key", key);
        f.Words("name", name);
        f("num", num);
        f.Words("txt", txt);
        f("prc", prc);
        f("inc", inc);
        f("time", time);
        f("add", add);
        f("iconPath", iconPath);
        f("IconName", IconName);
    }
};
using UpgradelItemsConfigByte = ConfigTable<UpgradelItemsConfig, TableLanguages::EnglishChinese>;

// An item, by its name: "Steamer".
struct UpgradeCategoryConfig : ConfigRow {
    bool isAtlas = false;
    std::string description;
    std::string itemsCount;  // The highest level.
    std::string iconPath, IconName, itemsIconDirectory;
    bool IsRightFurnish = false, IsRightIcon = false;
    float IconScale = 0;  // On cards.
    float padding = 0;
    int getType = 0;
    std::string partical;

    void Describe(auto& f) {
        f("key", key);
        f("isAtlas", isAtlas);
        f("description", description);
        f("itemsCount", itemsCount);
        f("iconPath", iconPath);
        f("IconName", IconName);
        f("itemsIconDirectory", itemsIconDirectory);
        f("IsRightFurnish", IsRightFurnish);
        f("IsRightIcon", IsRightIcon);
        f("IconScale", IconScale);
        f("padding", padding);
        f("getType", getType);
        f("partical", partical);
    }
};
using UpgradeCategoryConfigByte = ConfigTable<UpgradeCategoryConfig, TableLanguages::EnglishChinese>;

}  // namespace lk
