// What the restaurant takes for granted about its levels, upgrades and tutorial texts.
#include "bake/tables.h"
#include "game/progression/main_data.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/simulation/record/order_book.h"
#include "game/restaurant/simulation/record/party.h"

namespace lk::bake {

namespace {

// Checks the rows of the guest, tutorial and upgrade tables against the rules that the game's code
// relies on. CheckLevels numbers the rows of each group from 1 and passes them to CheckLevel,
// which runs the checks for dialogue, guests, orders and stars. That number, not the row's key,
// decides which foods are on the menu and which rows are special. Lists inside a field are
// separated by "#", and ListOf drops their empty parts.
std::vector<std::string> ListOf(const std::string& text) { return Strings::SplitNonEmpty(text, "#"); }

// An unknown or empty name is on no menu, so callers have to let an empty field through
// themselves.
bool IsOnMenu(std::string_view item, int level) {
    if (item == "Pastry") return level >= UpgradeData::kPastryLevel;
    if (item == "BBQ") return level >= UpgradeData::kGrillLevel;
    return item == "Bun" || item == "Tea" || item == "Sugar";
}

void CheckDialogue(const Tables& tables, const GuestConfig& row, int level) {
    // The first level and the closing story must have a dialogue, while other rows may leave it
    // out.
    if (row.vip_dialog.empty() && level != 1 && level != MainData::kClosingStoryRow) return;
    tables.Expect(row, ListOf(row.vip_dialog).size() == 2, "a dialogue has two lines");
    tables.Expect(row, ListOf(row.Male).size() == 2, "a dialogue has two voices");
}

void CheckVips(const Tables& tables, const GuestConfig& row) {
    // A vip_id and type 1 require each other, so a row with either one is checked in full. Type 1
    // without a vip_id fails because the party is empty.
    if (row.vip_id.empty() && row.type != 1) return;
    const PlayerIds party = ParsePlayerIds(row.vip_id);
    // The test for an empty party comes first because front() needs an element.
    const bool isOneParty = !party.empty() && party.size() == ListOf(row.vip_id).size() && IsVip(party.front()) &&
                            party == GetPaPaPaVIPList(party.front());
    tables.Expect(row, row.type == 1, "a level with a vip_id has type 1");
    tables.Expect(row, isOneParty, "vip_id is one whole party, with its leader first");
}

void CheckOrders(const Tables& tables, const GuestConfig& row, int level) {
    tables.Expect(row, row.SpecialFood.empty() || IsOnMenu(row.SpecialFood, level),
                  "SpecialFood is one food that is on the menu by then");
    if (!row.IsStoryLevel()) return;

    const std::vector<std::string> order = ListOf(row.plot_food);
    tables.Expect(row, order.size() == 1 || (order.size() == 2 && order[0] != order[1]),
                  "plot_food is one food, or two different ones");
    for (const std::string& name : order) {
        const auto food = ParseEnum<FoodTypeName>(name);
        // The test of `food` guards the dereference, so a name that is no FoodTypeName is reported
        // like a food that comes too late.
        tables.Expect(row, food && food != FoodTypeName::Bun02 && IsOnMenu(UpgradeItemOf(*food), level),
                      name + " is not on the menu by then");
    }
}

void CheckStars(const Tables& tables, const GuestConfig& row) {
    std::vector<int> needed;
    // Text that is no number becomes -1, which the test for 0 below rejects.
    for (const std::string& text : ListOf(row.StarLevel)) needed.push_back(Strings::ParseInt(text).value_or(-1));
    const bool ascends = needed.size() == 3 && 0 <= needed[0] && needed[0] < needed[1] && needed[1] < needed[2];
    // A SpecialFood takes one guest off the count. With a num of 20 and a SpecialFood, 19 can be
    // served, so "10#15#19" passes and "10#15#20" does not.
    const int servable = row.num - (row.SpecialFood.empty() ? 0 : 1);
    tables.Expect(row, ascends, "StarLevel is three ascending counts");
    // Without three ascending counts this passes, which avoids a second complaint and keeps
    // needed[2] from being read when it may not exist.
    tables.Expect(row, !ascends || needed[2] <= servable, "the third star is out of reach");
}

void CheckLevel(const Tables& tables, const GuestConfig& row, int level) {
    tables.Expect(row, row.key == std::to_string(level), "the rows are numbered in order, from 1");
    CheckDialogue(tables, row, level);
    // The closing story is no playable level, so only its key and dialogue are checked.
    if (level >= MainData::kClosingStoryRow) return;

    CheckVips(tables, row);
    CheckOrders(tables, row, level);
    CheckStars(tables, row);
    tables.Expect(row, row.GuestTime > 0 && row.MaxBleed > 0, "GuestTime and MaxBleed are above 0");
    tables.Expect(row, row.NotBleedTo0 == 0 || row.NotBleedTo0 == 1, "NotBleedTo0 is 0 or 1");
    // Exactly one of the two may hold, so a failure limit without a tip is reported, and so is a
    // tip without a limit.
    tables.Expect(row, row.IsTaskLevel() != row.TaskTip.empty(), "a TaskTip goes with a failure limit");
    tables.Expect(row, level != 1 || (row.vip_id.empty() && !row.IsTaskLevel()),
                  "the tutorial's level has no vip_id and no failure limit");
}

void CheckUpgrades(const Tables& tables) {
    constexpr int kCookingSeconds = 8, kTutorialCookingSeconds = 3;
    for (const UpgradelItemsConfig& row : tables.Rows<UpgradelItemsConfigByte>()) {
        // The saving must stay below the cooking time. A time of 7 passes for most upgrades and 8
        // does not, while Steamer_1 has to stay below 3.
        tables.Expect(row, row.time < (row.key == "Steamer_1" ? kTutorialCookingSeconds : kCookingSeconds),
                      "it saves all of the cooking time");
        tables.Expect(row, tables.HasFile(row.iconPath + "_Atlas/" + row.IconName + ".sprite"), "no such icon");
    }
    for (const UpgradeCategoryConfig& item : tables.Rows<UpgradeCategoryConfigByte>()) {
        // Counts down to 1, so an itemsCount of "3" looks up the keys ending in _3, _2 and _1.
        // Text that is no number counts as 0 and looks up none.
        for (int level = Strings::ParseInt(item.itemsCount).value_or(0); level > 0; --level) {
            const std::string key = fmt::format("{}_{}", item.key, level);
            tables.Expect(item, tables.Has<UpgradelItemsConfigByte>(key), "no upgrade " + key);
        }
    }
}

}  // namespace

void CheckLevels(const Tables& tables) {
    for (const auto& rows : tables.Whole<GuestConfigByte>().data) {
        for (int level = 0; const GuestConfig& row : rows) CheckLevel(tables, row, ++level);
        // The complaint is attached to the last row, so an empty group has to be skipped.
        if (!rows.empty())
            tables.Expect(rows.back(), rows.size() == MainData::kClosingStoryRow,
                          fmt::format("there are {} rows, a level's for each of the {} of MainData::kLastLevel and "
                                      "then the closing story's",
                                      MainData::kClosingStoryRow, MainData::kLastLevel));
    }
    for (const NewGuideConfig& row : tables.Rows<NewGuideConfigByte>())
        tables.Expect(row, row.txt_type >= 1 && row.txt_type <= 5, "txt_type is from 1 to 5");
    CheckUpgrades(tables);
}

}  // namespace lk::bake
