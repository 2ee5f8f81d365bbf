/*
 * Drives a horizontal view of three pages with pointer gestures and checks the page it settles on.
 * The fixture lays the pages side by side, 600 wide, so page n rests at x = -600 * n.
 */
#include "foundation/widgets/page_view.h"

#include "engine/ui/image.h"
#include "engine/ui/stage_test.h"

namespace lk::MoreGame::UI {
namespace {

class Pages : public StageTest {
protected:
    static constexpr float kWidth = 600;

    void SetUp() override {
        StageTest::SetUp();
        const Ref<Node> frame = Box(page, {kWidth, 400}), content = Box(frame, {3 * kWidth, 400});
        // Anchored to the frame's left edge, so that page 0 rests at 0.
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        for (const float place : {0, 1, 2}) Box(content, {kWidth, 400}, {place * kWidth, 0});
        frame->Add<Image>();
        view = frame->Add<PageView>();
        view->content = content;
        view->horizontal = true;
        view->vertical = false;
        Tick();
    }

    Ref<PageView> view;
};

TEST_F(Pages, ASwipeOrADragPastTheMiddleTurnsOnePageAndAnythingElseSnapsBack) {
    const struct {
        float by;
        // Pages turn on a quick swipe of 120 or a slow drag of 400, past half of 600. A slow 240
        // snaps back, and swipes beyond the last or first page stay put.
        int ticks, page;
    } drags[] = {{-120, 6, 1}, {-240, 30, 1}, {-400, 30, 2}, {-120, 6, 2}, {120, 6, 1}, {400, 30, 0}, {120, 6, 0}};
    int arrivals = 0;
    view->onScrollOver.Add(kNoOwner, [&] { ++arrivals; });
    for (const auto& drag : drags) {
        Slide({-drag.by / 2, 0}, {drag.by / 2, 0}, drag.ticks);
        Up({drag.by / 2, 0});
        Step(1);
        EXPECT_EQ(view->currentPage(), drag.page) << drag.by << " in " << drag.ticks;
        EXPECT_EQ(view->content->AnchoredPosition().x, -kWidth * static_cast<float>(drag.page));
    }
    // Arrival is also reported when the page snaps back.
    EXPECT_EQ(arrivals, std::ssize(drags));
}

TEST_F(Pages, TheIndicatorFollowsAndATapOnItOpensThatPage) {
    const auto indicator = Box(page, {}, {0, -500})->Add<PageIndicator>();
    indicator->selectedState = Sprite::Whole(Texture::White());
    Box(indicator->node, {100, 100})->Add<Image>();
    view->pageIndicator = indicator;
    // Init fills the indicator from its single entry, one for each page.
    view->Init();
    indicator->node->Child(2)->SetAnchoredPosition({200, 0});

    Tap({200, -500});
    EXPECT_EQ(view->currentPage(), 2);
    // Only the current page's entry shows a sprite.
    EXPECT_FALSE(indicator->node->Child(0)->Get<Image>()->sprite);
    EXPECT_TRUE(indicator->node->Child(2)->Get<Image>()->sprite);
}

}  // namespace
}  // namespace lk::MoreGame::UI
