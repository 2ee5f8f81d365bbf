/*
 * Counts down the day's pearl videos in the preferences and runs the popup that offers them.
 * WatchAdToAddPearl refills the count if the date has changed, then opens either the offer or a
 * tip. The offer calls GrantPearl, which adds the pearl, stores the lower count and renews or
 * closes the popup.
 */
#include "game/frame/ads/pearl_videos.h"

#include <fmt/core.h>

#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/device.h"
#include "game/progression/cards/card_no_pearl_tip_panel.h"
#include "game/progression/tips/no_heart_dialog_util.h"

namespace lk::GameUtil {

namespace {

constexpr std::string_view kVideosLeftKey = "WatchAdsGetPearlTime";
constexpr std::string_view kLastDayKey = "LastDayTime";

// The offer stays open while videos remain.
void GrantPearl() {
    const int left = GetPearlVideosLeft() - 1;
    CommonUI::Instance->AddPearl(1);
    // Saved second, so that the pearl goes to disk together with the video that it cost.
    SetPearlVideosLeft(left);
    // From 3 left, the popup stays with the text for 2; from 1 left, it closes.
    left > 0 ? NoHeartDialogUtil::SetCoinText(GetPearlText(left)) : NoHeartDialogUtil::Hide();
}

}  // namespace

int GetPearlVideosLeft() { return Prefs::GetInt(kVideosLeftKey, kPearlVideosPerDay); }

void SetPearlVideosLeft(int count) {
    PrefStoreEx::SetInt(kVideosLeftKey, count);
    // The count is stored even when there is no common UI, which merely mirrors it.
    if (!CommonUI::Instance) return;
    CommonUI::Instance->watchAdsGetPearlTime = count;
    CommonUI::Instance->pearlAdd->SetActive(count > 0);
}

void JudgeIsNewDay() {
    const std::string today = Time::LocalNow().Format("yyyyMMdd");
    // From the second call of a day on it ends here, so videos already used are not given back.
    if (PrefStoreEx::GetString(kLastDayKey) == today) return;
    SetPearlVideosLeft(kPearlVideosPerDay);
    PrefStoreEx::SetString(kLastDayKey, today);
}

void WatchAdToAddPearl(const std::string& reason, bool isClickUi) {
    // Needed before the count is read, or yesterday's empty budget would still refuse the player.
    JudgeIsNewDay();
    if (const int left = GetPearlVideosLeft(); left > 0)
        return NoHeartDialogUtil::Show(1, false, GetPearlText(left), GrantPearl, isClickUi);
    if (const auto tip = PopupWindowFactory::Create<CardNoPearlTipPanel>()) {
        tip->reson = reason;
        tip->Show();
    }
}

std::string GetPearlText(int count) {
    if (IsChinese()) return fmt::format("今天还有{}次机会获得免费宝珠哦！", count);
    if (count >= 2) return fmt::format("You have another {} chances for free Gems.", count);
    return count == 1 ? "You have another chance for free Gem." : "";
}

}  // namespace lk::GameUtil
