/*
 * Plays the daily bonus panel from both of its faces, the row of days and the box, against a fixed
 * date of 2026-3-7. The fixture stores the last claimed day, shows the panel and records each
 * claim as an index with its source, while the recording host takes the place of the video ads.
 * Days are stored from zero with -1 for none, so a stored 1 makes the cell day3 the one to claim,
 * and a stored 4 means that the days are done and the box is shown. Most tests are about timing:
 * which taps count, and when buttons and marks appear.
 */
#include "engine/render/sprite.h"
#include "engine/storage/prefs.h"
#include "modules/dailybonus/daily_bonus_manager.h"
#include "modules/module_test.h"

namespace lk::QORVEL::MODULE::DailyBonus {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Daily : public ModuleTest {
protected:
    Ref<DailyBonusMainScript> Open(int lastClaimedDay, bool isLandscape = false) {
        // Leaves three seconds for the panel to open before the test taps anything.
        const auto panel = Show(lastClaimedDay, isLandscape);
        Step(3);
        return panel;
    }

    // Before its first tick.
    Ref<DailyBonusMainScript> Show(int lastClaimedDay, bool isLandscape = false) {
        Prefs::SetInt(C::BONUS_KEY, lastClaimedDay);
        SetVideoReady(true);
        const std::vector icons(5, Sprite::Whole(Texture::White()));
        const auto note = [this](int index, ClaimFrom from) {
            // The date must already be saved when the game is told of a day's claim, so that a
            // game which saves or quits at once cannot be given the same day again.
            if (from == ClaimFrom::Day || from == ClaimFrom::DayMore) EXPECT_EQ(C::GetClaimedDateString(), "2026-3-7");
            claims.emplace_back(index, from);
        };
        const auto panel = DailyBonusManager::Show({.itemIcons = icons,
                                                    .boxGiftIcons = icons,
                                                    .coins = {30, 30},
                                                    .layerName = SortingLayer::PopupUI3,
                                                    .onSaveGiftClaimed = {kNoOwner, note},
                                                    .isLandscape = isLandscape});
        return panel;
    }

    void WatchVideo(bool rewarded) {
        // The wait lets the previous gift land and the button come back; without it the tap would
        // find no button.
        Step(4);
        TapOn("getMoreBtn");
        EndVideo(rewarded);
    }

