/*
 * Plays the dressing page on a running game: choosing and pulling items, unlocking them by coins,
 * videos, gifts, cards, levels, achievements and the daily bonus, and finishing or abandoning an
 * outfit. AtPicker starts a session and waits until the page is ready; Leave gives the outfit up
 * and Finish keeps it. Wears compares an item with what the model has on, while Shown reads the
 * data of its cell, which must be on screen. Sessions in a test follow one another on the same
 * save, so what was won or worn in one is looked for in the next. The last tests look for leaks
 * and for input that stays locked.
 */
#include "engine/animation/animator.h"
#include "engine/core/json.h"
#include "engine/input/input.h"
#include "engine/os/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/dressup/model.h"
#include "game/dressup/picker/scroll_base_layer2.h"
#include "game/dressup/picker/scroll_category_util.h"
#include "game/dressup/picker/scroll_item_util2.h"
#include "game/dressup/popups/model_transform_panel.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/util/values.h"
#include "game/progression/cards/card_element.h"
#include "game/progression/gifts/new_hand_gift.h"
#include "platform/analytics/ferrowick_helper.h"
#include "play/home_test.h"
#include "playtest/monkey.h"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Free, in the order of the tabs; the short hair replaces the long one.
const std::vector<std::string> kFreeItems{"Shair_1",    "hair_2",  "dress_3", "face_2", "hat_1",     "earring_1",
                                          "neckdeco_1", "waist_1", "shoes_2", "skin_4", "particle_1"};
// A point on her body: an item let go here is put on, and a drag or tap here is hers.
constexpr Vec2 kHerMiddle{540, 1300};

class DressUp : public HomeTest {
protected:
    // Enter's assertions leave only Enter itself, so its failure is checked here, or play would go
    // on against a page that is not ready.
    void AtPicker(const Saved& saved, const std::function<void(Driver&)>& play) {
        AtHome(saved, [&](Driver& game) {
            ASSERT_NO_FATAL_FAILURE(Enter(game));
            play(game);
        });
    }

    // Until the tray has come and the first visit's hint has gone.
    static void Enter(Driver& game) {
        TAP(game, "p002");
        ASSERT_TRUE(Reaches(game, "P002_Dress"));
        game.Step(12);
    }
    // Goes home through the leave dialog, which gives up the outfit; Finish is the way that saves
    // it.
    static void Leave(Driver& game) {
        TAP(game, "home");
        TAP(game, "frame/leave");
        ASSERT_TRUE(Reaches(game, "Main"));
    }
    static void Finish(Driver& game) {
        TAP(game, "next");
        ASSERT_TRUE(Reaches(game, "Main"));
    }

    static void Pull(Driver& game, const std::string& key, Vec2 to = kHerMiddle) {
        const Vec2 cell = CellOf(game, key);
        game.Down(cell);
        // Sixty pixels straight down first, because an item comes out of the list only on an
        // upright move of more than 40. Going directly to the target could be too slanted to pull
        // it.
        game.Move(cell + Vec2(0, 60));
        game.Move(to);
        game.Up();
        game.Step(0.6f);
    }

    static Ref<Model> Girl() { return Node::FindActive("turntable")->GetInChildren<Model>(); }
    // Icon and model number must both match, so a cell's picture and the clothes on her cannot
    // drift apart unnoticed. A particle is no part of the model: for it this tells that exactly
    // one effect is on show, not which. The default girl is looked up anew at each call.
    static bool Wears(const std::string& key, Ref<Model> girl = Girl()) {
        const std::string category = GameUtil::CategoryOf(key);
        if (category == DressCategory::kParticle) return Node::FindActive("gameViewParPos")->ChildCount() == 1;
        return DressKey(category, girl->GetIconDataMap().ValueOr(category)) == key &&
               girl->GetDataMap().ValueOr(category) == ScrollItemsConfigByte::At(key).ModelNumber();
    }
    // Finds the cell by its node's name, so the item's cell has to be active: bring it into view
    // first, with CellOf, Choose or ScrollTo.
    static const ItemData& Shown(const std::string& key) {
        return Node::FindActive(key)->Get<ScrollItemUtil2>()->m_data;
    }

