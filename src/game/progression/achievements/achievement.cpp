/*
 * Shows the saved achievement records as a scrolling list and gives out their rewards. Opening it
 * fills the list, turns scene touch off and scrolls to the first record that is complete but not
 * received; touch comes back when that routine ends. A cell calls Receive, which marks the record,
 * gives the items, redraws the cells and puts a reward popup on top. The list's sparkles stay off
 * until that popup runs its closecallback.
 */
#include "game/progression/achievements/achievement.h"

#include "engine/core/strings.h"
#include "engine/os/screen.h"
#include "engine/ui/canvas.h"
#include "game/frame/config/collection_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/page/p_base.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/device.h"
#include "game/progression/achievements/achievement_item.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/achievements/achievement_suit_get.h"
#include "game/progression/rewards.h"

namespace lk {

LK_COMPONENT(Achievement);

namespace {

constexpr float kCellHeight = 576;
constexpr float kScrollSeconds = 0.5f;

const std::vector<AchievementData>& Records() { return AchievementManager::Instance().achievementDatas.data; }

// The list reaches below the screen, the farther the less tall that is.
float BottomPadding() {
    // The height in units of which the screen's width has 1080. A screen of 1080 by 1920 adds
    // (2400 - 1920) / 2 = 240, which makes 705 before the notch; from a height of 2400 up nothing
    // is added.
    const float height = 1080 * Screen::Size().y / Screen::Size().x;
    return 465 + GameUtil::GetNotchScreenOffset() + std::max(0.0f, 2400 - height) / 2;
}

}  // namespace

void Achievement::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("scrollRect", scrollRect);
    f("content", content);
    f("contentRect", contentRect);
    f("close", close);
    f("particleBGPos", particleBGPos);
}

void Achievement::OnBeginShow() {
    useHomeExit = PBase::s_curRunGameNumber == PageNumber::P000;
    close->SetActive(!useHomeExit);
    if (!useHomeExit) BindCloseButton("back");
    PopupWindowBase::OnBeginShow();
    CommonUI::Instance->RestoreCoinSorting();
    CommonUI::Instance->RestorePearlSorting();

    Common::PlaySoundEffect("Common:popup");
    _offset = BottomPadding();
    scrollRect->padding = {.left = 0, .bottom = std::trunc(_offset), .right = 0, .top = -100};
    scrollRect->totalCount = static_cast<int>(Records().size());
    scrollRect->RefillCells();
    // Has to be set before PreviewScroll, whose routine reads it.
    _isPreview = Rewards::TakeFirstTime("AchievementPreviewScroll");
    PreviewScroll({this, [] { PBase::SetSceneTouchEnable(true); }});
}

void Achievement::OnShowComplete() {
    PopupWindowBase::OnShowComplete();
    Rewards::PlayEffect("P001_Chef/task_bg", particleBGPos, {SortingLayer::PopupUI1, 51});
    CommonUI::Instance->RestoreHomeSorting();
}

void Achievement::OnBeginHide() { Common::PlaySoundEffect("Common:close"); }

std::optional<float> Achievement::ComputeNormalizedPosition() {
    const auto waiting =
        std::ranges::find_if(Records(), [](const auto& record) { return record.isComplete && !record.isReceive; });
    if (waiting == Records().end()) return std::nullopt;
    // A longer stride than a cell's makes up for the part of the list that is in sight.
    constexpr float kStride = 621;
    const auto index = waiting - Records().begin();
    // Index 3 of 10 records gives 3.5 * 621 / 5760, about 0.38. The first record needs no
    // scrolling, so it answers 0 and not half a stride.
    return index == 0 ? 0 : (index + 0.5f) * kStride / (Records().size() * kCellHeight);
}

void Achievement::PreviewScroll(Action call) { Start(ScrollToWaitingReward(std::move(call))); }

Routine Achievement::ScrollToWaitingReward(Action call) {
    const std::optional<float> waiting = ComputeNormalizedPosition();
    PBase::SetSceneTouchEnable(false);
    if (_isPreview) {
        co_await Seconds(0.5f);
        co_await Rewards::ScrollDown(scrollRect, 1, kScrollSeconds);
    }
    // With no reward waiting, the first opening goes back from the end to the top, and a later one
    // does not scroll at all.
    if (_isPreview || waiting) co_await Rewards::ScrollDown(scrollRect, waiting.value_or(0), kScrollSeconds);
    // The call that OnBeginShow hands in is what turns touch on again, so each path through the
    // routine has to end here.
    call();
}

void Achievement::Receive(int key, const Callback<int>& callback) {
    AchievementManager& achievements = AchievementManager::Instance();
    // Taps while the window is still opening or already closing are dropped, and so is a second
    // tap on a reward that has been received.
    if (State() != WindowState::ShowComplete || !achievements.IsCompleted(key) || achievements.IsReceiveAward(key))
        return;
    // Marks and saves the record before any item is given, so a repeated call stops at the check
    // above.
    achievements.ReceiveAward(key);
    for (const std::string& item : Strings::Split(TaskConfigByte::At(key).SmallImgKey, "#")) {
        Rewards::GiveItem(item, FKUtils::UnlockItemType::Achievement);
    }
    callback(key);
    // Comes after the record has changed, so that the cells are redrawn from its new state.
    scrollRect->RefreshCells();
    scrollRect->StopMovement();
    CommonUI::Instance->RefreshAchievementButton();
    CommonUI::Instance->RefreshAchievementNew();

    const auto reward = PopupWindowFactory::Create<AchievementSuitGet>();
    // The reward has been given by now; without a popup only its presentation is left out.
    if (!reward) return;
    // closecallback keeps a copy of this lambda, since it runs after Receive has returned.
    const auto showControls = [this](bool shown) {
        CommonUI::Instance->homeButton->SetActive(shown);
        SetItemsPar(shown);
    };
    showControls(false);
    reward->closecallback = {this, [showControls] { showControls(true); }};
    // Must come before Show: the popup's opening starts a routine that reads the task stored here.
    reward->ShowItems(key);
    reward->Show();
}

// The list holds a row of kCellHeight for each record from its top, which stands 100 above the content's; a row
// that has all but gone past the top (more than 420 of it out of sight) loses its sparkle. Rows the list has put
// back are switched off with their sparkles.
void Achievement::SetItemsPar(bool shown) {
    const int offset = static_cast<int>(contentRect->AnchoredPosition().y);
    const int threshold = offset / static_cast<int>(kCellHeight) + (offset % static_cast<int>(kCellHeight) > 420) - 1;
    for (const Ref<AchievementItem> cell : content->GetAllInChildren<AchievementItem>(Search::All)) {
        cell->ShowSparkles(shown && cell->Index() >= threshold);
    }
}

}  // namespace lk
