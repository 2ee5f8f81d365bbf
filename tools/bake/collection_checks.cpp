// That every card, achievement and gift can be obtained, and gives what the wardrobe expects from it.
#include "bake/tables.h"
#include "game/progression/cards/card_manager.h"
#include "game/progression/gifts/new_hand_gift.h"

namespace lk::bake {

namespace {

// Compares the card, achievement and gift tables with the item table and the sprites, and reports
// each broken rule against the row that breaks it. Cards are checked from both sides: CheckCards
// looks for each listed card in the two pools, and CheckPool looks for each pool entry in the card
// table. Achievements and gifts share CheckItemList, which wants a fixed number of items whose
// source is the right one.
constexpr int kAchievementCount = 8, kHighestTarget = 20;
constexpr size_t kItemsPerAchievement = 3, kItemsPerGift = 4;

// One row must match in both key and source, so an item that exists but is won in another way does
// not count.
bool IsWonBy(const Tables& tables, const std::string& itemKey, ItemSource source) {
    return std::ranges::any_of(tables.Rows<ScrollItemsConfigByte>(), [&](const ScrollItemsConfig& item) {
        return item.key == itemKey && item.Source() == source;
    });
}

// Gives the number of rows and not just whether there is one, so that callers can also reject
// duplicates.
template <class Table>
auto CountCards(const Tables& tables, const std::string& itemKey) {
    return std::ranges::count(tables.Rows<Table>(), itemKey, &Table::Row::itemKey);
}

// Sheet "UI/Task" and sprite "Cup" are looked up as "UI/Task_Atlas/Cup.sprite".
bool HasSprite(const Tables& tables, const std::string& sheet, const std::string& sprite) {
    return tables.HasFile(sheet + "_Atlas/" + sprite + ".sprite");
}

// The upgrade popup offers no other decoration, so the badge of any other card would never clear.
bool GivesSomething(const Tables& tables, const CardPoolConfig& card) {
    switch (static_cast<CARDTYPE>(card.cardtype)) {
        case CARDTYPE::NORMAL: return IsWonBy(tables, card.itemKey, ItemSource::Card);
        case CARDTYPE::UPGRADE: return card.itemKey == "Abacus_2" || card.itemKey == "Abacus_3";
        case CARDTYPE::TOOL:
            // A helper card needs both a PropCardType of its name and a row among the upgrade
            // categories.
            return ParseEnum<PropCardType>(card.itemKey) && tables.Has<UpgradeCategoryConfigByte>(card.itemKey);
        // The cast accepts any number from the table, so a cardtype that matches no case ends up
        // here and is reported.
        default: return false;
    }
}

template <class Pool>
void CheckPool(const Tables& tables) {
    for (const auto& card : tables.Rows<Pool>()) {
        tables.Expect(card, Strings::ParseInt(card.key).has_value(), "the key is no number");
        tables.Expect(card, card.priority >= 0, "a negative priority is never drawn");
        tables.Expect(card, GivesSomething(tables, card), card.itemKey + " is nothing that a card of this type gives");
        // Zero means that the pool draws a card the card table does not know, and two or more that
        // the table repeats it.
        tables.Expect(card, CountCards<CardConfigByte>(tables, card.itemKey) == 1, "the card table must list it once");
    }
}

void CheckCards(const Tables& tables) {
    for (const CardConfig& card : tables.Rows<CardConfigByte>()) {
        tables.Expect(card, card.pieceCount > 0, "a card without pieces is never complete");
        const auto forCoins = CountCards<CardOrdinaryConfigByte>(tables, card.itemKey);
        const auto forPearls = CountCards<CardHighConfigByte>(tables, card.itemKey);
        if (ParseEnum<PropCardType>(card.itemKey)) {
            tables.Expect(card, forCoins == 1 && forPearls == 1, "a helper card belongs in both pools");
        } else {
            // The sum also catches repeats: 1 + 0 passes, while 0 + 0, 1 + 1 and 2 + 0 fail.
            tables.Expect(card, forCoins + forPearls == 1, "it must be in exactly one pool");
        }
    }
    CheckPool<CardOrdinaryConfigByte>(tables);
    CheckPool<CardHighConfigByte>(tables);
}

// The list is separated by "#", so "a#b#c" gives three items. Both the count and the source of
// each item are checked.
template <class Row>
void CheckItemList(const Tables& tables, const Row& row, const std::string& list, size_t count, ItemSource source) {
    const std::vector<std::string> items = Strings::Split(list, "#");
    tables.Expect(row, items.size() == count, fmt::format("it must give {} items", count));
    for (const std::string& item : items) {
        tables.Expect(row, IsWonBy(tables, item, source), item + " is not an item that is won this way");
    }
}

// A key that is no number becomes 0, which is below the range. With a `last` of 8, "8" passes
// while "9" and "tea" fail.
bool IsNumberUpTo(const std::string& key, int last) {
    const int number = Strings::ParseInt(key).value_or(0);
    return number >= 1 && number <= last;
}

void CheckAchievements(const Tables& tables) {
    for (const TaskConfig& task : tables.Rows<TaskConfigByte>()) {
        tables.Expect(task, IsNumberUpTo(task.key, kAchievementCount), "nothing counts towards this key");
        tables.Expect(task, task.times >= 1 && task.times <= kHighestTarget, "the target is out of reach");
        tables.Expect(task, HasSprite(tables, task.BigImagePath, task.BigImageName), "no picture " + task.BigImageName);
        CheckItemList(tables, task, task.SmallImgKey, kItemsPerAchievement, ItemSource::Achievement);
    }
}

void CheckGifts(const Tables& tables) {
    for (const NewhandConfig& gift : tables.Rows<NewhandConfigByte>()) {
        tables.Expect(gift, IsNumberUpTo(gift.key, NewHandGift::kGiftCount), "this gift is never offered");
        CheckItemList(tables, gift, gift.IconKey, kItemsPerGift, ItemSource::NewHandGift);
        const auto sprites = Strings::Split(gift.IconName, "#");
        const auto exists = [&](const std::string& sprite) { return HasSprite(tables, gift.IconPath, sprite); };
        // The count has to be checked as well, since all_of looks only at the sprites that are
        // listed and would accept a shorter list.
        tables.Expect(gift, sprites.size() == kItemsPerGift && std::ranges::all_of(sprites, exists),
                      "each bubble needs a picture in the gift's sheet");
    }
}

}  // namespace

void CheckCollection(const Tables& tables) {
    CheckCards(tables);
    CheckAchievements(tables);
    CheckGifts(tables);
}

}  // namespace lk::bake