    // The item is locked, and its tip says this.
    static void ExpectTip(Driver& game, const std::string& key, const std::string& way) {
        Choose(game, key);
        ASSERT_THAT(game.Popups(), ElementsAre("itemtip"));
        EXPECT_EQ(game.Find("getPath")->text, way);
        TAP(game, "frame/close");
        ASSERT_TRUE(Closes(game, "itemtip"));
        EXPECT_FALSE(Wears(key));
    }
    // From the home page: the item was won elsewhere, so it has a dot until it is tried on.
    static void ExpectWon(Driver& game, const std::string& key) {
        ASSERT_NO_FATAL_FAILURE(Enter(game));
        const std::string dot = "tab_" + GameUtil::CategoryOf(key) + "/dot";
        // Called to bring the cell into view, its result unused: the item's own mark can be found
        // only while its cell is active.
        CellOf(game, key);
        EXPECT_TRUE(Node::FindActive(dot) && Node::FindActive(key + "/new"));
        Choose(game, key);
        EXPECT_TRUE(Wears(key));
        EXPECT_FALSE(Node::FindActive(key + "/new"));
    }
};

// The page is hers for a moment. Then the tray slides in from below, its tabs run to their end and back, and it opens
// on the dresses.
TEST_F(DressUp, TheTraySlidesInAfterAMomentAndOpensOnTheDresses) {
    AtHome({}, [](Driver& game) {
        TAP(game, "p002");
        // Waits for the loading screen to go as well, so the times below count from the moment the
        // page is seen.
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "P002_Dress" && !LoadingScene::IsLoading; }));
        const auto trayTop = [&] {
            const auto tray = game.Find("SideBar2/layer/tray");
            // A tray that cannot be found counts as far below the screen, which is the same as not
            // having come.
            return tray ? tray->rect.y : 1e6f;
        };
        const float bottom = Screen::Size().y;
        // At 1.8 s the tray is still out of sight, at 2.8 s it is in view with the dresses not yet
        // listed, and at 4.8 s it stands where it stood and the dresses are open.
        game.Step(1.8f);
        EXPECT_GE(trayTop(), bottom) << "not yet";
        game.Step(1);
        const float shown = trayTop();
        EXPECT_LT(shown, bottom);
        EXPECT_FALSE(game.Find("items/content/dress_1")) << "the tabs are still on their run";

        game.Step(2);
        EXPECT_EQ(trayTop(), shown);
        EXPECT_TRUE(game.Find("items/content/dress_1"));
        const auto dress = game.Find("dress_1/icon");
        ASSERT_TRUE(dress && dress->tappable);
        EXPECT_EQ(dress->node->Get<Image>()->sprite->name, ScrollItemsConfigByte::At("dress_1").IconName);
        EXPECT_TRUE(Shown("dress_1").isClick) << "what she wears is marked";
    });
}

// Its clock runs from before the page reports that it was entered.
TEST_F(DressUp, ThePagesClockStartsBeforeItsEntryIsReported) {
    AtHome({}, [](Driver& game) {
        std::vector<std::string> clockAtEntry;
        Object watcher;
        // The name is read inside the callback, at the very moment the entry is built. Reading it
        // afterwards could not tell which of the two came first.
        FerrowickHelper::OnEventBuilt.Add(&watcher, [&](const std::string& text) {
            if (Json::parse(text).at("$action") == "enter") clockAtEntry.push_back(FKUtils::Instance()->minigameName());
        });
        TAP(game, "p002");
        ASSERT_TRUE(Reaches(game, "P002_Dress"));
        game.Step(1);
        EXPECT_THAT(clockAtEntry, ElementsAre("P002"));
    });
}

TEST_F(DressUp, TheItemsBarShrinksAwayInAFifthOfASecond) {
    AtHome({}, [](Driver& game) {
        TAP(game, "p002");
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "P002_Dress" && !LoadingScene::IsLoading; }));
        game.Step(5);
        const Ref<ScrollBaseLayer2> picker = Scenes::FindFirst<ScrollBaseLayer2>();
        ASSERT_TRUE(picker);
        const Ref<Node> bar = picker->node->FindDeep("itemsBar");
        const Vec3 shown = bar->LocalScale();
        ASSERT_NE(shown, Vec3(0));
        // Showing without the animation must not touch the scale, which serves as the full size in
        // the checks that follow.
        picker->SetItemsBar(true, false);
        EXPECT_EQ(bar->LocalScale(), shown) << "showing keeps the bar's size";

        // Looked at after 0.1 s and 0.3 s, either side of the fifth of a second: first smaller
        // than at rest but above zero, then zero.
        picker->SetItemsBar(false, true);
        game.Step(0.1f);
        EXPECT_TRUE(bar->LocalScale().x > 0 && bar->LocalScale().x < shown.x) << "on its way";
        game.Step(0.2f);
        EXPECT_EQ(bar->LocalScale(), Vec3(0));
    });
}

