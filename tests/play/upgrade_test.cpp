#include "assets/dynamic/dynamic_asset.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/frame/config/upgrade_tables.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/util/values.h"
#include "game/progression/cards/card_manager.h"
#include "game/progression/scene/up_grade_base.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "play/home_test.h"

namespace lk {
namespace {

class Upgrades : public HomeTest {
protected:
    void InShop(const Saved& saved, const std::function<void(Driver&)>& play) {
        AtHome(saved, [&](Driver& game) {
            TAP(game, "Food");
            ASSERT_TRUE(Opens(game, "Upgrade"));
            game.Step(0.5f);
            play(game);
        });
    }

    static int Level(std::string_view item) { return UpgradeData::instance().GetUpgrageLockLevel(item); }
    static int Price(std::string_view level) { return UpgradelItemsConfigByte::At(level).num; }

    // Waits for the popup to go and the room to be redrawn.
    static bool RoomShows(Driver& game, std::string_view sprite) {
        const auto isShown = [sprite](Ref<DynamicAsset> picture) { return picture->SpriteName() == sprite; };
        return Closes(game, "Upgrade") &&
               game.StepUntil([&] { return std::ranges::any_of(Scenes::FindAll<DynamicAsset>(), isShown); }, 10);
    }
};

TEST_F(Upgrades, ABoughtLevelIsChargedOnceShowsInTheRoomAndIsKept) {
    InShop({{"GameCoinNumber", 1000}}, [](Driver& game) {
        const EventLog events;
        EXPECT_FALSE(game.Find("content/BBQ") || game.Find("content/Pastry")) << "these stations are still shut";
        TAP(game, "content/Steamer");
        ASSERT_TRUE(Hammer(game, "2/Button"));
        ASSERT_TRUE(Hammer(game, "frame/start"));
        EXPECT_TRUE(RoomShows(game, "Steamer02"));
        EXPECT_THAT(events["useTael"],
                    testing::ElementsAre(fmt::format("1,{},{},Steamer_2,Steamer", Price("Steamer_2"), Coins())));
    });
    InShop({}, [](Driver& game) {
        EXPECT_EQ(Coins(), 1000 - Price("Steamer_2"));
        TAP(game, "frame/start");
        EXPECT_TRUE(RoomShows(game, "Steamer02"));
    });
}

// The arrow keeps beside the chosen icon as the bar scrolls, and not before: an item above it that is finished moves
// the icon up, and the arrow stays where it was until the bar moves.
TEST_F(Upgrades, TheArrowFollowsItsIconWhenTheBarScrolls) {
    InShop({}, [](Driver& game) {
        TAP(game, "content/Tea");
        game.Step(0.5f);
        const Ref<Node> arrow = Node::FindActive("Upgrade/frame/arrow"), tea = Node::FindActive("content/Tea");
        const float before = arrow->Position().y;
        ASSERT_EQ(before, tea->Position().y);

        Node::FindActive("content/Steamer")->SetActive(false);
        game.Step(0.2f);
        ASSERT_NE(tea->Position().y, before) << "the icons close up";
        EXPECT_EQ(arrow->Position().y, before);

        const Vec2 bar = game.Find("Upgrade/frame/iconBar")->rect.Center();
        game.Drag(bar, bar + Vec2(0, 120), 0.3f);
        game.Step(1);
        EXPECT_EQ(arrow->Position().y, tea->Position().y);
    });
}

// The shop takes the draw popup's closing slot for itself, in place of what was there.
TEST_F(Upgrades, TheShopTakesTheDrawsClosingSlot) {
    AtHome({}, [](Driver& game) {
        bool heard = false;
        const Ref<Node> listener = Node::Create("listener");
        listener->KeepAcrossScenes();
        CardManager::Instance().CardGetCloseBeginCallback.Add(listener, [&heard] { heard = true; });
        TAP(game, "Food");
        ASSERT_TRUE(Opens(game, "Upgrade"));
        CardManager::Instance().CardGetCloseBeginCallback.Raise();
        EXPECT_FALSE(heard);
        listener->Destroy();
    });
}

// Neither the shop nor the HUD offers a way home while it is open, not even once a card draw over it has closed.
TEST_F(Upgrades, StartIsTheShopsOnlyWayOn) {
    InShop({}, [](Driver& game) {
        EXPECT_FALSE(game.Find("Upgrade/frame/back"));
        EXPECT_FALSE(game.Find("home"));
        TAP(game, "decoration");
        TAP(game, "2/Button");
        ASSERT_TRUE(Opens(game, "CardGet"));
        game.Step(0.5f);
        TAP(game, "home");
        ASSERT_TRUE(Closes(game, "CardGet"));
        game.Step(1);
        EXPECT_FALSE(game.Find("home"));
        TAP(game, "frame/start");
        ASSERT_TRUE(Closes(game, "Upgrade"));
        EXPECT_TRUE(game.StepUntil([&] { return game.Find("home").has_value(); }, 10));
    });
}

// A food's list starts at the next level, for coins, then the one after, for a video; the counter's tab lists the
// abacus alone, with every icon of the bar out of sight.
TEST_F(Upgrades, TheListOffersTheLevelsStillToComeAndTheCounterTabTheAbacus) {
    InShop({}, [](Driver& game) {
        TAP(game, "content/Bun");
        const auto face = [&game](int level) -> std::string {
            for (const char* mark : {"upgrade", "AD", "before"})
                if (game.Find(fmt::format("{}/Button/{}", level, mark))) return mark;
            return "";
        };
        EXPECT_FALSE(game.Find("1/Button"));
        EXPECT_EQ(face(2), "upgrade");
        EXPECT_EQ(face(3), "AD");
        EXPECT_EQ(face(4), "before");

        TAP(game, "decoration");
        EXPECT_TRUE(game.Find("1/Button/current"));
        for (const char* key : UpgradeData::UpgradeDecorateList)
            EXPECT_FALSE(game.Find(fmt::format("iconBar/content/{}", key))) << key;
    });
}

TEST_F(Upgrades, QuittingWhileTheCoinsFlyKeepsWhatWasPaidFor) {
    InShop({{"GameCoinNumber", 1000}}, [](Driver& game) { TAP(game, "2/Button"); });
    AtHome({}, [](Driver&) { EXPECT_EQ(std::pair(Level("Bun"), Coins()), std::pair(2, 1000 - Price("Bun_2"))); });
}

TEST_F(Upgrades, ALevelThatTheSaveHasLostDoesNotStopTheStart) {
    AtHome({}, [](Driver&) { UpgradeData::instance().InitDefaults(); });
    InShop({{"Tea", 0}}, [](Driver& game) {
        TAP(game, "frame/start");
        EXPECT_TRUE(Closes(game, "Upgrade"));
    });
}

TEST_F(Upgrades, WithoutCoinsOnlyAWholeVideoUpgradesAndThatByTwoLevels) {
    InShop({{"GameCoinNumber", 0}}, [](Driver& game) {
        TAP(game, "2/Button");
        TAP(game, "closeTextBtn");
        TAP(game, "4/Button");
        SetVideos(game, VideoMode::Cancel);
        TAP(game, "3/Button");
        SitThroughVideo(game);
        EXPECT_EQ(Level("Bun"), 1);

        SetVideos(game, VideoMode::Complete);
        ASSERT_TRUE(Hammer(game, "3/Button"));
        SitThroughVideo(game);
        EXPECT_EQ(Level("Bun"), 3);
        EXPECT_FALSE(game.Find("3/Button"));
        EXPECT_TRUE(PBase::IsSceneTouchEable());
    });
}

TEST_F(Upgrades, TheLastUpgradeClosesThePopupAndStillShows) {
    InShop({{"GameCoinNumber", 1000},
            {"UpgradeDefault", 1},
            {"Steamer", 4},
            {"Bun", 5},
            {"Tea", 5},
            {"SugarS", 5},
            {"Sugar", 5},
            {"Tray", 3},
            {"BBQS", 1},
            {"BBQ", 1},
            {"Plate", 1},
            {"Pastry", 1},
            {"DTable", 1},
            {"Counter", 1},
            {"CTable", 1},
            {"Table", 1},
            {"Wall", 1},
            {"Abacus", 1}},
           [](Driver& game) {
               TAP(game, "5/Button");
               EXPECT_TRUE(RoomShows(game, "Steamer05"));
           });
}

TEST_F(Upgrades, ASecondVisitPointsAtWhatTheSpecialGuestWants) {
    InShop({{"MainLevel", 8}, {"SpecailFood_Sugar", 2}}, [](Driver& game) {
        EXPECT_FALSE(game.Find("Upgrade_it/bubble"));
        TAP(game, "frame/start");
        ASSERT_TRUE(Closes(game, "Upgrade"));
    });
    InShop({}, [](Driver& game) {
        game.Step(3);
        EXPECT_TRUE(game.Find("Upgrade_it/bubble") && game.Find("Sugar/Selected"));
        TAP(game, "content/Tea");
        EXPECT_FALSE(game.Find("Upgrade_it/bubble"));
    });
}

TEST_F(Upgrades, ADecorationIsWonByCardsAndPutUpAtOnce) {
    InShop({}, [](Driver& game) {
        TAP(game, "decoration");
        TAP(game, "2/Button");
        ASSERT_TRUE(Opens(game, "CardGet"));
        CardItemData& card = *CardManager::Instance().GetCard("Abacus_2");
        card.SetCurrentPieces(card.totalPieces);
        game.Step(0.5f);
        TAP(game, "home");
        ASSERT_TRUE(Closes(game, "CardGet"));
        EXPECT_THAT(game.Popups(), testing::ElementsAre("Upgrade"));
        EXPECT_TRUE(game.Find("decoration/badge"));

        TAP(game, "2/Button");
        EXPECT_TRUE(RoomShows(game, "Abacus02"));
        EXPECT_EQ(card.isUpgradeChecked, CardItemData::kUpgradeApplied);
    });
}

// The counter and the table celebrate on their new models, and the dining table in the room around it, a frame after
// asking for them; the floor celebrates a frame before it is painted.
TEST_F(Upgrades, EachUpgradeSparklesOnWhatThePartNames) {
    InShop({}, [](Driver& game) {
        const auto sparkleOf = [](Ref<Node> place) {
            Ref<Node> found;
            place->Parent()->Visit(Search::Active, [&](Node& each) {
                if (each.name.starts_with("upgrade_long")) found = &each;
            });
            return found;
        };
        for (const char* name : {"CounterModel", "SweetTables", "DTable01"}) {
            // The grill is brought out in a later level.
            const Ref<Node> place = Node::FindActive("GameView")->FindDeep(name);
            ASSERT_TRUE(place) << name;
            place->SetActive(true);
            const Ref<UpGradeBase> upgrade = place->Get<UpGradeBase>();
            upgrade->Start(upgrade->Refresh(2, false));
            game.Step(1);
            const Ref<Node> sparkle = sparkleOf(place);
            ASSERT_TRUE(sparkle) << name;
            EXPECT_NE(sparkle->Parent(), place) << name;
        }

        const Ref<Node> floor = Node::FindActive("Floor");
        const Ref<MeshRenderer> paint = floor->GetInChildren<MeshRenderer>();
        const Asset<Material> before = paint->SharedMaterial();
        const Ref<UpGradeBase> upgrade = floor->Get<UpGradeBase>();
        upgrade->Start(upgrade->Refresh(2, false));
        int sparkledAt = -1, paintedAt = -1;
        for (int frame = 0; frame < 60 && paintedAt < 0; ++frame) {
            game.Step(Time::kDelta);
            if (sparkledAt < 0 && floor->Find("upgrade_long01")) sparkledAt = frame;
            if (paint->SharedMaterial() != before) paintedAt = frame;
        }
        EXPECT_GE(sparkledAt, 0);
        EXPECT_GT(paintedAt, sparkledAt);
    });
}

// A refresh records the level and changes the object a frame later; what celebrates does so on the frame after the
// change, and is done one frame after that. The tea set is done with its change, and the grill, which celebrates by
// itself, a frame after it.
TEST_F(Upgrades, EachRefreshTakesItsFrames) {
    InShop({}, [](Driver& game) {
        const auto framesOf = [&](Ref<UpGradeBase> upgrade, const std::function<void(int)>& eachFrame) {
            const RoutineHandle refresh = upgrade->Start(upgrade->Refresh(2, false));
            int frames = 0;
            for (; frames < 10 && !refresh.IsDone(); ++frames) {
                eachFrame(frames);
                game.Step(Time::kDelta);
            }
            return frames;
        };
        const Ref<UpGradeBase> abacus = Node::FindActive("Abacus")->Get<UpGradeBase>();
        std::vector<bool> sparkling;
        framesOf(abacus, [&](int) { sparkling.push_back(static_cast<bool>(abacus->node->Find("upgrade_narrow"))); });
        EXPECT_THAT(sparkling, testing::ElementsAre(false, false, true));

        // What shows no effect of its own is done in the frame of its change, and the grill's roast a frame later.
        for (const auto& [name, frames] : {std::pair("Abacus", 3),
                                           {"DTable01", 3},
                                           {"BBQ", 2},
                                           {"TeaSet", 1},
                                           {"Door", 1},
                                           {"Screen", 1},
                                           {"Bun01", 1},
                                           {"basket", 1}}) {
            // The grill is brought out in a later level.
            const Ref<Node> place = Node::FindActive("GameView")->FindDeep(name);
            ASSERT_TRUE(place) << name;
            place->SetActive(true);
            const Ref<UpGradeBase> upgrade = place->Get<UpGradeBase>();
            EXPECT_EQ(framesOf(upgrade, [](int) {}), frames) << name;
        }
    });
}

// A save from before gifts were owned gets them back at the next launch.
TEST_F(Upgrades, ADecorationThatALevelGaveIsUsedWithoutADraw) {
    InShop({{"MainLevel", 8}, {"P001_Save_Level", 7}, {"Abacus", 3}}, [](Driver& game) {
        TAP(game, "decoration");
        TAP(game, "2/Button");
        EXPECT_TRUE(RoomShows(game, "Abacus02"));
        EXPECT_FALSE(CardManager::Instance().GetCard("Abacus_2")->IsFull());
    });
}

}  // namespace
}  // namespace lk
