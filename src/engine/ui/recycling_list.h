// A scroll view of many like cells that makes only those in sight, and reuses the ones that leave it.
#pragma once

#include <map>

#include "engine/scene/blueprint.h"
#include "engine/ui/padding.h"
#include "engine/ui/scroll_view.h"

namespace lk {

// What a component on a cell's root also inherits in order to be told what to show.
class ListCell {
public:
    virtual void ScrollCellRefresh(int index) = 0;
    virtual void ScrollCellReturn() {}

protected:
    ~ListCell() = default;
};

// It runs from the left when `horizontal`, else from the top, and sizes and anchors `content` itself.
class RecyclingList : public ScrollView {
public:
    Asset<Blueprint> cell;
    // Left at zero, the size of the blueprint's root.
    Vec2 cellSize{0};
    Vec2 spacing{0};
    Padding padding;
    // Cells side by side across the direction of scrolling, where they are centred; more than one makes a grid.
    int lanes = 1;
    // As many lanes as fit across the view within its padding, where it is wide enough for more than `lanes`.
    bool fillLanes = false;
    // Changes show at the end of the tick.
    int totalCount = 0;
    // After the cell's own ScrollCellRefresh.
    Event<Ref<Node>, int> onCellRefresh;

    // Returns every cell and fills the list anew, with that index at its start as far as the end allows.
    void RefillCells(int startIndex = 0);
    // Tells the cells in sight again what to show.
    void RefreshCells();
    // Returns every cell and empties the list.
    void ClearCells();
    // Empty while that index is out of sight.
    Ref<Node> CellAt(int index) const;

    void Describe(Fields& f) override;
    void OnLateUpdate() override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    float Lead() const { return horizontal ? padding.left : padding.top; }
    float Pitch() const { return (cellSize + spacing)[Axis()]; }
    // The line of cells across the direction of scrolling that holds that index, counted from the start.
    int Row(int index) const { return index / mLanes; }
    int LanesThatFit() const;
    void SizeContent();
    void ShowVisibleCells();
    void ReturnCellsOutside(int first, int end);
    Ref<Node> TakeCell();
    void Place(Node& view, int index) const;
    void Refresh(Ref<Node> view, int index);

    int mLanes = 1;
    std::map<int, Ref<Node>> mShown;
    std::vector<Ref<Node>> mSpare;
};

}  // namespace lk