TEST_F(DressUp, EveryCategoryCanBePulledOnAndGoingHomeSavesNothing) {
    AtPicker({}, [](Driver& game) {
        // Let go away from her, the item is not put on and the first dress stays.
        Pull(game, "dress_2", {540, 620});
        EXPECT_TRUE(Wears("dress_1")) << "it was dropped beside her";
        for (const std::string& key : kFreeItems) {
            Pull(game, key);
            EXPECT_TRUE(Wears(key) && Shown(key).isClick) << key;
        }
        // Long hair again, now that hair_2 is on: the two kinds must replace each other in both
        // directions.
        Pull(game, "Shair_1");
        EXPECT_TRUE(Wears("Shair_1")) << "the short hair had taken its place";
        // The copy that follows the finger must be gone once the items have been dropped.
        EXPECT_FALSE(game.Find("icon[clone]"));

        ASSERT_NO_FATAL_FAILURE(Leave(game));
        EXPECT_FALSE(Prefs::HasKey(PrefKeys::kDressInfos) || Prefs::HasKey(PrefKeys::kDressEndBuffRatio));
        ASSERT_NO_FATAL_FAILURE(Enter(game));
        // Back to the outfit she starts with, since leaving has thrown away all that was tried on.
        EXPECT_EQ(Girl()->GetDataMap(), (OutfitMap{{"dress", 1}, {"face", 1}, {"hair", 1}, {"skin", 1}}));
    });
}

TEST_F(DressUp, AFinishedOutfitIsWornInTheRestaurantAndRaisesTheBills) {
    AtPicker({{"GameCoinNumber", 0}}, [](Driver& game) {
        const EventLog events;
        for (const std::string& key : kFreeItems) {
            Choose(game, key);
            EXPECT_TRUE(Wears(key)) << key;
        }
        TAP(game, "next");
        ASSERT_TRUE(Opens(game, "DressEndTip"));
        game.Step(1);
        EXPECT_EQ(game.Find("frame/stars")->text, "12");
        EXPECT_EQ(game.Find("frame/rate")->text, "5%");
        ASSERT_TRUE(Reaches(game, "Main"));
        // The second field is a number that varies from run to run, so any digits will do. The
        // last is the 12 stars shown in the tip.
        EXPECT_THAT(events["levelEnd"], ElementsAre(testing::MatchesRegex("2,[0-9]+,1,12")));
    });
    AtHome({}, [](Driver& game) {
        playtest::OpenLevel(game, 2);
        // Plays until a bill shows the line for the outfit, giving up after 300 seconds.
        ASSERT_TRUE(playtest::PlayLevel(game, playtest::Chef::Good, 300, [] {
            return static_cast<bool>(Node::FindActive("Text/dress"));
        })) << "no bill had a line for the outfit";
        const Ref<Model> shopkeeper = Scenes::FindFirst<Model>();
        // Nine items from the second on, hair_2 to skin_4. Shair_1 is left out because hair_2
        // replaced it, and particle_1 because Wears looks for effects on the dressing page, not on
        // the shopkeeper.
        for (const std::string& key : std::span(kFreeItems).subspan(1, 9)) EXPECT_TRUE(Wears(key, shopkeeper)) << key;
        EXPECT_EQ(shopkeeper->GetChangeColorIndex(), 1);
        EXPECT_FALSE(shopkeeper->GetDressObjByCategory("Shair"));
    });
}

TEST_F(DressUp, TheCancelCellTakesAnItemOffWithItsStars) {
    AtPicker({}, [](Driver& game) {
        // Choosing an item also opens its tab, so the cancel cell tapped next is the one for that
        // category.
        for (const std::string key : {"neckdeco_1", "particle_1"}) {
            Choose(game, key);
            TAP(game, "cancel");
            game.Step(0.6f);
            EXPECT_FALSE(Wears(key)) << key;
        }
        TAP(game, "next");
        ASSERT_TRUE(Opens(game, "DressEndTip"));
        game.Step(1);
        // Both extras are off again, which leaves the four categories she starts with and their 4
        // stars.
        EXPECT_EQ(game.Find("frame/stars")->text, "4");
        EXPECT_EQ(Prefs::GetString(PrefKeys::kDressInfos), "#dress#face#hair#skin");
    });
}

