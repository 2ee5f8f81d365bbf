// Whatever lies under a saved key, the game starts and can be played.
#include <filesystem>
#include <limits>

#include "engine/storage/prefs.h"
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

}  // namespace
}  // namespace lk