    std::vector<std::pair<int, ClaimFrom>> claims;
};

TEST_F(Daily, AClaimIsDueOnAnyOtherDateWhileDaysOrBoxesRemain) {
    // Today is 2026-3-7. A later date, 2026-3-8, counts as another day just as an earlier one
    // does. After the last day, 4, only a box that still holds coins makes a claim due, and never
    // twice on one date.
    const struct {
        int day;
        const char* date;
        std::vector<int> coins;
        bool due;
    } cases[] = {
        {-1, "", {}, true},           {1, "2026-3-7", {30}, false}, {1, "2026-3-6", {}, true},
        {3, "2026-3-8", {}, true},    {4, "2026-3-6", {}, false},   {4, "2026-3-6", {30}, true},
        {4, "2026-3-7", {30}, false},
    };
    for (const auto& each : cases) {
        Prefs::SetInt(C::BONUS_KEY, each.day);
        Prefs::SetString(C::BONUS_CLAIM_DATE, each.date);
        EXPECT_EQ(C::IsShouldClaimed(each.coins), each.due) << each.day << " on " << each.date;
    }
}

TEST_F(Daily, OnlyTodaysCellClaimsAndVideosWinTheRestUpToTheFifthDay) {
    const auto panel = Open(1);
    for (const char* cell : {"day1", "day4"}) TapOn(cell);
    EXPECT_TRUE(claims.empty());
    // The second tap must add nothing; the list below holds index 2 once.
    for (int i = 0; i < 2; ++i) TapOn("day3");
    // The refused video gives nothing and can be tried again; the next two win the fourth and
    // fifth days.
    for (const bool rewarded : {false, true, true}) WatchVideo(rewarded);
    Step(1);
    // A reward that comes in after the fifth day is ignored.
    EndVideo(true);

    EXPECT_TRUE(StepUntil([&] { return !panel; }));
    EXPECT_THAT(claims, ElementsAre(Pair(2, ClaimFrom::Day), Pair(3, ClaimFrom::DayMore), Pair(4, ClaimFrom::DayMore)));
    EXPECT_EQ(C::GotDayInx(), 4);
}

TEST_F(Daily, TheDayToClaimStaysSoWhileTheClockMovesAsThePanelOpens) {
    // The last claim fell on a date that the clock has since been put back from, and it comes forward to that date
    // again as the cells appear. The face of the days has no way out but a claim.
    constexpr double kDay = 24 * 3600;
    clock.ShiftDate(-kDay);
    Prefs::SetString(C::BONUS_CLAIM_DATE, "2026-3-7");
    // Show and not Open, because the clock has to move before the panel's first tick.
    Show(0);
    clock.ShiftDate(kDay);
    Step(3);
    TapOn("day2");
    EXPECT_THAT(claims, ElementsAre(Pair(1, ClaimFrom::Day)));
}

TEST_F(Daily, TheBoxTakesOneTapAndOpensAgainOnlyForAVideo) {
    const auto panel = Open(4, true);
    int closes = 0;
    panel->OnDailyPanelClose = {kNoOwner, [&] { ++closes; }};
    // One claim comes of three taps.
    for (int i = 0; i < 3; ++i) TapOn("box");
    for (const bool rewarded : {false, true}) WatchVideo(rewarded);
    Step(4);
    // All three buttons are tapped while the panel is on its way out; it must close once and ask
    // for no further video.
    for (const char* button : {"thanksBtn", "closeBtn", "getMoreBtn"}) TapOn(button);

    EXPECT_TRUE(StepUntil([&] { return !panel; }));
    EXPECT_THAT(claims, ElementsAre(Pair(0, ClaimFrom::Box), Pair(1, ClaimFrom::BoxMore)));
    // Two requests: the video that was broken off and the one watched through.
    EXPECT_THAT(host.Take(), ElementsAre("51 BoxGetGift", "51 BoxGetGift"));
    EXPECT_EQ(closes, 1);
}

TEST_F(Daily, TheBoxAnswersOnlyOnceItHasWaitedItsTwoSeconds) {
    Show(4);
    // Half a second short of the wait; the second tap comes after three seconds.
    Step(1.5f);
    TapOn("box");
    EXPECT_TRUE(claims.empty());
    Step(1.5f);
    TapOn("box");
    EXPECT_THAT(claims, ElementsAre(Pair(0, ClaimFrom::Box)));
}

// Seconds from the tap on the day to the gift's landing: its flight, then its glow.
constexpr float kLanding = 0.7f + 0.3f;

TEST_F(Daily, TheButtonsComeWithTheLandedGiftAndTheThanksAfterItsDelay) {
    Open(1);
    // No wait after the tap, so the gift is still in flight when the button is looked for.
    TapOn("day3", 0);
    EXPECT_FALSE(Node::FindActive("getMoreBtn"));
    Step(kLanding + 0.1f);
    const Ref<Node> more = Node::FindActive("getMoreBtn");
    ASSERT_TRUE(more);
    EXPECT_GE(more->LocalScale().x, 1);
    EXPECT_TRUE(Node::FindActive("closeBtn"));
    // The thanks are there from the landing on but fully transparent, and fade in later.
    EXPECT_EQ(Node::FindActive("thanksBtn")->Get<Label>()->color.a, 0);
    Step(2);
    EXPECT_EQ(Node::FindActive("thanksBtn")->Get<Label>()->color.a, 1);
}

TEST_F(Daily, AnExtraDaysCellsChangeOnlyOnceItsGiftHasLanded) {
    Open(1);
    TapOn("day3");
    WatchVideo(true);
    const auto marked = [] { return Node::FindActive("day4")->FindDeep("mask")->IsActiveSelf(); };
    // Half a second falls within the 0.7 of the flight, so the cell must not be marked yet.
    Step(0.5f);
    EXPECT_FALSE(marked()) << "while the gift flies";
    // The landing's own routine, which brings the buttons back, comes first.
    Step(3);
    EXPECT_TRUE(marked());
}

TEST_F(Daily, TheBoxOffersAnotherAsItOpens) {
    Open(4);
    Step(2);
    TapOn("box", 0);
    // The box does not make the player wait for a landing: a tenth of a second after the tap the
    // button has its full size.
    Step(0.1f);
    const Ref<Node> more = Node::FindActive("getMoreBtn");
    ASSERT_TRUE(more);
    EXPECT_GE(more->LocalScale().x, 1);
}

TEST_F(Daily, AVideoThatNeverEndsDoesNotLockThePlayerIn) {
    const auto panel = Open(-1);
    TapOn("day1");
    Step(4);
    TapOn("getMoreBtn", 0);
    EXPECT_TRUE(Node::FindActive("panelMask"));
    // The mask covers the panel while the video is awaited. No reply ever comes, and after five
    // seconds the close button must work all the same.
    Step(5);
    TapOn("closeBtn");
    EXPECT_TRUE(StepUntil([&] { return !panel; }));
}

}  // namespace
}  // namespace lk::QORVEL::MODULE::DailyBonus
