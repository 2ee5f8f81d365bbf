// A cell of the achievement list: the task, how far it has got, and the three items that it gives.
#pragma once

#include "engine/scene/fields.h"
#include "engine/time/routine.h"
#include "engine/ui/recycling_list.h"
#include "game/frame/page/lazy_loading_manager.h"
#include "game/progression/achievements/achievement_data.h"

namespace lk {

class Label;
struct TaskConfig;

class Achievement;
class DragSpoolList;

class AchievementItem : public Component, public ListCell {
public:
    // Shows the first count of the marks under obj's child "stars".
    static void SetStar(Ref<Node> obj, int count);

    void ShowSparkles(bool shown);
    // The record that the cell shows, by its place in the list.
    int Index() const { return mIndex; }
    // Fills in the cell, a step in each frame; callback runs with the key once its reward is received.
    Routine SetItem(AchievementData data, Ref<Achievement> achievement, Callback<int> callback);

    void ScrollCellRefresh(int index) override;
    void ScrollCellReturn() override;

    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    void ShowState(const AchievementData& record, const TaskConfig& task);
    static void ShowFrame(Ref<Node> frame, int key);

    // For each item: its picture, what stands in while that loads, and its cell, which holds its "stars".
    std::vector<Ref<Node>> giftList, giftLoadingList, giftBgList;
    Ref<Node> npcImg;
    // One of the three shows: while counting, when complete, and once received.
    Ref<Node> underwayBtn, getBtn, finishGetBtn;
    Ref<Label> underwayText, taskText, taskReceiveText;
    Ref<Node> frameLeft, frameRight;

    int mKey = 0, mIndex = -1;
    Ref<Achievement> achievement;
    // Passes the drags that start on the cell on to the list.
    Ref<DragSpoolList> dragScroll;
    Callback<int> mCallback;
    Ref<Node> parGet;
    LazyLoadingManager::Request mLoadingRequest;
    RoutineHandle mFilling;
};

}  // namespace lk
