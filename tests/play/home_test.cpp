/*
 * Plays the town page by taps and drags, and checks what is shown, given and saved. AtHome
 * prepares the stored values, waits for the page and hands the running game to the test's lambda.
 * A second AtHome in one test launches again on the same profile, so it sees what the first one
 * left. Much depends on returns to the town: LookIn makes one, and the pointing hand, the daily
 * bonus and the makeover come after the first, second and third.
 */
#include "play/home_test.h"

#include "engine/core/faults.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/dressup/model.h"
#include "game/frame/config/collection_tables.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/popups/popup_window_base.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/progression/achievements/achievement_suit_get.h"
#include "game/progression/cards/card_no_pearl_tip_panel.h"
#include "game/progression/gifts/new_hand_gift.h"
#include "game/progression/home/daily_gifts.h"
#include "game/progression/main_data.h"
#include "modules/promote/native_ads.h"
#include "platform/bridge/qv_native_action.h"
#include "platform/sound/kd_sound_2d.h"
#include "playtest/monkey.h"

namespace lk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Home : public HomeTest {
protected:
    // Needs the home page up, since it reads the active town directly. A larger x is a map pulled
    // further to the right.
    static float MapPosition() { return Node::FindActive("town")->AnchoredPosition().x; }
};

TEST_F(Home, PassingALevelUnlocksTheNextAndGivesItsGift) {
    // Level 3 is the newest one reached, and its unlocking is no longer pending because
    // MainDataLockLevel has caught up with MainLevel.
    AtHome({{"MainLevel", 3}, {"MainDataLockLevel", 3}}, [](Driver& game) {
        TAP(game, "level04/level_icon");
        EXPECT_THAT(game.Popups(), ElementsAre("UnlockTips"));
        // LevelLock holds the level that was entered, so the tap on the locked sign must leave it
        // at 0.
        EXPECT_EQ(MainData::instance().LevelLock, 0);
        EXPECT_TRUE(game.Find("level03/bubble_item"));

        ASSERT_TRUE(Hammer(game, "level03/level_icon"));
        ASSERT_TRUE(Reaches(game, "P001_Chef"));
        ASSERT_TRUE(playtest::PlayLevel(game, playtest::Chef::Good, 600) && game.IsOpen("PopUpBill"));
        TAP(game, "frame/close");
        ASSERT_TRUE(Opens(game, "ShowGift"));
        EXPECT_FALSE(game.Find("level04/Light/glow")) << "the gift waited for the new level's celebration";
        // The gift belongs to the level just passed, 3, and not to the newly opened 4.
        const ScrollItemsConfig* gift = ScrollItemsConfigByte::Tem(GuestConfigByte::At(3).UnlockDress);
        ASSERT_TRUE(gift);
        game.Step(0.5f);
        EXPECT_FALSE(std::ranges::any_of(playtest::ScreenObjects(), [&](const playtest::ScreenObject& seen) {
            return seen.text == gift->ItemNameInDialog_En;
        })) << "the gift shows its picture alone";
        ASSERT_TRUE(Closes(game, "ShowGift"));
        EXPECT_TRUE(game.Find("level04/Light/glow"));
        EXPECT_FALSE(game.Find("level03/bubble_item"));
        EXPECT_EQ(Prefs::GetInt("MainDataLockLevel"), 4);
        EXPECT_TRUE(game.StepUntil([&] { return game.Find("HandClick").has_value(); }, 5))
            << "a hand points at the dress shop";
    });
    // Nothing is stored on top and MainLevel exists by now, so this launch runs on what the first
    // one saved. Neither the gift nor a tip may come up again.
    AtHome({}, [](Driver& game) {
        EXPECT_THAT(game.Popups(), IsEmpty());
        EXPECT_TRUE(Owns(GuestConfigByte::At(3).UnlockDress));
        EXPECT_TRUE(game.Find("level03/star/star1"));
        TAP(game, "level04/level_icon");
        EXPECT_TRUE(Reaches(game, "P001_Chef"));
        EXPECT_EQ(MainData::instance().LevelLock, 4);
    });
}

