/*
 * Turns the named events into the numbers that FerrowickHelper sends, and adds the running page as
 * FKUtils numbers it at that moment.
 */
#include "game/frame/analytics/game_events.h"

#include "game/frame/analytics/fk_utils.h"
#include "platform/analytics/ferrowick_helper.h"

namespace lk::GameEvents {

void TrackClickButton(Button button) {
    FerrowickHelper::Instance()->Track("clickButton", FKUtils::GetCurrentGameIDForClickButton(),
                                       static_cast<int>(button));
}

void TrackPopup(Popup popup, PopupStep step, std::optional<std::string> source) {
    const std::string place = source.value_or(std::to_string(FKUtils::GetCurrentGameIDForClickButton()));
    FerrowickHelper::Instance()->Track("popup", static_cast<int>(popup), static_cast<int>(step), place);
}

void TrackEnter() { FerrowickHelper::Instance()->Track("enter", FKUtils::GetCurrentGameIDForClickButton()); }

// Pages are numbered differently here: the restaurant is 1, but 2 in the events above. The start
// source is the last one set, so set it first.
void TrackLevelStart() {
    FerrowickHelper::Instance()->Track("levelStart", FKUtils::GetCurrentGameID(), FKUtils::GetFKLevelStartSource());
}

}  // namespace lk::GameEvents
