/*
 * Tracks how far the level has come: the progress bar, the stars along it and the counter of
 * arrived guests. Two counts are kept apart: mGuestUINum rises as guests arrive,
 * mCompelteGuestCount as they are finished, and only the second moves the bar and earns stars.
 * ShareOfLevel scales both the bar and the star marks, so a mark sits where the bar gets to at its
 * threshold, but for the inset of the last one.
 */
#include "engine/core/strings.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/device.h"
#include "game/frame/util/tween_effects.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/simulation/views/bill.h"

namespace lk {

// mCurLevel must be set before this, because RefreshStarPos reads that level's thresholds. The
// total must be above zero, since ShareOfLevel divides by it.
void ChefUI::SetCurLevelSumGuestCount(int total) {
    mCurLevelSumGuestCount = total;
    mGuestUINum = 0;
    RefreshGuestNumSub1(false);
    RefreshStarPos();
}

void ChefUI::AddCompeleGuestCount(int index) {
    ++mCompelteGuestCount;
    RefreshProcess();
    RefreshStar(index);
}

void ChefUI::RefreshProcess() { progress->SetValue(ShareOfLevel(mCompelteGuestCount)); }

float ChefUI::ShareOfLevel(int guests) const {
    return static_cast<float>(guests) / static_cast<float>(mCurLevelSumGuestCount);
}

// StarLevel joins its numbers with #, so "4#7#10" gives {4, 7, 10}. Fewer than three parts throw;
// further ones are ignored.
std::array<int, 3> ChefUI::StarThresholds() const {
    const auto texts = Strings::Split(GuestConfigByte::At(mCurLevel).StarLevel, "#");
    std::array<int, 3> thresholds;
    for (size_t i = 0; i < thresholds.size(); ++i) thresholds[i] = Strings::ParseInt(texts.at(i)).value();
    return thresholds;
}

void ChefUI::RefreshStar(int index) {
    // Counts the thresholds reached: with 4, 7 and 10, eight finished guests give 2.
    const int stars = static_cast<int>(
        std::ranges::count_if(StarThresholds(), [this](int needed) { return mCompelteGuestCount >= needed; }));
    if (stars == 0) return;
    mGetStarCount = stars;
    // The exchange sets the flag and returns its old value, so later guests who leave the count at
    // 2 do not announce the second star again.
    if (std::exchange(mIsShowStar.at(stars - 1), true)) return;

    const Ref<Node> mark = mStarArray.at(stars - 1);
    const Ref<Bill> note = Bill::Create();
    if (!note) return;
    note->ShowStarTxt(stars, index, mark->Position(), {mark, [mark, note] {
                                                           Common::PlaySoundEffect("Common:011");
                                                           mark->Find("star")->SetActive(true);
                                                           note->node->Destroy();
                                                       }});
}

void ChefUI::RefreshStarPos() {
    // In the bar's own units. The last star keeps clear of the bar's end.
    constexpr float kBarLength = 340, kLastStarInset = 12;
    const std::array thresholds = StarThresholds();
    for (size_t i = 0; i < thresholds.size(); ++i) {
        // With 10 guests, a threshold of 7 lands at 0.7 * 340 = 238, and a last one of 10 at 340 -
        // 12 = 328.
        const float along =
            ShareOfLevel(thresholds[i]) * kBarLength - (i + 1 == thresholds.size() ? kLastStarInset : 0);
        const Ref<Node> mark = mStarArray.at(i);
        mark->SetLocalPosition({mStartStarPos->LocalPosition().x + along, mark->LocalPosition().y, 0});
    }
}

void ChefUI::RefreshGuestNumSub1(bool hasArrived) {
    if (hasArrived) ++mGuestUINum;
    GuestNum->SetText(
        fmt::format("{}/{} {}", mGuestUINum, mCurLevelSumGuestCount, GameUtil::IsChinese() ? "顾客" : "guests"));
}

// Together with the plate that it stands on.
void ChefUI::SetGuestNumVisible(bool visible) { GuestNum->node->Parent()->SetActive(visible); }

}  // namespace lk
