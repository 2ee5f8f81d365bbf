/*
 * Keeps cells only for the indices in view, moving them between mShown, by index, and mSpare,
 * switched off for reuse. Each late update settles the content's size and lane count, lets the
 * scroll view move it, then returns the cells that left and fills the gaps. The order matters, as
 * the scroll limits come from the size and the visible range from the position.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

namespace lk {

LK_COMPONENT(RecyclingList);

namespace {

template <class Call>
void TellCell(Ref<Node> view, Call call) {
    const auto& components = view->ComponentsView();
    // Walks a copy, since a listener may add or remove components of the node.
    for (const Ref<Component> component : std::vector<Ref<Component>>(components.begin(), components.end())) {
        if (auto* listener = dynamic_cast<ListCell*>(component.Get())) Faults::Guard([&] { call(*listener); });
    }
}

}  // namespace

void RecyclingList::Describe(Fields& f) {
    ScrollView::Describe(f);
    f("cell", cell);
    f("cellSize", cellSize);
    f("spacing", spacing);
    f("padding", padding);
    f("lanes", lanes);
    f("fillLanes", fillLanes);
    f("totalCount", totalCount);
}

// Returning every cell first makes ShowVisibleCells refresh them all. SizeContent must come before
// Row and Travel, which need the new lane count and size: index 7 in 3 lanes is row 2, so at a
// pitch of 110 it lies 220 along.
void RecyclingList::RefillCells(int startIndex) {
    ReturnCellsOutside(0, 0);
    SizeContent();
    const Rect travel = Travel();
    const float distance = static_cast<float>(Row(startIndex)) * Pitch();
    content->SetAnchoredPosition(
        glm::clamp(horizontal ? Vec2(-distance, 0) : Vec2(0, distance), travel.Min(), travel.Max()));
    StopMovement();
    ShowVisibleCells();
}

void RecyclingList::RefreshCells() {
    ReturnCellsOutside(0, totalCount);
    for (const auto& [index, view] : std::map(mShown)) Refresh(view, index);
}

void RecyclingList::ClearCells() {
    totalCount = 0;
    RefillCells();
}

Ref<Node> RecyclingList::CellAt(int index) const { return mShown.contains(index) ? mShown.at(index) : nullptr; }

void RecyclingList::OnLateUpdate() {
    if (!content) return;
    SizeContent();
    ScrollView::OnLateUpdate();
    // A listener to the scrolling may have destroyed the list.
    if (IsAlive()) ShowVisibleCells();
}

void RecyclingList::SizeContent() {
    if (cellSize == Vec2(0) && totalCount > 0) {
        const Ref<Node> sample = TakeCell();
        cellSize = sample->Size();
        sample->SetActive(false);
        mSpare.push_back(sample);
    }
    // Another lane count moves the cells to other places, so all go back first.
    if (const int fitting = LanesThatFit(); fitting != mLanes) {
        ReturnCellsOutside(0, 0);
        mLanes = fitting;
    }
    // Rounds up: 10 cells in 3 lanes make 4 rows. At a pitch of 110 with 10 of spacing they take
    // 430, as no spacing follows the last.
    const int rows = (totalCount + mLanes - 1) / mLanes;
    Vec2 sizeDelta(0);
    sizeDelta[Axis()] = std::max(static_cast<float>(rows) * Pitch() - spacing[Axis()], 0.0f) + padding.Total()[Axis()];
    const Vec2 pivot = horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1);
    if (content->SizeDelta() == sizeDelta && content->Pivot() == pivot) return;
    content->SetAnchors(horizontal ? Vec2(0, 0) : Vec2(0, 1), horizontal ? Vec2(0, 1) : Vec2(1, 1));
    content->SetPivot(pivot);
    content->SetSizeDelta(sizeDelta);
}

int RecyclingList::LanesThatFit() const {
    const int across = 1 - Axis();
    // One spacing is added because the last lane needs none after it: 320 of room holds three
    // cells of 100 spaced by 10, as 330 / 110.
    const float room = content->Parent()->Size()[across] - padding.Total()[across] + spacing[across];
    const float pitch = (cellSize + spacing)[across];
    const int fitting = fillLanes && cellSize[across] > 0 ? static_cast<int>(std::floor(room / pitch)) : 0;
    return std::max({lanes, fitting, 1});
}

void RecyclingList::ShowVisibleCells() {
    if (Pitch() <= 0) return;
    const Vec2 position = content->AnchoredPosition();
    const float viewStart = (horizontal ? -position.x : position.y) - Lead();
    const float viewEnd = viewStart + content->Parent()->Size()[Axis()];
    // At a pitch of 110, a view from 250 to 650 touches rows 2 to 5, so with 3 lanes first is 6
    // and end is 18, or totalCount if that is less.
    const int first = std::max(static_cast<int>(std::floor(viewStart / Pitch())), 0) * mLanes;
    const int end = std::min(static_cast<int>(std::ceil(viewEnd / Pitch())) * mLanes, totalCount);

    ReturnCellsOutside(first, end);
    for (int index = first; index < end && IsAlive(); ++index) {
        if (CellAt(index)) continue;
        const Ref<Node> view = mShown[index] = TakeCell();
        view->SetSiblingIndex(index - first);
        Place(*view, index);
        Refresh(view, index);
    }
}

// The range excludes `end`, so (0, 0) returns all. Entries leave mShown before the listeners are
// told, so a call back into the list no longer finds them.
void RecyclingList::ReturnCellsOutside(int first, int end) {
    std::vector<Ref<Node>> leaving;
    std::erase_if(mShown, [&](const auto& entry) {
        const bool outside = entry.first < first || entry.first >= end;
        if (outside && entry.second) leaving.push_back(entry.second);
        return outside;
    });
    for (const Ref<Node> view : leaving) {
        TellCell(view, [](ListCell& listener) { listener.ScrollCellReturn(); });
        view->SetActive(false);
        view->SetSiblingIndex(content->ChildCount());
        mSpare.push_back(view);
    }
}

Ref<Node> RecyclingList::TakeCell() {
    std::erase(mSpare, nullptr);
    if (mSpare.empty()) {
        if (!cell) throw ContentError(node->Path() + " has no cell blueprint");
        mSpare.push_back(cell->Instantiate(content));
    }
    const Ref<Node> view = mSpare.back();
    mSpare.pop_back();
    view->SetActive(true);
    return view;
}

void RecyclingList::Place(Node& view, int index) const {
    const int across = 1 - Axis();
    // Centred about zero: 3 lanes give -1, 0 and 1, and 4 give -1.5 to 1.5.
    const float lane = static_cast<float>(index % mLanes) - static_cast<float>(mLanes - 1) / 2;
    // From the middle of the content's leading edge, to the right and down.
    Vec2 centre = Vec2(padding.left - padding.right, padding.top - padding.bottom) / 2.0f;
    centre[Axis()] = Lead() + static_cast<float>(Row(index)) * Pitch() + cellSize[Axis()] / 2;
    centre[across] += lane * (cellSize + spacing)[across];
    const Vec2 size = view.Size();
    view.SetAnchors(content->Pivot(), content->Pivot());
    view.SetSize(size);
    // Turns down into negative y, and steps from the cell's centre to its pivot.
    view.SetAnchoredPosition(Vec2(centre.x, -centre.y) + (view.Pivot() - 0.5f) * size);
}

void RecyclingList::Refresh(Ref<Node> view, int index) {
    if (view) TellCell(view, [&](ListCell& listener) { listener.ScrollCellRefresh(index); });
    if (view) onCellRefresh.Raise(view, index);
}

}  // namespace lk