TEST_F(DressUp, OnlyAnUprightMovePullsAnItemOut) {
    AtPicker({}, [](Driver& game) {
        // The borders of the rule: 41 up or down pulls and exactly 40 does not, and with 41 down a
        // sideways 30 still passes where 31 fails.
        for (const auto& [move, pulls] :
             {std::pair(Vec2(30, 41), true), {{0, -41}, true}, {{0, 40}, false}, {{31, 41}, false}}) {
            // Rounded to whole pixels, so that adding and subtracting the move cannot push a
            // distance of exactly 40 or 30 over its border.
            const Vec2 cell = glm::round(CellOf(game, "dress_2"));
            game.Down(cell);
            game.Move(cell + move);
            EXPECT_EQ(game.Find("icon[clone]").has_value(), pulls) << move.x << " " << move.y;
            game.Up();
            game.Step(1);
            EXPECT_TRUE(Wears("dress_1"));
        }
    });
}

TEST_F(DressUp, ADragTurnsHerAndATapMakesHerMove) {
    AtPicker({}, [](Driver& game) {
        game.Step(6);
        game.Tap(kHerMiddle);
        game.Step(2.5f);
        game.Tap(kHerMiddle);
        game.Step(0.1f);
        EXPECT_EQ(Girl()->node->Get<Animator>()->CurrentClipName(), "anideco");

        game.Down(kHerMiddle);
        // 180 pixels to the right make a quarter turn, after which her forward direction lies
        // along positive x.
        game.Move(kHerMiddle + Vec2(180, 0));
        game.Up();
        EXPECT_GT(Girl()->node->Forward().x, 0.99f) << "she looks to where the finger went";

        TAP(game, "dress_2");
        EXPECT_TRUE(Wears("dress_2")) << "a tap in the very next tick is no part of the drag";

        game.Step(3);
        const Vec3 facing = Girl()->node->Forward();
        // Her box reaches from her feet up to her neck.
        const Vec2 face = game.Find("Armature/pr_Face")->rect.Center();
        // One point to her right and one on her face, above the box. Neither a drag nor a tap
        // there may turn her or start a move.
        for (const Vec2& beside : {kHerMiddle + Vec2(260, 0), face}) {
            game.Drag(beside, beside + Vec2(180, 0));
            game.Tap(beside);
            game.Step(0.1f);
            EXPECT_EQ(Girl()->node->Get<Animator>()->CurrentClipName(), "aniIdle01") << "beside her";
            EXPECT_EQ(Girl()->node->Forward(), facing) << "beside her";
        }
    });
}

TEST_F(DressUp, CoinsBuyAnItemOnce) {
    AtPicker({{"GameCoinNumber", 150}}, [](Driver& game) {
        const EventLog events;
        const Vec2 cell = CellOf(game, "dress_5");
        EXPECT_EQ(Node::FindActive("dress_5/price/number")->Get<Label>()->Text(), "120");
        // The second tap comes 0.45 s after the first, with the coins still flying. It must not
        // buy again, which the single unlock event and the final balance show: 150 less 120 is 30.
        for (int tap = 0; tap < 2; ++tap) {
            game.Tap(cell);
            game.Step(0.45f);
        }
        EXPECT_TRUE(Owns("dress_5") && !Wears("dress_5")) << "it is hers before the coins have landed";
        game.Step(3);
        EXPECT_TRUE(Wears("dress_5") && !Node::FindActive("dress_5/price"));
        EXPECT_EQ(events["unlockItem"].size(), 1u);

        // The 30 coins left do not pay for this one, so a popup opens and neither the item nor the
        // coins change.
        Choose(game, "dress_6");
        EXPECT_THAT(game.Popups(), testing::SizeIs(1)) << "the coin offer";
        EXPECT_FALSE(Owns("dress_6"));
        EXPECT_EQ(Coins(), 30);
    });
    // In the next session the item is simply put on, with the balance still at 30.
    AtPicker({}, [](Driver& game) {
        Choose(game, "dress_5");
        EXPECT_TRUE(Wears("dress_5"));
        EXPECT_EQ(Coins(), 30);
    });
}

