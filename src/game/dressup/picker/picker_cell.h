// What the cells of both bars share: pictures that are set a few ticks later, so that a fast scroll loads few of them.
#pragma once

#include "engine/ui/recycling_list.h"
#include "game/frame/page/lazy_loading_manager.h"

namespace lk {

class DragSpoolList;

class PickerCell : public Component, public ListCell {
public:
    // Its place in the bar.
    int m_index = 0;
    // The icon.
    Ref<Node> m_Sprite;

    void ScrollCellReturn() override { LazyLoadingManager::Instance().UnRegisterRequest(mLoadingRequest); }
    void Describe(Fields& f) override;

protected:
    virtual void ShowPictures() = 0;
    // In place of any request that still waits.
    void RequestPictures();
    void ShowPlaceholder() const;
    // Once: the cell's own touches would otherwise keep the drags from its bar.
    void PassDragsTo(Ref<RecyclingList> bar);

    Ref<Node> m_bg;
    // The dot of what has not been looked at yet.
    Ref<Node> m_new;
    Ref<DragSpoolList> dragScroll;

private:
    LazyLoadingManager::Request mLoadingRequest;
};

}  // namespace lk
