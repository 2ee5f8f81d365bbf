// The analytics events of a level.
#pragma once

#include "game/progression/cards/card_item_data.h"

namespace lk {

enum class LevelOutcome { Left, Won, Lost };

// Settles the level's play time first. Only a win reports its stars and coins.
void ReportLevelEnd(LevelOutcome outcome, int stars = 0);
// How much of each kind of food was ordered and made.
void ReportLevelDetails();
void ReportCardUse(PropCardType card);

enum class Lesson { None, TakeSugar, GiveSugar, Checkout, Bun, Tea, GiveBun, WholeTutorial, NoFailCard = 11 };
enum class LessonState { Shown, Done };
// Does nothing for Lesson::None.
void ReportLesson(LessonState state, Lesson lesson);

}  // namespace lk
