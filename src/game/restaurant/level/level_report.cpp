/*
 * Gathers a level's figures from ChefDataManager and ChefUI and sends them as analytics events.
 * The values go out by position, without names, so their order is part of what an event means.
 * ReportLevelEnd needs both instances to be alive still.
 */
#include "game/restaurant/level/level_report.h"

#include "game/frame/analytics/fk_utils.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "platform/analytics/ferrowick_helper.h"

namespace lk {

void ReportLevelEnd(LevelOutcome outcome, int stars) {
    constexpr int kRestaurant = 1;
    const ChefDataManager& level = *ChefDataManager::Instance;
    const ChefUI& hud = *ChefUI::Instance;
    // An empty optional holds the place of a number that does not apply, so the values after it
    // keep their positions.
    const auto ifWon = [&](int number) { return outcome == LevelOutcome::Won ? std::optional(number) : std::nullopt; };

    // Must come before playminigametime() is read in the next statement.
    FKUtils::Instance()->EndMiniGame();
    FerrowickHelper::Instance()->Track("levelEnd", kRestaurant, FKUtils::Instance()->playminigametime(),
                                       static_cast<int>(outcome), ifWon(stars), ifWon(level.mCurLevelAddCoin),
                                       hud.mCompelteGuestCount, level.TimeOutGuestCount, hud.mDeleteFoodCount,
                                       level.BringBackLifeCount);
}

void ReportLevelDetails() {
    const ChefDataManager& level = *ChefDataManager::Instance;
    // The tray code of ChefUI raises the Complete counts as food is taken in, except during the
    // tutorial.
    FerrowickHelper::Instance()->Track("levelDetails", level.NeedSugarAndPastryCount,
                                       level.CompleteNeedSugarAndPastryCount, level.NeedTeaCount,
                                       level.CompleteNeedTeaCount, level.NeedBunAndBBQCount,
                                       level.ClickNeedBunAndBBQCount, level.CompleteNeedBunAndBBQCount);
}

// OnClickProp calls this only for a card that was really played, not for each tap.
void ReportCardUse(PropCardType card) { FerrowickHelper::Instance()->Track("useCard", card); }

void ReportLesson(LessonState state, Lesson lesson) {
    if (lesson != Lesson::None)
        FerrowickHelper::Instance()->Track("newGuide", static_cast<int>(state), static_cast<int>(lesson));
}

}  // namespace lk