// The map opens where the town begins, however far the player has come; only a new level's celebration moves it.
TEST_F(Home, TheMapOpensAtTheStartAndStopsAtItsEnds) {
    // With both numbers equal no celebration is due, and the flag marks the gift of the level
    // before as given, so nothing moves the map or covers it.
    const Saved veteran{{"MainLevel", MainData::kLastLevel},
                        {"MainDataLockLevel", MainData::kLastLevel},
                        {fmt::format("GiftUnlock{}", MainData::kLastLevel - 1), 1}};
    AtHome(veteran, [](Driver& game) {
        EXPECT_EQ(MapPosition(), 540);
        const auto icon = game.Find("level01/level_icon");
        EXPECT_TRUE(icon && icon->tappable);
    });
    AtHome({}, [](Driver& game) {
        // A pull of 400 drags from x 140 to 940, and -400 drags back. Four drags make 3200, more
        // than the 2050 between the two ends, so the map is pushed against its stop.
        for (const auto& [pull, end] : {std::pair(400.0f, 950), std::pair(-400.0f, -1100)}) {
            // A drag of no length would be a tap on whatever the map shows there.
            for (int i = 0; pull != 0 && i < 4; ++i) game.Drag({540 - pull, 800}, {540 + pull, 800});
            // The map gets a second to come to rest before its exact position is compared.
            game.Step(1);
            EXPECT_EQ(MapPosition(), end);
        }
        EXPECT_THAT(game.Popups(), IsEmpty());
    });
}

TEST_F(Home, OpeningALevelDragsTheMapToItsSignAndTapsIt) {
    AtHome({}, [](Driver& game) {
        // A new profile has reached level 2, so level 3 is still locked and OpenLevel gives up by
        // throwing, with the town left in view.
        EXPECT_THROW(playtest::OpenLevel(game, 3), std::runtime_error);
        EXPECT_EQ(game.Page(), "Main");
    });
    const Saved veteran{{"MainLevel", MainData::kLastLevel}, {"MainDataLockLevel", MainData::kLastLevel}};
    // Level 1 is opened from the map as it stands. Before the last level the map is dragged to its
    // end at 950, so OpenLevel cannot count on the opening position.
    for (const auto& [level, pull] : {std::pair(1, 0.0f), std::pair(MainData::kLastLevel, 400.0f)}) {
        AtHome(veteran, [&](Driver& game) {
            // A drag of no length would be a tap on whatever the map shows there.
            for (int i = 0; pull != 0 && i < 4; ++i) game.Drag({540 - pull, 800}, {540 + pull, 800});
            const EventLog events;
            playtest::OpenLevel(game, level);
            EXPECT_EQ(MainData::instance().LevelLock, level);
            EXPECT_THAT(events["levelStart"], ElementsAre("1,2")) << "the restaurant, opened from the map";
        });
    }
}

TEST_F(Home, AGiftOnTheLastLevelIsGiven) {
    // Launch is used without AtHome, which would reach the home page before the table could be
    // changed.
    Launch([](Driver& game) {
        Prefs::SetInt(PrefKeys::kLaunchIsFirstGameIn, 1);
        // One past the last, because the gift of a level is due once MainLevel stands above it, as
        // 4 does for the gift of level 3.
        Prefs::SetInt("MainLevel", MainData::kLastLevel + 1);
        game.Step(0.1f);
        // The row is changed in memory, so the last level has a gift here whatever the table says.
        const_cast<GuestConfig&>(GuestConfigByte::At(MainData::kLastLevel)).UnlockDress = "hat_1";
        EXPECT_TRUE(Opens(game, "ShowGift"));
        game.Step(1);
        EXPECT_TRUE(Owns("hat_1"));
    });
}

