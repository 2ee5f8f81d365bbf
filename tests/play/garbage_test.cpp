// Whatever lies under a saved key, the game starts and can be played.
#include <filesystem>
#include <fstream>
#include <limits>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "game/frame/state/pref_keys.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/cards/card_manager.h"
#include "play/play_test.h"
#include "play/seeds.h"
#include "play/toddler.h"

namespace lk {
namespace {

using Ints = std::numeric_limits<int>;
using Floats = std::numeric_limits<float>;

// By the index of their type in Prefs::Value.
const std::vector<Prefs::Value> kGarbage[] = {
    {0, -1, 7, 1000, Ints::min(), Ints::max()},
    {-1.5f, Floats::max(), -Floats::infinity()},
    {"", "#_#:", "-1", "9223372036854775807", "-9223372036854775808", "99999999", "2147483647_-1",
     "dress#nothing#../hair", "\xFF\xFE<size=1e9>", "null", "{}", R"({"data":[{}]})",
     R"({"data":[{"key":"x","cardType":1,"currentPieces":-3}]})", R"({"data":[)", std::string(100'000, '[')},
};

// What the toddler's play would seldom save.
const Prefs::Values kRareValues{
    {"dressInfos", "#dress#face#hair#skin#hat#shoes"},
    {"dress", 2},
    {"face", 2},
    {"hair", 2},
    {"skin", 2},
    {"hat", 2},
    {"shoes", 2},
    {"dressIcon", 2},
    {"hatIcon", 2},
    {"dress_2changeColorIndex", 0},
    {"DressEndBuffRatio", 0.1f},
    {"newDressConfig", ""},
    {"totalGameTime", 60.0f},
    {"played_particles_items", ""},
    {"dress_3_GettedPart", "1_2"},
    {"FKJsonName", ""},
    {"bonus_key", 0},
    {"bonus_claim_date", ""},
    {"Get_Sign_Days", 1},
    {"NewhandGift", 0},
    {"MainLevelStar_1", 3},
    {"SpecailFood_Bun", -1},
    {"SessionOver", "0"},
};

class GarbageTest : public PlayTest, public testing::WithParamInterface<int> {
protected:
    // Mostly of the key's own type, since a value of another reads as none at all.
    static void Spoil(Prefs::Values keys, float share, RandomStream& random) {
        for (const auto& [key, value] : keys) {
            if (random.Value() >= share) continue;
            const auto& choices = kGarbage[random.Value() < 0.9f ? value.index() : random.Range(0, 3)];
            Prefs::Set(key, choices[random.Range(0, static_cast<int>(choices.size()))]);
        }
    }
};

TEST_P(GarbageTest, NeverStopsTheGame) {
    RandomStream random(GetParam());
    Toddler::ChooseDevice(options.game, random);
    Launch([&](Driver& game) {
        Toddler::ChooseProgress(random);
        for (const auto& [key, value] : kRareValues) Prefs::Set(key, value);
        Toddler(game, random).Play(240);
    });

    for (const float share : {1.0f, 0.5f, 0.2f, 0.1f}) {
        SCOPED_TRACE(testing::Message() << "with a share of " << share << " spoilt");
        const ScratchFolder copy;
        std::filesystem::copy(profile.Path(), copy.Path());
        options.game.profile = copy.Path();
        random = RandomStream(options.seed = random.Next());
        Launch([&](Driver& game) {
            Spoil(Prefs::All(), share, random);
            ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main" || game.Page() == "P001_Chef"; }));
            Toddler(game, random).Play(60);
            EXPECT_TRUE(FindsTheWayHome(game));
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, GarbageTest, Seeds(4));

// Each measure of progress by a name: a number that only grows, under a saved key or within the card collection and
// the achievements.
std::map<std::string, int> ProgressIn(const Prefs::Values& values) {
    const auto text = [&](std::string_view key) {
        const auto found = values.find(key);
        const std::string* held = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
        return held ? *held : "";
    };
    std::map<std::string, int> progress;
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) progress[key] = *number;
    }
    // Which level was played last, not how far the player has come.
    progress.erase(PrefKeys::kLastPlayLevel.data());
    if (const auto cards = FromJson<CardData>(text(CardManager::saveKey))) {
        for (const CardItemData& card : cards->data)
            progress[fmt::format("card {} of pool {}", card.key, EnumName(card.poolType))] = card.currentPieces;
    }
    if (const auto achievements = FromJson<AchievementDatas>(text(AchievementManager::saveKey))) {
        for (const AchievementData& achievement : achievements->data) {
            progress[fmt::format("achievement {}", achievement.key)] = achievement.currentTime;
            progress[fmt::format("achievement {} received", achievement.key)] = achievement.isReceive;
        }
    }
    return progress;
}

// The ways in which one value can be damaged: gone (a NULL reads as gone), of the other kind, a float in place of
// an int and the other way round, and wild.
std::vector<std::optional<Prefs::Value>> DamagesOf(const Prefs::Value& value) {
    if (std::holds_alternative<std::string>(value)) return {std::nullopt, 1, 1.5f, std::string(100'000, '[')};
    return {std::nullopt, "1", std::holds_alternative<int>(value) ? Prefs::Value(1.0f) : Prefs::Value(1), Ints::min()};
}

std::string Describe(const Prefs::Value& value) {
    const auto text = std::get_if<std::string>(&value);
    if (!text) return std::visit([](auto number) { return fmt::format("{}", number); }, value);
    return fmt::format("a text of {} bytes", text->size());
}

class DamageTest : public PlayTest {};

TEST_F(DamageTest, ADamagedValueTakesBackNoOtherProgress) {
    RandomStream random(7);
    Launch([&](Driver& game) {
        Toddler::ChooseProgress(random);
        for (const auto& [key, value] : kRareValues) Prefs::Set(key, value);
        Toddler(game, random).Play(240);
        EXPECT_TRUE(FindsTheWayHome(game));
    });
    const Prefs::Values played = Saved();
    const std::map<std::string, int> before = ProgressIn(played);
    const ScratchFolder original;
    std::filesystem::copy(profile.Path(), original.Path());

    std::vector<std::string> takenBack;
    for (const auto& [damagedKey, value] : played) {
        for (const std::optional<Prefs::Value>& damage : DamagesOf(value)) {
            const std::string damaged =
                fmt::format("{} damaged as {}", damagedKey, damage ? Describe(*damage) : "nothing");
            SCOPED_TRACE(damaged);
            std::filesystem::remove_all(profile.Path());
            std::filesystem::copy(original.Path(), profile.Path());
            Launch([&](Driver& game) {
                damage ? Prefs::Set(damagedKey, *damage) : Prefs::DeleteKey(damagedKey);
                ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main" || game.Page() == "P001_Chef"; }));
                game.Step(2);
            });
            std::map<std::string, int> after = ProgressIn(Saved());
            for (const auto& [measure, was] : before) {
                if (measure == damagedKey || (damagedKey == CardManager::saveKey && measure.starts_with("card ")) ||
                    (damagedKey == AchievementManager::saveKey && measure.starts_with("achievement ")))
                    continue;
                if (after[measure] < was) takenBack.push_back(fmt::format("{}: {}", damaged, measure));
            }
        }
    }
    EXPECT_THAT(takenBack, testing::IsEmpty());
}

// The measures that are lower than they were, or gone. They only grow, and a launch may raise some of them (a bill
// left open is paid, say), so nothing lower is what a damage that took nothing back leaves.
std::vector<std::string> LowerThan(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
    std::vector<std::string> lower;
    for (const auto& [measure, was] : before) {
        const auto found = after.find(measure);
        if (found == after.end() || found->second < was)
            lower.push_back(fmt::format("{}: {} -> {}", measure, was,
                                        found == after.end() ? "gone" : fmt::format("{}", found->second)));
    }
    return lower;
}

// How often the profile's log holds the text.
int LinesWith(const std::string& profile, std::string_view text) {
    std::ifstream log(profile + "/game.log");
    int count = 0;
    for (std::string line; std::getline(log, line);) count += line.find(text) != line.npos;
    return count;
}

// SQLite's own check passes a save whose text was cut short, but the game cannot read it.
TEST_F(DamageTest, ACollectionCutShortSetsTheSaveAsideAndItsGoodCopyIsUsed) {
    Launch([&](Driver& game) {
        RandomStream random(3);
        Toddler::ChooseProgress(random);
        Toddler(game, random).Play(60);
    });
    const auto cards = std::get<std::string>(Saved().at(CardManager::saveKey));
    SaveDatabase(profile / "save.db").Write({{CardManager::saveKey, cards.substr(0, cards.size() * 2 / 5)}});
    Launch([&](Driver& game) {
        EXPECT_EQ(Prefs::GetString(CardManager::saveKey), cards);
        game.Step(2);
    });
    EXPECT_TRUE(std::filesystem::exists(profile / "save.damaged-1.db"));
    EXPECT_EQ(std::get<std::string>(SaveDatabase::ReadFile(profile / "save.db").at(CardManager::saveKey)), cards);
    // The log is opened after the save, and still tells of the mending, once.
    EXPECT_EQ(LinesWith(profile.Path(), "using its last good copy"), 1);

    std::filesystem::remove(profile / "save.db");
    Launch([&](Driver&) { EXPECT_EQ(Prefs::GetString(CardManager::saveKey), cards); });
    EXPECT_EQ(LinesWith(profile.Path(), "The save cannot be used (it is missing); using its last good copy"), 1);
}

// A collection that reads but lacks records which the tables list has lost them: they come back from the good copy,
// which never takes the shorter collection.
TEST_F(DamageTest, ACollectionThatLacksRecordsTakesThemBackFromItsGoodCopy) {
    Launch([&](Driver& game) {
        RandomStream random(5);
        Toddler::ChooseProgress(random);
        Toddler(game, random).Play(60);
        // Pieces on the cards at the end, which a cut loses first.
        const Cards all = CardManager::Instance().GetCards();
        for (size_t index = all.size() - 3; index < all.size(); ++index) all[index]->SetCurrentPieces(1);
    });
    // The collections' measures alone: other counts grow with each launch.
    const auto collected = [](const Prefs::Values& values) {
        std::map<std::string, int> progress = ProgressIn(values);
        std::erase_if(progress, [](const auto& measure) {
            return !measure.first.starts_with("card ") && !measure.first.starts_with("achievement ");
        });
        return progress;
    };
    const Prefs::Values played = Saved();
    const std::map<std::string, int> before = collected(played);
    auto cards = FromJson<CardData>(std::get<std::string>(played.at(CardManager::saveKey))).value();
    auto achievements =
        FromJson<AchievementDatas>(std::get<std::string>(played.at(AchievementManager::saveKey))).value();
    ASSERT_EQ(cards.data.size(), 31u);
    ASSERT_EQ(achievements.data.size(), 8u);
    cards.data.resize(15);
    achievements.data.erase(achievements.data.begin(), achievements.data.begin() + 4);
    SaveDatabase(profile / "save.db")
        .Write({{CardManager::saveKey, ToJson(cards)}, {AchievementManager::saveKey, ToJson(achievements)}});

    Launch([&](Driver& game) {
        EXPECT_THAT(LowerThan(before, collected(Prefs::All())), testing::IsEmpty());
        game.Step(2);
    });
    EXPECT_THAT(LowerThan(before, collected(Saved())), testing::IsEmpty());
    EXPECT_THAT(LowerThan(before, collected(SaveDatabase::ReadFile(profile / "save.good.db"))), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(profile / "save.damaged-1.db"));
    EXPECT_EQ(LinesWith(profile.Path(), "lacks some of its records"), 2);
}

}  // namespace
}  // namespace lk
