// A cell of the achievement list: the task, how far it has got, and the three items that it gives.
#pragma once

#include "engine/scene/fields.h"
#include "engine/ui/recycling_list.h"
#include "game/frame/page/lazy_loading_manager.h"

namespace lk {

class Label;
struct AchievementData;
struct TaskConfig;

class AchievementItem : public Component, public ListCell {
public:
    void ShowSparkles(bool shown);

    void ScrollCellRefresh(int index) override;
    void ScrollCellReturn() override;

    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    void ShowState(const AchievementData& record, const TaskConfig& task);
    Routine SetItem();

    // For each item: its picture, what stands in while that loads, and its cell, which holds its "stars".
    std::vector<Ref<Node>> giftList, giftLoadingList, giftBgList;
    Ref<Node> npcImg;
    // One of the three shows: while counting, when complete, and once received.
    Ref<Node> underwayBtn, getBtn, finishGetBtn;
    Ref<Label> underwayText, taskText, taskReceiveText;
    Ref<Node> frameLeft, frameRight;

    int mKey = 0;
    Ref<Node> parGet;
    LazyLoadingManager::Request mLoadingRequest;
    RoutineHandle mFilling;
};

}  // namespace lk