TEST_F(Home, EachNewPlayerGiftTakesOneWholeVideo) {
    // IconKey lists the gift's items with # between them, and the gift counts as owned only when
    // every one of them is.
    const auto ownsGift = [](int gift) {
        return std::ranges::all_of(Strings::Split(NewhandConfigByte::At(gift).IconKey, "#"), Owns);
    };
    AtHome({}, [&](Driver& game) {
        TAP(game, "newHand");
        // A cancelled video gives nothing and leaves the window open, so it is closed by hand
        // before the whole videos begin.
        SetVideos(game, VideoMode::Cancel);
        TAP(game, "btn_ad");
        SitThroughVideo(game);
        EXPECT_FALSE(ownsGift(1));
        TAP(game, "top/close");

        SetVideos(game, VideoMode::Complete);
        for (int gift = 1; gift <= 3; ++gift) {
            // If the three quick taps of one round paid twice, the next gift would already be
            // owned here.
            EXPECT_FALSE(ownsGift(gift));
            TAP(game, "newHand");
            ASSERT_TRUE(Hammer(game, "btn_ad"));
            // Waiting for the window to close also covers the length of the video.
            ASSERT_TRUE(Closes(game, "NewHandGift"));
            EXPECT_TRUE(ownsGift(gift));
        }
        // After the third gift the button goes away, and the page must take touches again.
        EXPECT_FALSE(game.Find("newHand"));
        EXPECT_TRUE(PBase::IsSceneTouchEable());
    });
    AtHome({}, [&](Driver& game) { EXPECT_TRUE(ownsGift(3) && !game.Find("newHand")); });
}

// A row with fewer pictures than bubbles is a fault of the table: those bubbles stay empty, and the gift still shows.
TEST_F(Home, AGiftWithTooFewPicturesStillShowsItsOutfitAndGivesIt) {
    AtHome({}, [](Driver& game) {
        // IconName is cut to its first picture while IconKey still lists the items. One bubble can
        // be filled, yet the whole outfit is to be given.
        auto& gift = const_cast<NewhandConfig&>(NewhandConfigByte::At(1));
        gift.IconName = Strings::Split(gift.IconName, "#").front();
        TAP(game, "newHand");
        ASSERT_TRUE(Opens(game, "NewHandGift"));
        game.Step(1);
        EXPECT_TRUE(Scenes::FindFirst<Model>()) << "the shopkeeper in the gift's clothes";
        const Ref<Node> bubbles = Scenes::FindFirst<NewHandGift>()->node->FindDeep("pao");
        // A bubble without a picture is switched off, so the active children are counted.
        EXPECT_EQ(std::ranges::count_if(bubbles->ChildrenView(), &Node::IsActiveSelf), 1);
        SetVideos(game, VideoMode::Complete);
        ASSERT_TRUE(Hammer(game, "btn_ad"));
        ASSERT_TRUE(Closes(game, "NewHandGift"));
        EXPECT_TRUE(std::ranges::all_of(Strings::Split(gift.IconKey, "#"), Owns));
        // A fault listed here that is not about a missing picture fails the test. The list has to
        // be read before Forget.
        EXPECT_THAT(Faults::First(), testing::Each(testing::HasSubstr("no picture for its bubble")));
        Faults::Forget();
    });
}

TEST_F(Home, ATipSaysWhyThereIsNoVideo) {
    AtHome({}, [](Driver& game) {
        TAP(game, "newHand");
        // The videos stay unready to the end. Once the network is gone too, the next tap must
        // blame the network and not the ads.
        SetVideos(game, VideoMode::Unready);
        TAP(game, "btn_ad");
        TAP(game, "AdsNotReady/frame/close");
        Network::SetReachability(Reachability::NotReachable);
        TAP(game, "btn_ad");
        TAP(game, "NoNet/frame/close");
        EXPECT_TRUE(Closes(game, "NetworkTip"));
    });
}

