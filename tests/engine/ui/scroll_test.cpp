/*
 * Drives scroll views and recycling lists with the finger, the wheel and direct calls, and checks
 * where their content ends up. Tests start from MakeScroll or MakeList, act, let time pass where
 * motion matters, and read positions in canvas units. The content's y grows as the view moves
 * down, while the normalized y runs from 1 at the top to 0 at the bottom.
 */
#include "engine/ui/recycling_list.h"
#include "stage_test.h"

namespace lk {
namespace {

class ScrollTest : public StageTest {
protected:
    // 1000 longer than its view.
    Ref<ScrollView> MakeScroll() {
        const Ref<ScrollView> view = Kit("scroll", page)->Get<ScrollView>();
        Box(view->content, {700, 1736});
        Tick();
        return view;
    }
    // Does not tick, so a test can still set the lanes or the direction before the first cells are
    // laid out. Naming the cell by its index shows whether a reused cell was refreshed.
    Ref<RecyclingList> MakeList(int count) {
        const Ref<RecyclingList> list = Kit("list", page)->Get<RecyclingList>();
        list->cell = Resources::Load<Blueprint>("kit/round_button");
        list->onCellRefresh.Add(kNoOwner, [](Ref<Node> cell, int index) { cell->name = std::to_string(index); });
        list->totalCount = count;
        return list;
    }
    Vec2 PlaceOf(Ref<Node> cell) { return glm::round(Vec2(page->ToLocal(cell->Position()))); }
};

TEST_F(ScrollTest, AFlickCoastsAndAFingerThatRestsDoesNot) {
    const Ref<ScrollView> view = MakeScroll();
    Slide({0, 0}, {100, 300});
    // The rest uses up the speed of the slide, so the lift starts no coasting and the view stays
    // at 1 - 300 / 1000 = 0.7.
    Step(0.5f);
    Up({100, 300});
    Step(1);
    EXPECT_NEAR(view->content->AnchoredPosition().y, 300, 1);
    EXPECT_EQ(view->content->AnchoredPosition().x, 0);
    EXPECT_NEAR(view->NormalizedPosition().y, 0.7f, 1e-3f);

    Slide({0, 0}, {0, 150}, 5);
    Up({0, 150});
    Step(4);
    EXPECT_GT(view->content->AnchoredPosition().y, 800);
    EXPECT_EQ(view->velocity, Vec2(0));
}

TEST_F(ScrollTest, PastItsEndItResistsAndSpringsBack) {
    const Ref<ScrollView> view = MakeScroll();
    Slide({0, 300}, {0, -300});
    // The finger pulls 600 past the top, but the content gives way by less than half of that.
    EXPECT_LT(view->content->AnchoredPosition().y, -100);
    EXPECT_GT(view->content->AnchoredPosition().y, -300);
    Up({0, -300});
    Step(1);
    EXPECT_NEAR(view->NormalizedPosition().y, 1, 1e-4f);
}

TEST_F(ScrollTest, TheWheelMovesTheViewUnderThePointerAsFarAsItsEnd) {
    const Ref<ScrollView> view = MakeScroll();
    const auto turn = [&](Vec2 at, float notches) {
        Move(at);
        Input::QueueWheel(notches);
        Step(1);
        return view->content->AnchoredPosition().y;
    };
    // One notch moves 180, so two give 360. Fifty would give 9000 more, but the content stops at
    // its end, 1000.
    EXPECT_NEAR(turn({0, 0}, 2), 360, 1);
    EXPECT_NEAR(turn({0, 900}, 2), 360, 1) << "beside the view";
    EXPECT_NEAR(turn({0, 0}, 50), 1000, 1);
    EXPECT_NEAR(turn({0, 0}, -1), 820, 1);

    Kit("blocker", page);
    EXPECT_NEAR(turn({0, 0}, -1), 820, 1) << "under a popup";
}

TEST_F(ScrollTest, APositionCanBeSetStraightAfterTheContentGrew) {
    const Ref<ScrollView> view = MakeScroll();
    Box(view->content, {700, 484});
    // There is no Tick after the box was added, so the call itself has to take in the new height.
    // The box's 484 and a gap of 16 move the end from 1000 to 1500.
    view->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(view->content->AnchoredPosition().y, 1500, 0.1f);
}

TEST_F(ScrollTest, AGridMakesOnlyTheCellsInSightAndReusesThem) {
    const Ref<RecyclingList> list = MakeList(1000);
    list->lanes = 3;
    Tick();
    EXPECT_EQ(PlaceOf(list->CellAt(0)), Vec2(-176, 286));
    EXPECT_EQ(PlaceOf(list->CellAt(5)), Vec2(176, 106));

    list->SetVerticalNormalizedPosition(0);
    Tick();
    EXPECT_FALSE(list->CellAt(0));
    EXPECT_EQ(list->CellAt(999)->name, "999");
    // As 999 is 333 * 3, the last cell stands alone in the first lane of its row.
    EXPECT_EQ(PlaceOf(list->CellAt(999)), Vec2(-176, -286));
    EXPECT_LE(list->content->ChildCount(), 18);

    list->totalCount = 2;
    list->RefillCells();
    EXPECT_EQ(std::ranges::count_if(list->content->ChildrenView(), &Node::IsActive), 2);
    EXPECT_EQ(PlaceOf(list->CellAt(1)), Vec2(0, 286));
}

TEST_F(ScrollTest, AGridThatFillsItsViewTakesAsManyLanesAsFitAndNeverFewerThanAsked) {
    const Ref<RecyclingList> list = MakeList(100);
    list->lanes = 3;
    list->fillLanes = true;
    Tick();
    ASSERT_EQ(PlaceOf(list->CellAt(0)).y, PlaceOf(list->CellAt(3)).y) << "four cells of 176 fit across 760";
    EXPECT_EQ(PlaceOf(list->CellAt(0)).x, -264);
    EXPECT_EQ(PlaceOf(list->CellAt(4)), PlaceOf(list->CellAt(0)) - Vec2(0, 180));

    // Only one cell of 176 fits across 300, but lanes is the lower limit, so cell 3 still starts
    // the second row.
    list->node->SetSize({300, 760});
    Tick();
    EXPECT_EQ(PlaceOf(list->CellAt(2)).y, PlaceOf(list->CellAt(0)).y) << "still three";
    EXPECT_EQ(PlaceOf(list->CellAt(3)).x, -176);
    EXPECT_LE(std::ranges::count_if(list->content->ChildrenView(), &Node::IsActive), 18);
}

TEST_F(ScrollTest, ARowStartsWhereItIsRefilledAndIsDraggedByItsButtons) {
    const Ref<RecyclingList> list = MakeList(30);
    list->horizontal = true;
    list->vertical = false;
    list->RefillCells(10);
    EXPECT_EQ(PlaceOf(list->CellAt(10)), Vec2(-288, 0));
    // The way of 528 is three cells of 176, so cell 7 takes the place of cell 10. The finger stays
    // down, so no coasting shifts the result.
    Slide({-288, 0}, {240, 0});
    EXPECT_EQ(PlaceOf(list->CellAt(7)), Vec2(-288, 0));
}

}  // namespace
}  // namespace lk
