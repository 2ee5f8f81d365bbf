// The daily bonus: five day gifts, one a date and in order, and after them a box once a date. These are its rules, its
// two saved values and its texts; what a gift is, only the caller knows.
#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/resource/resources.h"
#include "foundation/widgets/font_asset.h"

namespace lk::QORVEL::MODULE::DailyBonus {

// PreGot is the day to claim now, Normal a later one.
enum class ItemState { Got, PreGot, Normal };
// The two More kinds are won by a video.
enum class ClaimFrom { Day, DayMore, Box, BoxMore };

namespace C {

inline constexpr std::string_view BONUS_KEY = "bonus_key";
inline constexpr std::string_view BONUS_CLAIM_DATE = "bonus_claim_date";
inline constexpr int kLastDay = 4;

// The boxes that a gift's picture is fitted into.
inline constexpr Vec2 ITEM_BOUND{450, 300};
inline constexpr Vec2 ITEM_BOUND_PORTRAIT{460, 454};
inline constexpr Color PinkText{120 / 255.0f, 36 / 255.0f, 73 / 255.0f};
inline constexpr Color YellowText{141 / 255.0f, 81 / 255.0f, 17 / 255.0f};

enum class Text { DAILY_BONUS, NO_THANKS, ONE_MORE, LOG_IN_EVERYDAY, ONLY_GET_IN_DAILY };
enum class Voice { AUDIO_COME_TOMORROW, AUDIO_CHEERS_GIFT, AUDIO_CHEERS_BOX };

// The last day that was claimed, from 0; -1 before the first.
int GotDayInx();
std::string GetDateString();
std::string GetClaimedDateString();
void SaveClaimedDate();
// Claims the next day, today.
void SetItemGot();
// `coins` are the box rewards that the caller offers.
bool IsShouldClaimed(std::span<const int> coins);
ItemState GetItemState(int inx);

bool IsChinese();
Asset<FontAsset> GetFont();
std::string GetNameOfDay(int inx);
Color GetNameOfDayColor(int inx);
std::string GetText(Text key);
inline std::string PanelTitle() { return GetText(Text::DAILY_BONUS); }
inline std::string BtnThanksText() { return GetText(Text::NO_THANKS); }
// One of the situation's clips, in the language's folder.
std::string GetSoundName(Voice key);

}  // namespace C
}  // namespace lk::QORVEL::MODULE::DailyBonus