TEST_F(Home, TheCoinOfferPaysFiftyForAWholeVideoOnly) {
    // Starting from 7 tells a payment from a reset: the coins stay at 7 after the cancelled video
    // and become 57 after the whole one.
    AtHome({{"GameCoinNumber", 7}}, [](Driver& game) {
        const EventLog events;
        ASSERT_TRUE(Hammer(game, "coins"));
        SetVideos(game, VideoMode::Cancel);
        TAP(game, "getBtn");
        SitThroughVideo(game);
        EXPECT_EQ(Coins(), 7);
        SetVideos(game, VideoMode::Complete);
        // Three quick taps must pay once; a second payment would make 107.
        ASSERT_TRUE(Hammer(game, "getBtn"));
        SitThroughVideo(game);
        EXPECT_EQ(Coins(), 57);
        EXPECT_TRUE(game.IsOpen("ClaimCoinScript")) << "the panel waits for its caller after paying";
        TAP(game, "closeTextBtn");
        EXPECT_TRUE(Closes(game, "ClaimCoinScript"));
        // The entry 1,1,1 comes twice, for the cancelled try and for the completed one. More of
        // them would mean that the quick taps were counted singly.
        EXPECT_THAT(events["popup"], ElementsAre("1,0,1", "1,1,1", "1,1,1", "1,2,1", "1,3,1"));
    });
}

// They open on the popups' usual layer and rise above the counters only once they have shown.
TEST_F(Home, TheOutOfPearlsTipAndTheAchievementRewardRiseOnceShown) {
    AtHome({}, [](Driver& game) {
        // These are functions and not finished popups, so each popup is created in its own turn of
        // the loop.
        const std::vector<std::function<Ref<PopupWindowBase>()>> opens{
            [] { return Ref<PopupWindowBase>(PopupWindowFactory::Create<CardNoPearlTipPanel>()); },
            [] {
                const Ref<AchievementSuitGet> reward = PopupWindowFactory::Create<AchievementSuitGet>();
                reward->ShowItems(1);
                return Ref<PopupWindowBase>(reward);
            },
        };
        for (const auto& open : opens) {
            const Ref<PopupWindowBase> popup = open();
            popup->Show();
            // The two waits bracket the rise: 0.05 seconds after Show the popup is still on the
            // lower layer, and at 0.35 it must have moved.
            game.Step(0.05f);
            EXPECT_EQ(popup->node->Get<Canvas>()->sorting.layer, SortingLayer::PopupUI1) << popup->Type().name;
            game.Step(0.3f);
            EXPECT_EQ(popup->node->Get<Canvas>()->sorting.layer, SortingLayer::PopupUI3) << popup->Type().name;
        }
    });
}

TEST_F(Home, AfterTheDaysThreePearlVideosTheRestaurantIsOffered) {
    AtHome({{"GamePearlNumber", 0}}, [](Driver& game) {
        // One tap opens the offer for all three videos, and each video pays one pearl. After the
        // third, a tap on the same counter brings the tip instead.
        TAP(game, "pearls");
        for (int pearls = 1; pearls <= 3; ++pearls) {
            TAP(game, "getBtn");
            SitThroughVideo(game);
            EXPECT_EQ(Pearls(), pearls);
        }
        TAP(game, "pearls");
        ASSERT_TRUE(Opens(game, "CardNoPearlTipPanel"));
        // The search has to reach inactive nodes too, since the button is expected to exist but to
        // be switched off. The tip is the window opened last, hence back.
        const auto install =
            PopupWindowBase::GetOpenedWind().back()->node->GetInChildren<NativeAdInstallBtn>(Search::All);
        EXPECT_TRUE(install && !install->node->IsActiveSelf()) << "an ad's own install button, never shown here";
        game.Step(0.5f);
        ASSERT_TRUE(Hammer(game, "frame/go"));
        EXPECT_TRUE(Reaches(game, "P001_Chef"));
        // Level 2 is the newest one that a new profile has reached.
        EXPECT_EQ(MainData::instance().LevelLock, 2);
    });
}

