// The bubble over the tea station, in which a tea is put together: the cup, then the leaves, then the water.
#pragma once

#include "engine/scene/node.h"
#include "game/restaurant/simulation/views/bubble_base.h"

namespace lk {

class FoodBase;

class ComposeBubble : public BubbleBase {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;

    // Starts an empty bubble. While it is shown, it keeps its pieces and does not call back.
    void ShowBubble(BubbleContentType content, float delay = 0, Action onShown = {}) override;
    void HideBubble(float delay = 0, Action onHidden = {}) override;

    // None once the tea is complete.
    TeaPice NextPice() const;
    bool IsRightOrderPice(TeaPice piece) const { return piece != TeaPice::None && piece == NextPice(); }
    // Two pieces have been shown, and the next is the last.
    bool IsLastPice() const { return mCurFoodPiceCount == 2; }
    void AddFoodPice2List(TeaPice piece) { mBubbleFoodList.push_back(piece); }
    // Shows the piece that was added last. A complete tea slides to the middle, and `onComplete` gets its position in
    // the world.
    void ShowPice(Callback<Vec3> onComplete);

private:
    // A new piece slides from Food2 to Food1, past the plus sign `jia`.
    Ref<Node> Food1, Food2, jia;
    Ref<Node> center;

    Ref<FoodBase> mFoodBase;
    Vec3 mPiceStart{0};
    std::vector<TeaPice> mBubbleFoodList;
    // The pieces shown so far.
    int mCurFoodPiceCount = 0;
    bool mIsShowBubble = false;
    Tween mPiceSlide, mCupSlide;
};

}  // namespace lk
