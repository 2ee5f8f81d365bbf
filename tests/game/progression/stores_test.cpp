/*
 * Checks the stores that keep progress in Prefs: main levels, upgrades, achievements and the card
 * collection. A test writes raw keys, works through the store and then reads the answers or the
 * keys back. Levels and upgrades use a key each and see changes to it at once, while achievements
 * and cards are each one JSON string that has to be in place before Instance is called. Several
 * tests damage the saved values on purpose, to show what is repaired, what is ignored and what is
 * left untouched.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/storage/prefs.h"
#include "game/frame/config/collection_tables.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/cards/card_manager.h"
#include "game/progression/main_data.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "support/engine_test.h"

namespace lk {
namespace {

class Stores : public EngineTest {
protected:
    Stores() { options.packageFolder = kPackage; }

    // Fetched before the test body writes its keys, which works because both stores look the keys
    // up when asked.
    MainData& levels = MainData::instance();
    UpgradeData& upgrades = UpgradeData::instance();
};

TEST_F(Stores, OnlyPassingTheHighestLevelUnlocksTheNext) {
    Prefs::SetInt("MainLevel", 8);
    levels.SetMainLevelStar(5, 3);
    levels.SetMainLevelStar(5, 1);
    // The last result stands, not the best: 1 replaces the 3 saved just before.
    EXPECT_EQ(Prefs::GetInt("MainLevelStar_5"), 1);
    EXPECT_EQ(levels.GetMainLevel(), 8);
    for (int level = 8; level <= MainData::kLastLevel; ++level) levels.SetMainLevelStar(level, 2);
    // The saved number runs one past the last level, which records that the last one was passed.
    // GetMainLevel caps it, so callers never get a level that does not exist.
    EXPECT_EQ(Prefs::GetInt("MainLevel"), MainData::kLastLevel + 1);
    EXPECT_EQ(levels.GetMainLevel(), MainData::kLastLevel);
}

TEST_F(Stores, ADamagedMainLevelTakesBackNoLevelThatOtherKeysProve) {
    // The key is missing, is text, is a fraction, or is a whole number far out of range.
    const std::optional<Prefs::Value> damages[] = {std::nullopt, "12", 3.75f, std::numeric_limits<int>::min()};
    for (const auto& damage : damages) {
        Prefs::DeleteAll();
        for (int level = 1; level <= 11; ++level) Prefs::SetInt("MainLevelStar_" + std::to_string(level), 2);
        Prefs::SetInt("MainDataLockLevel", 12);
        if (damage) Prefs::Set("MainLevel", *damage);
        // Stars up to level 11 prove that level 12 is open, and the lock level says 12 as well, so
        // the answer is 12 whatever the damaged key holds.
        EXPECT_EQ(levels.GetMainLevel(), 12);
        // Replaying the first level unlocks nothing, and takes nothing back.
        levels.SetMainLevelStar(1, 3);
        EXPECT_EQ(levels.GetMainLevel(), 12);
        // Passing the level that was worked out from the other keys writes a sound number again:
        // 12 + 1.
        levels.SetMainLevelStar(12, 1);
        EXPECT_EQ(Prefs::GetInt("MainLevel"), 13);
    }

    // Either key alone is proof.
    Prefs::DeleteAll();
    // A star shows that its level was passed, so 4 opens 5. The lock level below names the open
    // level itself, so 7 stays 7.
    Prefs::SetInt("MainLevelStar_4", 1);
    EXPECT_EQ(levels.GetMainLevel(), 5);
    Prefs::DeleteAll();
    Prefs::SetInt("MainDataLockLevel", 7);
    EXPECT_EQ(levels.GetMainLevel(), 7);
}

TEST_F(Stores, UpgradesStartAtOneAndAreFinishedWithoutTheStationsThatAreStillShut) {
    // Before the defaults are set there is no level to name, and the key is "0" rather than
    // "Tea_0".
    EXPECT_EQ(upgrades.GetUpgradeLockLevelKey("Tea"), "0");
    upgrades.InitDefaults();
    EXPECT_TRUE(VNGameManagerTessel::isItemGetted("Abacus_1"));
    for (const char* item : {"Steamer", "Bun", "Tea", "SugarS", "Sugar", "Tray"})
        upgrades.SetUpgradwLockLevel(item, UpgradeData::MaxLevel(item));
    // A second call must not put the raised items back to one. The key joins the name and the
    // level, here "Tea_5".
    upgrades.InitDefaults();
    EXPECT_EQ(upgrades.GetUpgradeLockLevelKey("Tea"), "Tea_5");

    // The answers depend on the main level too, so each check sets it first and then asks all
    // three.
    const auto finishedAt = [&](int level) {
        Prefs::SetInt("MainLevel", level);
        return std::array{upgrades.PropsFinishDown(), upgrades.PropsFinishDown3(), upgrades.PropsFinishDown4()};
    };
    // At level 2 the six finished items are enough for PropsFinishDown3, though Plate and Pastry
    // are not finished yet. With those at 5, PropsFinishDown4 holds at level 3, and at level 4
    // none of the three does.
    EXPECT_EQ(finishedAt(2), (std::array{false, true, false}));
    for (const char* item : {"Plate", "Pastry"}) upgrades.SetUpgradwLockLevel(item, 5);
    EXPECT_EQ(finishedAt(3), (std::array{false, false, true}));
    EXPECT_EQ(finishedAt(4), (std::array{false, false, false}));
}

// The mark of the first-run defaults may be lost to damage while the levels are still there.
TEST_F(Stores, TheFirstRunDefaultsTakeNoSavedLevelBack) {
    // Only the whole number 1 counts as the mark. A missing one, a 0, a fraction and a text all
    // make InitDefaults run again.
    for (const std::optional<Prefs::Value>& damaged : {std::optional<Prefs::Value>{}, {0}, {1.0f}, {"1"}}) {
        // Shows which kind of value failed, with 3 for the missing mark.
        SCOPED_TRACE(damaged ? damaged->index() : 3);
        Prefs::DeleteAll();
        Prefs::SetInt("Steamer", 4);
        Prefs::SetInt("Abacus", 3);
        // Text where a number belongs is no saved level, so Tea falls back to 1 like Wall, which
        // has no key, while Steamer and Abacus keep theirs.
        Prefs::SetString("Tea", "5");
        if (damaged) Prefs::Set(PrefKeys::kUpgradeDefault, *damaged);
        upgrades.InitDefaults();
        EXPECT_EQ(Prefs::GetInt(PrefKeys::kUpgradeDefault), 1);
        EXPECT_EQ(upgrades.GetUpgrageLockLevel("Steamer"), 4);
        EXPECT_EQ(upgrades.GetUpgrageLockLevel("Abacus"), 3);
        EXPECT_EQ(upgrades.GetUpgrageLockLevel("Tea"), 1);
        EXPECT_EQ(upgrades.GetUpgrageLockLevel("Wall"), 1);
    }
}

TEST_F(Stores, AnAchievementCountsToItsTargetAndThenWaitsToBeReceived) {
    Prefs::SetString(AchievementManager::saveKey, R"({"data":[{"key":1,"totalTime":10,"currentTime":8}]})");
    AchievementManager& achievements = AchievementManager::Instance();
    EXPECT_EQ(AchievementManager::GetDoneNum(achievements.FindData(1)), 8);
    EXPECT_EQ(AchievementManager::GetDoneNum(nullptr), 0);
    achievements.IncreaseDoneNum(1);
    // No achievement has this key, and the call must change nothing.
    achievements.IncreaseDoneNum(2);
    EXPECT_EQ(AchievementManager::GetDoneNum(achievements.FindData(1)), 9);
    EXPECT_FALSE(achievements.OwnNew());
    achievements.IncreaseDoneNum(1);
    // One step beyond the target: the count goes from 9 to 10 and stays there, as the saved text
    // below shows.
    achievements.IncreaseDoneNum(1);
    // ReceiveAll only answers whether everything has been received. It does not hand anything out;
    // ReceiveAward does that.
    EXPECT_TRUE(achievements.OwnNew() && !achievements.ReceiveAll());
    achievements.ReceiveAward(1);
    EXPECT_TRUE(!achievements.OwnNew() && achievements.ReceiveAll());
    // Compared as a whole, so the order of the fields and the defaults written for absent ones,
    // such as fkName, are fixed here as well.
    EXPECT_EQ(Prefs::GetString(AchievementManager::saveKey),
              R"({"data":[{"key":1,"totalTime":10,"fkName":"","isReceive":true,"isComplete":true,"currentTime":10}]})");
}

TEST_F(Stores, AnAchievementOfNoTaskIsDropped) {
    // The empty entry would get key 0, which stands for no task. It is dropped without harming the
    // entry after it.
    Prefs::SetString(AchievementManager::saveKey, R"({"data":[{},{"key":1,"totalTime":10}]})");
    AchievementManager& achievements = AchievementManager::Instance();
    EXPECT_FALSE(achievements.FindData(0));
    EXPECT_TRUE(achievements.FindData(1));
}

TEST_F(Stores, SavesThatCannotBeReadAreKept) {
    // Cut off in the middle, so neither text can be parsed.
    for (const char* key : {AchievementManager::saveKey, CardManager::saveKey}) Prefs::SetString(key, "{\"data\":[");
    // Saving now would overwrite the only copy of the player's data. The managers go on working in
    // memory, as the two added cards show, but leave the stored text alone.
    AchievementManager::Instance().SaveData();
    CardManager::Instance().AddToolCard("NoFail", 2);
    EXPECT_EQ(CardManager::Instance().GetToolCardNum("NoFail"), 2);
    for (const char* key : {AchievementManager::saveKey, CardManager::saveKey})
        EXPECT_EQ(Prefs::GetString(key), "{\"data\":[");
}

// A saved collection stays as it was made, also when it lacks a helper card that the tables have.
TEST_F(Stores, AHelperCardThatTheCollectionLacksIsNotGiven) {
    const std::string saved = R"({"data":[{"key":"x","cardType":1}]})";
    Prefs::SetString(CardManager::saveKey, saved);
    CardManager& cards = CardManager::Instance();
    for (const char* key : {"NoFail", "MustVIP", "ResetPatience", "FastFinish"}) cards.AddToolCard(key, 1);
    EXPECT_EQ(cards.GetToolCardNum("NoFail"), 0);
    EXPECT_FALSE(cards.ReduceToolCard("NoFail", 1));
    EXPECT_EQ(cards.GetCards().size(), 1u);
    // Equal to the last character, so the four calls did not save either; a save would have
    // written out the remaining fields.
    EXPECT_EQ(Prefs::GetString(CardManager::saveKey), saved);
}

TEST_F(Stores, AHelperCardsStockIsSpreadOverBothPools) {
    CardManager& cards = CardManager::Instance();
    // With nothing saved, both pools are built from the tables, one card for each row.
    EXPECT_EQ(cards.normalPool.size(), CardOrdinaryConfigByte::Rows().size());
    EXPECT_EQ(cards.highPool.size(), CardHighConfigByte::Rows().size());
    cards.AddToolCard("NoFail", 1);
    // AddToolCard put its piece into the ordinary record, so this one makes the total 2.
    cards.GetCard("NoFail", POOLTYPE::HIGH)->SetCurrentPieces(1);
    EXPECT_EQ(cards.GetToolCardNum("NoFail"), 2);
    EXPECT_EQ(cards.GetPropCard(PropCardType::NoFail), cards.GetCard("NoFail"));
    EXPECT_EQ(cards.GetPropCard(PropCardType::NoFail)->key, "NoFail");
    // The fuller of its two records.
    cards.GetCard("NoFail", POOLTYPE::ORDINARY)->progress = 20;
    cards.GetCard("NoFail", POOLTYPE::HIGH)->progress = 35;
    EXPECT_EQ(cards.GetToolCardProgress("NoFail"), 35);
    EXPECT_EQ(cards.GetToolCardProgress("Nothing"), 0);
    // A reduction is taken from a single record. The two hold 1 each, so asking for 2 fails
    // although the total is 2, and nothing is taken.
    EXPECT_FALSE(cards.ReduceToolCard("NoFail", 2));
    EXPECT_TRUE(cards.ReduceToolCard("NoFail", 1));
    // The ordinary record is used up first, then the high one, and a third request finds both
    // empty.
    EXPECT_EQ(cards.GetCard("NoFail", POOLTYPE::ORDINARY)->currentPieces, 0);
    EXPECT_TRUE(cards.ReduceToolCard("NoFail", 1));
    EXPECT_FALSE(cards.ReduceToolCard("NoFail", 1));
}

TEST_F(Stores, AFullCardGivesItsItemAndShowsADotUntilItIsLookedAt) {
    // The field "later" is unknown to the card and must not stop the rest from being read.
    Prefs::SetString(CardManager::saveKey,
                     R"({"data":[{"key":"Abacus_2","totalPieces":3,"cardType":2,"starLevel":4,"later":1}]})");
    CardManager& cards = CardManager::Instance();
    CardItemData& card = *cards.GetCard("Abacus_2");
    card.SetCurrentPieces(2);
    cards.SetDataChecked(card.key, true);
    // 2 of 3 pieces make 66.7 percent, cut down to 66.
    EXPECT_EQ(card.progress, 66);
    EXPECT_FALSE(VNGameManagerTessel::isItemGetted(card.key) || cards.CheckCommonUIRedPoint());

    card.SetCurrentPieces(3);
    // The card was marked as looked at a moment ago, yet completing it brings the dot back and
    // gives the item.
    EXPECT_TRUE(VNGameManagerTessel::isItemGetted(card.key) && cards.CheckCommonUIRedPoint());
    EXPECT_EQ(AchievementManager::Instance().FindData(AchievementKey::kRareCardFull)->currentTime, 1);
    cards.SetDataChecked(card.key, true);
    EXPECT_FALSE(cards.CheckCommonUIRedPoint());
    // The record closes right after progress, so the unknown field is not written back.
    EXPECT_THAT(
        Prefs::GetString(CardManager::saveKey),
        testing::HasSubstr(R"("data":[{"key":"Abacus_2","intKey":0,"isChecked":true,"isUpgradeChecked":1,)"
                           R"("totalPieces":3,"questionOrder":0,"cardType":2,"order":0,"interval":0,)"
                           R"("starLevel":4,"poolType":0,"currentPieces":3,"lastShowRound":0,"progress":100}])"));
}

}  // namespace
}  // namespace lk