TEST_F(Home, TheDailyBonusGivesFiveItemsAndThenCoins) {
    // One launch for each gift and one more: days 0 to 4 give an item each, and on day 5 the chest
    // pays 30 coins.
    for (size_t day = 0; day <= kDailyGifts.size(); ++day) {
        AtHome({{"GameCoinNumber", 0}}, [day](Driver& game) {
            SCOPED_TRACE(day);
            // A failed ASSERT inside LookIn leaves just LookIn; the wrapper notices it and ends
            // the lambda as well. Two visits are made because the bonus comes on the second
            // return.
            ASSERT_NO_FATAL_FAILURE(LookIn(game));
            ASSERT_NO_FATAL_FAILURE(LookIn(game));
            ASSERT_TRUE(Opens(game, "DailyBonusMainScript"));
            game.Step(4);
            ASSERT_TRUE(
                Hammer(game, day < kDailyGifts.size() ? fmt::format("day{}/blockBg", day + 1) : "chest/closed"));
            game.Step(5);
            // The items add up over the launches: with day at 2, the first three are owned and the
            // last two are not.
            for (size_t i = 0; i < kDailyGifts.size(); ++i) EXPECT_EQ(Owns(kDailyGifts[i]), i <= day) << i;
            EXPECT_EQ(Coins(), day < kDailyGifts.size() ? 0 : 30);
            // After the fifth day there is no further gift to decline.
            if (day + 1 != kDailyGifts.size()) TAP(game, "thanksBtn");
            EXPECT_TRUE(Closes(game, "DailyBonusMainScript"));
        });
        // Without a new date the next launch would find the day's bonus already claimed.
        options.date = options.date.AddDays(1);
    }
}

// Back from the restaurant with the last level newly open, the map brings its whole sign in sight, on both shapes.
class NewestSign : public HomeTest, public testing::WithParamInterface<ScreenShape> {};

TEST_P(NewestSign, IsWhollyInSightOnceItsLevelIsUnlocked) {
    // The shape has to be chosen before AtHome starts the game.
    if (GetParam() == ScreenShape::Tablet) UseTablet();
    const int level = MainData::kLastLevel;
    // MainDataLockLevel is one behind MainLevel, so the unlocking is still pending. The flag keeps
    // the gift of the level before from coming in between.
    const Saved passed{
        {"MainLevel", level}, {"MainDataLockLevel", level - 1}, {fmt::format("GiftUnlock{}", level - 1), 1}};
    AtHome(passed, [&](Driver& game) {
        ASSERT_NO_FATAL_FAILURE(LookIn(game));
        game.Step(3);
        const auto sign = game.Find(fmt::format("level{:02}/level_icon", level));
        ASSERT_TRUE(sign);
        // Both edges are checked, since a sign cut off at one side could still be found.
        EXPECT_GE(sign->rect.x, 0);
        EXPECT_LE(sign->rect.x + sign->rect.width, Screen::Size().x);
    });
}

INSTANTIATE_TEST_SUITE_P(, NewestSign, testing::Values(ScreenShape::Phone, ScreenShape::Tablet));

// The glow of the newest level belongs to its unlocking, and a visit without one leaves it out.
TEST_F(Home, TheNewestLevelGlowsOnlyAfterItsUnlocking) {
    // Both numbers are 5, so no unlocking is pending at the launch, and the visit below passes no
    // level that could add one.
    AtHome({{"MainLevel", 5}, {"MainDataLockLevel", 5}, {"GiftUnlock4", 1}}, [](Driver& game) {
        game.Step(2);
        EXPECT_FALSE(game.Find("level05/Light/glow"));
        ASSERT_NO_FATAL_FAILURE(LookIn(game));
        game.Step(2);
        EXPECT_FALSE(game.Find("level05/Light/glow")) << "nothing new was unlocked";
    });
}