TEST_F(DressUp, OnlyAWholeVideoUnlocksAnItem) {
    AtPicker({}, [](Driver& game) {
        // A video broken off leaves the item locked and its video mark in place.
        SetVideos(game, VideoMode::Cancel);
        Choose(game, "hat_4");
        SitThroughVideo(game);
        EXPECT_TRUE(!Owns("hat_4") && Node::FindActive("hat_4/video"));

        SetVideos(game, VideoMode::Complete);
        // Pulled rather than tapped this time: the locked item goes through the video in the same
        // way and is worn afterwards.
        Pull(game, "hat_4");
        SitThroughVideo(game);
        EXPECT_TRUE(Owns("hat_4") && Wears("hat_4") && !Node::FindActive("hat_4/video"));
    });
}

TEST_F(DressUp, AGiftItemOpensTheGiftThatHoldsIt) {
    AtPicker({}, [](Driver& game) {
        Choose(game, "hat_7");
        EXPECT_EQ(Scenes::FindFirst<NewHandGift>()->P002index, 3);
        TAP(game, "btn_ad");
        ASSERT_TRUE(Closes(game, "NewHandGift"));
        EXPECT_TRUE(Wears("hat_7"));
        // The hat has been tried on, so its tab has no dot. The gift brought a dress too, which
        // still waits to be tried and keeps its dot.
        EXPECT_TRUE(game.Find("tab_dress/dot") && !game.Find("tab_hat/dot"));
    });
}

TEST_F(DressUp, ACardItemOpensTheDrawAndIsWornOnceDrawn) {
    AtPicker({}, [](Driver& game) {
        Choose(game, "dress_17");
        TAP(game, "one");
        // Lets the cards appear first. The condition below asks for no card on show, and it could
        // be met at once if it were asked before the deal.
        game.Step(1);
        ASSERT_TRUE(game.StepUntil([] { return !Scenes::FindFirst<CardElement>() && PBase::IsSceneTouchEable(); }));
        TAP(game, "home");
        ASSERT_TRUE(Closes(game, "CardGet"));
        EXPECT_THAT(game.Popups(), IsEmpty());
        EXPECT_TRUE(Wears("dress_17"));
        ASSERT_NO_FATAL_FAILURE(Leave(game));
    });
}

TEST_F(DressUp, ALevelItemIsWonByPassingItsLevel) {
    // The save stands at level 3 without having passed it, so the item is still locked and its tip
    // names that level.
    AtPicker({{"MainLevel", 3}, {"MainDataLockLevel", 3}}, [](Driver& game) {
        ASSERT_NO_FATAL_FAILURE(ExpectTip(game, "earring_4", "Pass Level 3"));
        EXPECT_TRUE(Node::FindActive("earring_4/gift"));
        ASSERT_NO_FATAL_FAILURE(Leave(game));
        playtest::OpenLevel(game, 3);
        ASSERT_TRUE(playtest::PlayLevel(game, playtest::Chef::Good, 600));
        TAP(game, "frame/close");
        ASSERT_TRUE(Opens(game, "ShowGift") && Closes(game, "ShowGift"));
    });
    AtHome({}, [](Driver& game) { ExpectWon(game, "earring_4"); });
}

TEST_F(DressUp, AnAchievementItemIsWonByFinishingOutfits) {
    AtPicker({}, [](Driver& game) { ExpectTip(game, "face_8", "Achievements"); });
    // Three outfits finished in three separate sessions, so the achievement's count has to survive
    // from one launch to the next.
    for (int outfit = 0; outfit < 3; ++outfit) {
        AtPicker({}, [](Driver& game) {
            TAP(game, "dress_2");
            Finish(game);
        });
    }
    AtHome({}, [](Driver& game) {
        TAP(game, "achievement");
        TAP(game, "get");
        TAP(game, "home");
        ASSERT_TRUE(Closes(game, "Achievement"));
        ExpectWon(game, "face_8");
    });
}

