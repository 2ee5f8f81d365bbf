/*
 * Turns swipes, drags and taps on the indicator into page changes, which all go through GotoPage.
 * That method stores the target in m_end, and OnLateUpdate eases the content towards it. While
 * m_drag is set the base scroll view moves the content instead, so the two don't compete. Init
 * ties the indicator to the view and rebuilds it for the current number of pages.
 */
#include "foundation/widgets/page_view.h"

#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "foundation/input/event_trigger_listener.h"

namespace lk::MoreGame::UI {

LK_COMPONENT(PageIndicator);
LK_COMPONENT(PageView);

namespace {

constexpr float kSwipePixels = 50;
constexpr double kSwipeSeconds = 0.2;

bool IsMultiTouch() { return Input::TouchCount() > 1; }

}  // namespace

void PageIndicator::Describe(Fields& f) {
    f("defaultState", defaultState);
    f("selectedState", selectedState);
    f("interactive", interactive);
    f("space", space);
    f("m_PageItemWidth", m_PageItemWidth);
    f("m_PageItemHeight", m_PageItemHeight);
    f("material", material);
    f("m_layer", m_layer);
}

void PageIndicator::Build(int count) {
    while (node->ChildCount() > 0 && node->ChildCount() < count) node->Child(0)->Clone(node);
    children.clear();
    for (const Ref<Node> item : node->Children()) {
        children.push_back(item->Get<Image>());
        // Surplus items are hidden and not deleted, so a later and larger count can show them
        // again.
        item->SetActive(item->SiblingIndex() < count);
        if (!interactive) continue;
        auto& click = QORVEL::MODULE::EventTriggerListener::Get(item)->OnClick;
        // Build can run again on the same items, and without this a tap would call the handler
        // once for each run.
        click.RemoveOwnedBy(this);
        click.Add(this, [this, item] { OnPageItemClick(item); });
    }
    ShowPage(m_prevPage);
}

void PageIndicator::ShowPage(int pageIndex) {
    m_prevPage = pageIndex;
    for (const Ref<Node> item : node->Children())
        item->Get<Image>()->sprite = item->SiblingIndex() == pageIndex ? selectedState : defaultState;
}

void PageIndicator::OnPageItemClick(Ref<Node> item) {
    IPage* view = dynamic_cast<IPage*>(m_IPage.Get());
    if (view && !IsMultiTouch()) view->ShowPage(item->SiblingIndex());
}

void PageView::Describe(Fields& f) {
    ScrollView::Describe(f);
    f("pageIndicator", pageIndicator);
    f("pageDamp", pageDamp);
    f("dragEnableOutSide", dragEnableOutSide);
    f("autoInit", autoInit);
}

PageView& PageView::Init(IPage*) {
    mPagesAtInit = content->ChildCount();
    if (mPagesAtInit == 0) return *this;
    content->SetPivot(horizontal ? Vec2(0, 0.5f) : Vec2(0.5f, 1));
    if (!pageIndicator) return *this;
    pageIndicator->iPage(this);
    pageIndicator->Build(mPagesAtInit);
    return *this;
}

void PageView::GotoPage(int pageIndex, bool anim) {
    // Cleared even when the page stays the same, so that the call ends a running drag and the
    // content can ease back.
    m_drag = false;
    if (pageIndex == m_currentPage) return;
    // The content moves opposite to the page: a page at (800, 0) is reached with the content at
    // (-800, 0).
    m_end = -content->Child(pageIndex)->AnchoredPosition();
    m_currentPage = pageIndex;
    _enableUpdate = anim;
    onPageChange.Raise();
    if (pageIndicator) pageIndicator->ShowPage(pageIndex);
    // A jump leaves _enableUpdate off, so it does not raise onScrollOver.
    if (!anim) content->SetAnchoredPosition(m_end);
}

void PageView::PrevPage() {
    if (HasPrevPage()) ShowPage(m_currentPage - 1);
}

void PageView::NextPage() {
    if (HasNextPage()) ShowPage(m_currentPage + 1);
}

bool PageView::TakesPointer() const {
    const Ref<Graphic> graphic = node->Get<Graphic>();
    return graphic && graphic->IsRaycastTarget();
}

void PageView::OnBeginDrag(const PointerEvent& event) {
    if (IsMultiTouch() || !TakesPointer()) return;
    // _enableUpdate is set already here, so that a drag that turns no page still eases back to
    // m_end afterwards.
    m_drag = _enableUpdate = m_isIn = true;
    m_contentPos = content->AnchoredPosition();
    m_dragTime = Time::Real();
    ScrollView::OnBeginDrag(event);
}

void PageView::OnDrag(const PointerEvent& event) {
    // With dragEnableOutSide off, a pointer that leaves the view stops moving the content until a
    // new drag begins, even if it comes back.
    if (!m_drag || IsMultiTouch() || (!dragEnableOutSide && !m_isIn)) return;
    m_dragEventData = event;
    if (TakesPointer()) ScrollView::OnDrag(event);
}

void PageView::OnEndDrag(const PointerEvent& event) {
    // Also when GotoPage has cut the drag short.
    ScrollView::OnEndDrag(event);
    // OnPointerUp and OnFocus lead here too. Taking m_drag away keeps a second call for the same
    // drag from turning another page.
    if (!TakesPointer() || !std::exchange(m_drag, false)) return;
    // Movement to negative x or positive y leads to the next page: a horizontal Turn of -120 gives
    // 120 forwards.
    const float forwards = horizontal ? -Turn(event) : Turn(event);
    if (forwards > 0) NextPage();
    if (forwards < 0) PrevPage();
}

float PageView::Turn(const PointerEvent& release) const {
    const float swipe = (release.position - release.pressPosition)[Axis()];
    // A swipe of 60 pixels in 0.15 seconds counts at once. The same in 0.3 seconds is judged by
    // how far the content moved, which in a view 800 wide must be more than 400.
    if (std::abs(swipe) > kSwipePixels && Time::Real() - m_dragTime < kSwipeSeconds) return swipe;
    const float moved = (content->AnchoredPosition() - m_contentPos)[Axis()];
    return std::abs(moved) > content->Parent()->Size()[Axis()] / 2 ? moved : 0;
}

void PageView::OnFocus(bool focused) {
    if (focused) return;
    m_isIn = false;
    // The last drag event stands in for the release, so its position decides whether the page
    // turns.
    if (m_dragEventData) OnEndDrag(*m_dragEventData);
}

void PageView::OnLateUpdate() {
    if (!content) return;
    if (autoInit && content->ChildCount() != mPagesAtInit) Init();
    if (m_drag) return ScrollView::OnLateUpdate();
    if (_enableUpdate && (horizontal || vertical)) EaseToPage();
}

void PageView::EaseToPage() {
    const Vec2 position = content->AnchoredPosition();
    // Easing by a share alone would only creep closer: with pageDamp at 0.2, a distance of 100
    // becomes 80, then 64. Within one unit the content is therefore put exactly on m_end, and the
    // easing ends.
    _enableUpdate = std::abs((m_end - position)[Axis()]) > 1;
    content->SetAnchoredPosition(_enableUpdate ? glm::mix(position, m_end, pageDamp) : m_end);
    if (!_enableUpdate) onScrollOver.Raise();
}

}  // namespace lk::MoreGame::UI