// The second return offers the daily bonus as soon as the page is in sight, even while a level's gift is shown.
TEST_F(Home, TheDailyBonusComesAtOnceOnTheSecondReturn) {
    AtHome({{"MainLevel", 4}, {"MainDataLockLevel", 4}, {"GiftUnlock3", 1}}, [](Driver& game) {
        ASSERT_NO_FATAL_FAILURE(LookIn(game));
        // Taking the flag back between the visits makes the gift of level 3 due again, so it falls
        // on the same return as the daily bonus.
        Prefs::SetInt("GiftUnlock3", 0);
        ASSERT_NO_FATAL_FAILURE(LookIn(game));
        // Both have to be open at the same moment; one after the other is not enough.
        EXPECT_TRUE(game.StepUntil([&] { return game.IsOpen("ShowGift") && game.IsOpen("DailyBonusMainScript"); }, 3));
    });
}

TEST_F(Home, TheThirdReturnOffersAMakeover) {
    // The stored claim keeps the daily bonus away on the second return, where it would break the
    // check for an empty list at the start of visit 3.
    AtHome({{"bonus_claim_date", "2026-3-7"}}, [](Driver& game) {
        for (int visit = 1; visit <= 3; ++visit) {
            EXPECT_THAT(game.Popups(), IsEmpty());
            ASSERT_NO_FATAL_FAILURE(LookIn(game));
        }
        EXPECT_THAT(game.Popups(), ElementsAre("ModelTransformPanel"));
    });
}

TEST_F(Home, HandsLeadFromTheDressShopToTheCardsAndTheirBook) {
    AtHome({}, [](Driver& game) {
        const EventLog events;
        // The hand is looked up anew at each step, since it may come late or under another anchor.
        // The anchor itself has to be active on the page.
        const auto handIsOn = [&](const char* anchor) {
            return game.StepUntil(
                [&] {
                    const auto hand = game.Find("HandClick");
                    return hand && hand->node->IsInside(Node::FindActive(anchor));
                },
                4);
        };
        ASSERT_NO_FATAL_FAILURE(LookIn(game));
        EXPECT_TRUE(handIsOn("dressHand"));
        const auto hand = game.Find("HandClick"), shop = game.Find("buildings/Dress");
        ASSERT_TRUE(hand && shop);
        // Sitting under the right anchor does not prove where the hand is drawn, so its centre is
        // compared with the building's rectangle too.
        EXPECT_TRUE(shop->rect.Contains(hand->rect.Center())) << "the hand points beside the dress shop";
        TAP(game, "Dress");
        game.Step(0.5f);
        EXPECT_TRUE(game.Find("HandClick")) << "the dress shop's tap leaves the hand until the page goes";
        ASSERT_TRUE(Reaches(game, "P002_Dress"));
        TAP(game, "home");
        TAP(game, "frame/leave");
        ASSERT_TRUE(Reaches(game, "Main"));
        EXPECT_TRUE(handIsOn("handGet"));
        TAP(game, "cardGet");
        game.Step(0.5f);
        TAP(game, "home");
        EXPECT_TRUE(handIsOn("handShow"));
        TAP(game, "cardShow");
        // The numbers 8, 9 and 10 follow the order of the three hands, each with 0 first and then
        // 1. A hand shown twice or passed over would change the list.
        EXPECT_THAT(events["newGuide"], ElementsAre("0,8", "1,8", "0,9", "1,9", "0,10", "1,10"));
    });
}

