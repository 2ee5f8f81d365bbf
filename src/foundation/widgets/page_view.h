// A scroll view that rests on pages: page i is the content's child i. A swipe, or a drag past half the view, turns one.
#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/scroll_view.h"

namespace lk {
class Image;
}

namespace lk::MoreGame::UI {

class IPage {
public:
    virtual void ShowPage(int index) = 0;

protected:
    ~IPage() = default;
};

// Marks the current page among its own children, which are images.
class PageIndicator : public Component {
public:
    Asset<Sprite> defaultState, selectedState;
    // A tap on an item opens its page.
    bool interactive = true;
    // How items would be laid out and drawn if they were made from nothing; the items are copies of the first.
    float space = 0, m_PageItemWidth = 0, m_PageItemHeight = 0;
    Asset<Material> material;
    Ref<Node> m_layer;
    // The items, as Build found them.
    std::vector<Ref<Image>> children;
    // A component that is an IPage.
    Ref<Component> m_IPage;
    bool isInit = false;

    void iPage(Ref<Component> page) { m_IPage = page; }
    // Copies its first item until there are `count`, and shows that many.
    void Build(int count);
    void ShowPage(int pageIndex);
    void OnPageItemClick(Ref<Node> item);

    void Describe(Fields& f) override;

private:
    int m_prevPage = 0;
};

// Its node needs a graphic that takes the pointer.
class PageView : public ScrollView, public IPage {
public:
    Ref<PageIndicator> pageIndicator;
    // The share of the remaining way that a frame covers.
    float pageDamp = 0.2f;
    bool dragEnableOutSide = true;
    // Runs Init whenever the number of pages has changed.
    bool autoInit = true;
    // When the content has arrived, and when another page becomes the current one.
    Event<> onScrollOver, onPageChange;

    // The last page's index, not their number.
    int totalPage() const { return content ? content->ChildCount() - 1 : 0; }
    int currentPage() const { return m_currentPage; }
    bool HasPrevPage() const { return m_currentPage > 0; }
    bool HasNextPage() const { return m_currentPage < totalPage(); }

    // The argument is not used.
    PageView& Init(IPage* page = nullptr);
    // There must be such a page.
    void GotoPage(int pageIndex, bool anim);
    void ShowPage(int index) override { GotoPage(index, true); }
    void PrevPage();
    void NextPage();

    void Describe(Fields& f) override;
    void OnLateUpdate() override;
    void OnFocus(bool focused) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { OnEndDrag(event); }
    void OnPointerExit(const PointerEvent&) override { m_isIn = false; }

private:
    int Axis() const { return horizontal ? 0 : 1; }
    bool TakesPointer() const;
    // How far the drag counts as having gone along the axis; 0 when it turns no page.
    float Turn(const PointerEvent& release) const;
    void EaseToPage();

    int m_currentPage = 0;
    int mPagesAtInit = 0;
    // The content's position on the current page, and when the drag began.
    Vec2 m_end{0}, m_contentPos{0};
    double m_dragTime = 0;
    std::optional<PointerEvent> m_dragEventData;
    bool m_drag = false, m_isIn = false;
    // The content is on its way to m_end.
    bool _enableUpdate = false;
};

}  // namespace lk::MoreGame::UI