TEST_F(DressUp, ADailyItemIsWonFromTheDailyBonus) {
    UseTablet();
    // The tip's text is compared in Chinese, so the language is set before the first launch.
    options.game.language = "zh";
    AtPicker({}, [](Driver& game) { ExpectTip(game, "face_10", "每日登录"); });
    AtHome({}, [](Driver& game) {
        ASSERT_NO_FATAL_FAILURE(LookIn(game));
        ASSERT_NO_FATAL_FAILURE(LookIn(game));
        TAP(game, "day1/blockBg");
        TAP(game, "thanksBtn");
    });
    AtHome({}, [](Driver& game) { ExpectWon(game, "face_10"); });
}

TEST_F(DressUp, TheThirdVisitOffersAMakeoverThatJoinsHerOutfit) {
    AtPicker({}, [](Driver& game) {
        Choose(game, "hat_1");
        // The first visit ends with the hat saved. The second must bring no offer and is
        // abandoned, and the third opens the makeover.
        ASSERT_NO_FATAL_FAILURE(Finish(game));
        ASSERT_NO_FATAL_FAILURE(Enter(game));
        EXPECT_THAT(game.Popups(), IsEmpty());
        ASSERT_NO_FATAL_FAILURE(Leave(game));
        ASSERT_NO_FATAL_FAILURE(Enter(game));
        ASSERT_THAT(game.Popups(), ElementsAre("ModelTransformPanel"));

        // The offer is kept in the save as item keys joined by a hash sign, so the test can learn
        // which items were picked this time.
        const auto offer = Strings::Split(Prefs::GetString(ModelTransformPanel::saveKey), "#");
        const Ref<Model> before = Node::FindActive("oldLook")->GetInChildren<Model>();
        const Ref<Model> after = Node::FindActive("newLook")->GetInChildren<Model>();
        const auto cloth = [](Ref<Model> girl) { return girl->GetDressObjByCategory("dress")->Get<MeshRenderer>(); };
        EXPECT_EQ(before->GetDataMap(), (OutfitMap{{"dress", 0}, {"hair", 1}}));
        EXPECT_TRUE(Wears(offer.at(0), after) && Wears(offer.at(1), after));
        // Both looks must be drawn, each with its own texture: were the material shared, the
        // change to one girl would show on the other.
        EXPECT_TRUE(cloth(before)->IsEnabled() && cloth(after)->IsEnabled());
        EXPECT_NE(cloth(before)->materials[0]->MainTexture(), cloth(after)->materials[0]->MainTexture());

        TAP(game, "apply");
        ASSERT_TRUE(Closes(game, "ModelTransformPanel"));
        for (const std::string& key : offer) EXPECT_TRUE(Owns(key) && Wears(key)) << key;
        // Scrolled to first, since Shown needs the dress's cell to be there before it can read its
        // mark and state.
        ScrollTo(game, offer[0], 280);
        EXPECT_TRUE(Shown(offer[0]).isClick && Shown(offer[0]).state == eItemState::eItemEnable);
    });
    AtPicker({}, [](Driver&) {
        // The offer was applied without finishing the outfit, yet it must be saved, together with
        // the hat from the first visit.
        for (const std::string& key : Strings::Split(Prefs::GetString(ModelTransformPanel::saveKey) + "#hat_1", "#")) {
            EXPECT_TRUE(Wears(key)) << key;
        }
    });
}

// The hand comes at its time, 2.2 s after the dresses open, whatever popup is open then.
TEST_F(DressUp, TheFirstVisitsHandComesOnTimeOverTheMakeover) {
    AtHome({}, [](Driver& game) {
        TAP(game, "p002");
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "P002_Dress" && !LoadingScene::IsLoading; }));
        ASSERT_TRUE(ModelTransformPanel::CheckNeed2Show());
        PopupWindowFactory::Open<ModelTransformPanel>();
        EXPECT_TRUE(game.StepUntil([&] { return game.Find("Guide/hint").has_value(); }, 12));
        EXPECT_TRUE(game.IsOpen("ModelTransformPanel"));
    });
}

// The mask of a closing popup is already gone.
TEST_F(DressUp, ALockedItemAnswersATapWhileTheLastTipCloses) {
    AtPicker({}, [](Driver& game) {
        // Read once, before the tip opens, and used again for a tap while the tip is closing.
        const Vec2 cell = CellOf(game, "face_8");
        game.Tap(cell);
        ASSERT_TRUE(Opens(game, "itemtip"));
        game.Step(0.6f);
        TAP(game, "frame/close");
        // Follows the tap on the cross with no Step between. One tip must be open a second later,
        // the new one, and not none or two.
        game.Tap(cell);
        game.Step(1);
        EXPECT_THAT(game.Popups(), ElementsAre("itemtip"));
    });
}

