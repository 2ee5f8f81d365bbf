/*
 * Fills a list cell that shows one record after another as the list scrolls. ScrollCellRefresh
 * clears the old state and registers a request; once that is served, SetItem runs as a routine
 * that spreads the texts, frames and pictures over several frames. ScrollCellReturn withdraws the
 * request and stops the routine, so the filling for an earlier record does not go on in a cell
 * that has moved to another. A tap on the receive button goes to Achievement::Receive.
 */
#include "game/progression/achievements/achievement_item.h"

#include "engine/core/strings.h"
#include "engine/ui/label.h"
#include "game/frame/config/collection_tables.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/input/clicks.h"
#include "game/frame/input/drag_scroll_rect.h"
#include "game/frame/util/extensions.h"
#include "game/frame/util/tween_effects.h"
#include "game/frame/util/values.h"
#include "game/progression/achievements/achievement.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/progression/rewards.h"

namespace lk {

LK_COMPONENT(AchievementItem);

void AchievementItem::Describe(Fields& f) {
    f("giftList", giftList);
    f("giftLoadingList", giftLoadingList);
    f("giftBgList", giftBgList);
    f("npcImg", npcImg);
    f("underwayBtn", underwayBtn);
    f("getBtn", getBtn);
    f("finishGetBtn", finishGetBtn);
    f("underwayText", underwayText);
    f("taskText", taskText);
    f("taskReceiveText", taskReceiveText);
    f("frameLeft", frameLeft);
    f("frameRight", frameRight);
}

void AchievementItem::OnCreate() {
    // Reads mKey when the tap comes, so one binding serves whichever record the cell shows by
    // then.
    const auto receive = [this] {
        if (!achievement) achievement = node->GetInParents<Achievement>();
        achievement->Receive(mKey, mCallback);
    };
    GameUtil::AddClickEvent(getBtn, {this, receive}, "Common:016", 0);
    GameUtil::PlayBreathAction(npcImg, 1.02f, 2.5f);
}

void AchievementItem::SetStar(Ref<Node> obj, int count) { Rewards::ShowStars(obj->Find("stars"), count); }

void AchievementItem::ShowSparkles(bool shown) { Ex::SetActiveGracefully(parGet, shown); }

// The cell is filled a few ticks later, a step in each frame.
void AchievementItem::ScrollCellRefresh(int index) {
    const AchievementData& record = AchievementManager::Instance().achievementDatas.data.at(index);
    mIndex = index;
    if (!achievement) achievement = node->GetInParents<Achievement>();
    if (!dragScroll) dragScroll = node->GetOrAdd<DragSpoolList>();
    if (achievement) dragScroll->SetScrollRect(achievement->node->GetInChildren<RecyclingList>());

    // Has to be worked out before ScrollCellReturn sets mKey to 0, or each refresh would look like
    // a change of record. When the same record is only redrawn, its pictures stay up and no
    // placeholders flash.
    const bool isAnother = record.key != mKey;
    // Also ends a filling that is still under way, so that two never run on one cell.
    ScrollCellReturn();
    mKey = record.key;
    if (isAnother) {
        npcImg->SetActive(false);
        for (const Ref<Node> gift : giftList) gift->SetActive(false);
        for (const Ref<Node> placeholder : giftLoadingList) placeholder->SetActive(true);
    }
    // The lambda holds its own copy of the record, as it was at the refresh, because it runs
    // later.
    mLoadingRequest = LazyLoadingManager::Instance().RegisterRequest(
        {this, [this, record] { mFilling = Start(SetItem(record, achievement, {})); }});
}

void AchievementItem::ScrollCellReturn() {
    LazyLoadingManager::Instance().UnRegisterRequest(mLoadingRequest);
    mFilling.Stop();
    // Zero stands for no record, and no key in AchievementKey has that value. The next refresh
    // therefore hides the old pictures.
    mKey = 0;
}

void AchievementItem::ShowState(const AchievementData& record, const TaskConfig& task) {
    // The flags make the three exclusive: a received record shows only the last, whatever
    // isComplete says.
    underwayBtn->SetActive(!record.isComplete && !record.isReceive);
    getBtn->SetActive(record.isComplete && !record.isReceive);
    finishGetBtn->SetActive(record.isReceive);
    underwayText->SetText(fmt::format("{}/{}", record.currentTime, record.totalTime));

    taskText->node->SetActive(!record.isReceive);
    // This label serves both states before the reward is received; the received state has a label
    // of its own.
    taskText->SetText(GameUtil::DealString(record.isComplete ? task.descriptionToGet : task.descriptionNotGet));
    taskReceiveText->node->SetActive(record.isReceive);
    taskReceiveText->SetText(GameUtil::DealString(task.descriptionGet));
    // Reads the button state set above. The effect is made when the cell first shows the receive
    // button, and is kept for the records that follow.
    if (getBtn->IsActiveSelf() && !parGet)
        parGet = Rewards::PlayEffect("Main/get_btn", getBtn, {SortingLayer::PopupUI1, 60});
}

// Odd keys take the first picture and even keys the second, so rows whose keys run in order
// alternate.
void AchievementItem::ShowFrame(Ref<Node> frame, int key) {
    Rewards::ShowPicture(frame, "UI/Task/taskui", key % 2 == 1 ? "frame_task01" : "frame_task02");
}

// The parameters are taken by value because the routine outlives the call that starts it, and a
// reference could dangle after the first wait.
Routine AchievementItem::SetItem(AchievementData data, Ref<Achievement> popup, Callback<int> callback) {
    achievement = popup;
    mCallback = std::move(callback);
    // This reference is used across the waits, so the table's rows must stay where they are
    // meanwhile.
    const TaskConfig& task = TaskConfigByte::At(data.key);
    ShowState(data, task);
    ShowFrame(frameRight, data.key);
    co_await NextFrame();
    ShowFrame(frameLeft, data.key);
    co_await NextFrame();
    // The picture is switched on only by the callback, so the one from the former record is not
    // seen in the meantime.
    Rewards::ShowPicture(npcImg, task.BigImagePath, task.BigImageName, {this, [this] { npcImg->SetActive(true); }});
    const std::vector<std::string> items = Strings::Split(task.SmallImgKey, "#");
    for (size_t i = 0; i < giftList.size(); ++i) {
        co_await NextFrame();
        // The task must name at least as many items as the cell has places, or at() throws.
        // "hat_1#hat_2#hat_3" fills three; further items would not be shown.
        SetStar(giftBgList[i], ScrollItemsConfigByte::At(items.at(i)).StarLevel);
        const auto reveal = [this, i] {
            giftLoadingList[i]->SetActive(false);
            giftList[i]->SetActive(true);
        };
        Rewards::ShowItemPicture(giftList[i], items[i], {this, reveal});
    }
}

}  // namespace lk