// The back key asks whether to quit the game on every page, over whatever screen is open there: the quit dialog comes
// up in front of it, and saying no leaves that screen as it was.
class BackKey : public HomeTest, public testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(BackKey, AsksToQuitInFrontOfTheOpenScreenAndNoLeavesItOpen) {
    AtHome({{"GamePearlNumber", 10}, {"illustratedBookIsPreview", 1}}, [](Driver& game) {
        int asked = 0;
        // Counts the quit requests that reach the host; one press of the key may raise just one.
        game.GetGame().GetHost().OnCall.Add(kNoOwner, [&](int code, const std::string&) {
            if (code == QVNativeAction::ACTION_VOID_CONFIRM_QUIT) ++asked;
        });
        for (const std::string& path : GetParam()) {
            TAP(game, path);
            game.Step(1.5f);
        }
        // The key is pressed only when a popup is open and touches are allowed again, so the list
        // taken below is that of a screen at rest.
        ASSERT_TRUE(game.StepUntil([&] { return !game.Popups().empty() && PBase::IsSceneTouchEable(); }));
        game.Step(1);
        const std::vector<std::string> open = game.Popups();
        game.Press(Key::Escape);
        game.Step(0.5f);
        EXPECT_EQ(asked, 1);
        TAP(game, "QuitDialog/canvas/popup/frame/no");
        game.Step(0.5f);
        EXPECT_FALSE(game.Find("QuitDialog/canvas/popup/frame"));
        EXPECT_EQ(game.Popups(), open);
    });
}

// Each list is a chain of taps, so the book is reached through cardGet. The joined names, such as
// cardGet_book, keep to letters and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(, BackKey,
                         testing::Values(std::vector<std::string>{"cardShow"},
                                         std::vector<std::string>{"cardGet", "book"},
                                         std::vector<std::string>{"setting"}, std::vector<std::string>{"achievement"},
                                         std::vector<std::string>{"Food"}),
                         [](const auto& test) { return Strings::Join(test.param, "_"); });

TEST_F(Home, MutedSoundStaysMuted) {
    AtHome({}, [](Driver& game) {
        TAP(game, "setting");
        TAP(game, "music");
        game.Step(1);
    });
    AtHome({}, [](Driver& game) {
        // Read before the first tap of this launch, so the muting can only come from what was
        // saved.
        EXPECT_TRUE(KDSound2D::Mute());
        TAP(game, "setting");
        TAP(game, "music");
        game.Step(1);
        EXPECT_FALSE(KDSound2D::Mute());
    });
}

// Whatever a toddler has done, the way back to the town is open.
class HomeMonkey : public HomeTest, public testing::WithParamInterface<int> {};

TEST_P(HomeMonkey, NeverLocksTheGame) {
    AtHome({{"GameCoinNumber", 5000}, {"GamePearlNumber", 50}}, [](Driver& game) {
        // The seed is the test's parameter, so a failing run can be repeated with the same random
        // stream.
        RandomStream random(GetParam());
        // cardGet stands first and last, so it is also tried after the other screens have been
        // played with.
        for (const char* popup : {"cardGet", "cardShow", "achievement", "newHand", "cardGet"}) {
            TAP(game, popup);
            while (!game.Popups().empty() && game.Elapsed() < 600) playtest::PlayLikeAMonkey(game, random, 0.1f);
            // Lets a page change that the monkey began run its course before the page is looked
            // at.
            game.Step(8);
            if (game.Page() != "Main") {
                // The monkey may have left for another page. The jump back is made in code, and
                // the loading must still bring the town.
                LoadingScene::GotoScene(PageNumber::P000);
                ASSERT_TRUE(Reaches(game, "Main"));
            }
            while (!game.Popups().empty() && game.Elapsed() < 900) playtest::PlayLikeAMonkey(game, random, 0.1f);
            // The limits of 600 and 900 are on the running time of the game and not on each popup.
            // Past them the monkey stops, and a popup still open fails here.
            ASSERT_THAT(game.Popups(), IsEmpty()) << popup;
        }
    });
}

// Range leaves out its end, so the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, HomeMonkey, testing::Range(1, 4));

}  // namespace
}  // namespace lk