// A dot that marks what has not been looked at stands still, and the tabs' icons keep their own size.
TEST_F(DressUp, TheNewDotsStandStillAndTheTabIconsKeepTheirSize) {
    // The save marks the hat as owned but not yet looked at, which gives both its tab and its cell
    // a dot.
    AtPicker({{"hat_4_IsGetted", 1}}, [](Driver& game) {
        CellOf(game, "hat_4");
        const std::vector<Ref<Node>> dots{Node::FindActive("tab_hat/dot"), Node::FindActive("hat_4/new")};
        std::vector<Vec3> sizes;
        for (const Ref<Node> dot : dots) sizes.push_back(dot->LocalScale());
        // Eight looks over 1.2 s, so that a pulse could not slip by unseen between two of them.
        for (int look = 0; look < 8; ++look) {
            game.Step(0.15f);
            for (size_t i = 0; i < dots.size(); ++i) EXPECT_EQ(dots[i]->LocalScale(), sizes[i]) << dots[i]->Path();
        }
        for (const Ref<ScrollCategoryUtil> tab : Scenes::FindAll<ScrollCategoryUtil>())
            EXPECT_EQ(tab->m_Sprite->LocalScale(), Vec3(1)) << tab->node->name;
    });
}

// The last tab is brought in past the bar's end, which the bar's give then takes back.
TEST_F(DressUp, TheLastTabIsBroughtInPastTheEndOfItsBar) {
    AtPicker({}, [](Driver& game) {
        const Ref<RecyclingList> tabs = Node::FindActive("SideBar2/layer/tabs")->Get<RecyclingList>();
        tabs->SetHorizontalNormalizedPosition(1);
        game.Step(0.5f);
        game.Tap(game.Find("tab_particle")->rect.Center());
        // The highest position is kept, because the bar springs back and its resting place would
        // no longer show the overshoot.
        float furthest = 0;
        for (int tick = 0; tick < 60; ++tick) {
            game.Step(1 / 60.0f);
            furthest = std::max(furthest, tabs->NormalizedPosition().x);
        }
        // That is 1.6 - 0.48 - 0.1 = 1.02, where 1 is the end of the bar. The tolerance of 0.005
        // is small enough to tell this from a bar that merely stops at its end.
        EXPECT_NEAR(furthest, 10 * 0.16f - 3 * 0.16f - 0.1f, 0.005f);
    });
}

// She wears no hat, so the cell that takes a hat off is not the one marked.
TEST_F(DressUp, ACellThatTakesOffIsNotMarkedWhereNothingIsWorn) {
    AtPicker({}, [](Driver& game) {
        CellOf(game, "hat_1");
        ASSERT_TRUE(Node::FindActive("cancel"));
        EXPECT_FALSE(Shown("cancel").isClick);
    });
}

// One finger holds an item while a popup opens: the leave dialog, from the other hand, or a gift or a draw. Lifted once
// the popup is open, the first still unlocks the item its own way, but opens no second gift over a gift, nor a second
// draw over a draw.
TEST_F(DressUp, OverAnOpenPopupOnlyTheGiftAndTheDrawWait) {
    constexpr int kOtherHand = 1;
    // A row gives the item held, the popup opened meanwhile, and the popups expected once the
    // finger is lifted, in the order they were opened.
    const struct {
        const char* key;
        const char* first;
        std::vector<std::string> popups;
    } cases[] = {
        {"dress_5", "LeaveTip", {"LeaveTip"}},
        {"face_8", "LeaveTip", {"LeaveTip", "itemtip"}},
        {"hat_7", "LeaveTip", {"LeaveTip", "NewHandGift"}},
        {"dress_17", "LeaveTip", {"LeaveTip", "CardGet"}},
        {"hat_7", "NewHandGift", {"NewHandGift"}},
        {"dress_17", "CardGet", {"CardGet"}},
        {"hat_7", "CardGet", {"CardGet", "NewHandGift"}},
    };
    for (const auto& [key, first, popups] : cases) {
        AtPicker({{"GameCoinNumber", 150}}, [&](Driver& game) {
            game.Down(CellOf(game, key));
            // Compared as a string, since first is a plain pointer and comparing it with a literal
            // would compare addresses.
            if (first == std::string("LeaveTip")) {
                const Vec2 home = game.Find("commonUI/home")->rect.Center();
                // A second pointer with its own id presses home while the first stays down on the
                // item. The step in between lets the queued press be handled before its release.
                Input::QueuePointerDown(home, kOtherHand);
                game.Step(0.1f);
                Input::QueuePointerUp(home, kOtherHand);
            } else {
                PopupWindowFactory::Open(first);
            }
            ASSERT_TRUE(Opens(game, first));
            game.Step(0.5f);
            game.Up();
            game.Step(0.6f);
            EXPECT_EQ(game.Popups(), popups) << key << " over " << first;
            // With 150 coins the dress at 120 can be bought even under the dialog. The other items
            // stay locked, as their popups have just been opened and nothing was done in them.
            EXPECT_EQ(Owns(key), key == std::string("dress_5")) << key;
        });
    }
}

