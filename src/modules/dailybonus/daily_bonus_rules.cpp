/*
 * Keeps the bonus's progress in two preferences, the index of the last claimed day and the date of
 * the last claim, and derives the claim rules from them. The date decides whether something is due
 * today, the index what it is. Texts, font and clips follow the language at the time of the call.
 */
#include "modules/dailybonus/daily_bonus_rules.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/storage/prefs.h"
#include "foundation/g.h"
#include "foundation/i18n.h"

namespace lk::QORVEL::MODULE::DailyBonus::C {

namespace {

using FiveTexts = std::array<const char*, 5>;

constexpr FiveTexts NameOfDay_EN{"Day 1", "Day 2", "Day 3", "Day 4", "Day 5"};
constexpr FiveTexts NameOfDay_ZH{"第一天", "第二天", "第三天", "第四天", "第五天"};

// By Text.
constexpr FiveTexts TextFields{"Daily Bonus", "Lose it", "One More", "Please log in every day to get bonus! ",
                               "You can only get this in daily bonus!"};
constexpr FiveTexts TextFields_ZH{"每日登录奖励", "放弃福利", "免费再领一次", "每天登录游戏，可以获得更丰富的奖励哦！",
                                  "选只有领取每日登录奖励才能获得它哦！"};

// A saved day beyond it is garbage, and must not overflow when it is counted on.
constexpr int kMostDays = 1'000'000;

// By Voice.
const std::vector<std::vector<std::string>> AUDIO_NAMES{
    {"Tovi_001"}, {"Tovi_004", "Tovi_005"}, {"Tovi_010", "Tovi_011", "Tovi_012"}};

// Tests for equality only: any saved date other than today's counts as unclaimed.
bool IsClaimedToday() { return GetClaimedDateString() == GetDateString(); }

}  // namespace

// A missing value reads as -1, and so does a saved -7.
int GotDayInx() { return std::clamp(Prefs::GetInt(BONUS_KEY, -1), -1, kMostDays); }

std::string GetDateString() { return G::GetDateString(); }

std::string GetClaimedDateString() { return Prefs::GetString(BONUS_CLAIM_DATE); }

void SaveClaimedDate() { Prefs::SetString(BONUS_CLAIM_DATE, GetDateString()); }

void SetItemGot() {
    SaveClaimedDate();
    // The count does not stop at the last day: after 4 comes 5. The clamped read keeps the sum at
    // 1,000,001 at most.
    Prefs::SetInt(BONUS_KEY, GotDayInx() + 1);
}

bool IsShouldClaimed(std::span<const int> coins) {
    return !IsClaimedToday() && (GotDayInx() < kLastDay || !coins.empty());
}

// With day 1 claimed yesterday, days 0 and 1 are Got, 2 is PreGot, 3 and 4 are Normal. Once 2 is
// claimed, 3 stays Normal until the date changes.
ItemState GetItemState(int inx) {
    if (inx <= GotDayInx()) return ItemState::Got;
    return inx == GotDayInx() + 1 && !IsClaimedToday() ? ItemState::PreGot : ItemState::Normal;
}

bool IsChinese() { return I18N::isChinese(); }

Asset<FontAsset> GetFont() { return Resources::Load<FontAsset>(IsChinese() ? "Font/simhei" : "Font/Berlin X-Bold"); }

// An index outside 0 to 4 throws, because of at().
std::string GetNameOfDay(int inx) { return (IsChinese() ? NameOfDay_ZH : NameOfDay_EN).at(inx); }

// Ignores the date, unlike GetItemState, and leaves the last day pink even when it is next.
Color GetNameOfDayColor(int inx) { return inx < kLastDay && inx == GotDayInx() + 1 ? YellowText : PinkText; }

std::string GetText(Text key) { return (IsChinese() ? TextFields_ZH : TextFields).at(static_cast<size_t>(key)); }

std::string GetSoundName(Voice key) {
    return (IsChinese() ? "Chinese/" : "English/") + Random::Pick(AUDIO_NAMES.at(static_cast<size_t>(key)));
}

}  // namespace lk::QORVEL::MODULE::DailyBonus::C
