// Opens the daily bonus panel when a claim is due.
#pragma once

#include "modules/dailybonus/daily_bonus_main_script.h"

namespace lk {

using QORVEL::MODULE::DailyBonus::ClaimFrom;
using QORVEL::MODULE::DailyBonus::DailyBonusMainScript;

namespace DailyBonusManager {

// The tuning of the panel opened last, which each Show sets from its request.
inline float ItemIconFitScale = 0.95f;
inline float GiftItemIconFitScale = 1;
inline float BoxThanksBtnDelayShowTime = 0.4f;
inline float ThanksBtnDelayShowTime = 2;
inline bool IsNeedPlayVoice = true;

// Empty when there is nothing to claim today. The panel starts on the next frame, so its other callbacks can still be
// set; its child "bg", which dims the page, is the caller's to switch on.
Ref<DailyBonusMainScript> Show(QORVEL::MODULE::DailyBonus::Request request);

}  // namespace DailyBonusManager
}  // namespace lk