TEST_F(DressUp, AnEarlyTapOnTheMakeoversCrossDoesNotLockTheGame) {
    AtPicker({}, [](Driver& game) {
        // Gives the routines of the page's entry time to end, so the count holds what runs while
        // nothing is happening.
        game.Step(10);
        const int routines = Routines::Count();
        ASSERT_TRUE(ModelTransformPanel::CheckNeed2Show());
        PopupWindowFactory::Open<ModelTransformPanel>();
        // Barely a tick after opening, while the popup is still coming in. The tap on the cross at
        // this point must leave input on.
        game.Step(0.02f);
        game.Tap(game.Find("frame/close")->rect.Center());
        EXPECT_TRUE(PBase::IsSceneTouchEable());

        game.Step(0.5f);
        TAP(game, "frame/close");
        ASSERT_TRUE(Closes(game, "ModelTransformPanel"));
        game.Step(1);
        EXPECT_TRUE(PBase::IsSceneTouchEable());
        EXPECT_EQ(Routines::Count(), routines);
    });
}

TEST_F(DressUp, AThousandChangesOfClothesLeakNothing) {
    AtPicker({}, [](Driver& game) {
        Girl()->isPlayIdle02 = false;
        game.Step(10);
        // Puts on all items but the particles, which the model does not carry, and returns how
        // many changes that made. A frame is drawn at every tenth change, so the renderer also
        // deals with the clothes in between.
        const auto tryEverythingOn = [&] {
            int changes = 0;
            for (const ScrollItemsConfig& item : ScrollItemsConfigByte::Rows()) {
                if (item.key.starts_with(DressCategory::kParticle)) continue;
                Girl()->LoadDressWithKey(item.key);
                game.Step(0.02f);
                EXPECT_TRUE(Wears(item.key)) << item.key;
                if (++changes % 10 == 0) game.Draw();
            }
            return changes;
        };
        // Waits for tweens and routines to run out, then draws, because the texture bytes are
        // those of the last frame drawn.
        const auto inUse = [&] {
            game.Step(5);
            game.Draw();
            return std::tuple(Scenes::NodeCount(), Renderer::LastStats().textureBytes, Tweens::Count(),
                              Routines::Count());
        };
        // A first round before measuring, so that whatever is loaded once and kept is already in
        // the baseline.
        tryEverythingOn();
        const auto before = inUse();
        // Runs whole rounds until 1000 is reached: with 120 changes a round, nine rounds would
        // make 1080. Each ends on the same item as the baseline did, so the clothes worn are equal
        // and the numbers can be compared exactly.
        for (int changes = 0; changes < 1000;) changes += tryEverythingOn();
        EXPECT_EQ(inUse(), before);
    });
}

TEST_F(DressUp, RandomTapsAndDragsBreakNothing) {
    // The fingers are driven by the seed alone, so a failing run can be repeated by its number.
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        AtPicker({{"GameCoinNumber", 2000}}, [seed](Driver& game) {
            RandomStream fingers(seed);
            // Stops early if the random taps have led away from the page. Wherever they ended,
            // input must come back.
            for (int spell = 0; spell < 60 && game.Page() == "P002_Dress"; ++spell)
                playtest::PlayLikeAMonkey(game, fingers, 3);
            EXPECT_TRUE(game.StepUntil(PBase::IsSceneTouchEable));
        });
    }
}

}  // namespace
}  // namespace lk
