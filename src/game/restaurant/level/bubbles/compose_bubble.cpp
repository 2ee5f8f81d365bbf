#include "game/restaurant/level/bubbles/compose_bubble.h"

#include "engine/scene/fields.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/views/food_base.h"

namespace lk {

LK_COMPONENT(ComposeBubble);

namespace {

constexpr std::array kRecipe{TeaPice::TeaCup, TeaPice::Tea, TeaPice::Water};

}  // namespace

void ComposeBubble::Describe(Fields& f) {
    BubbleBase::Describe(f);
    f("Food1", Food1);
    f("Food2", Food2);
    f("jia", jia);
    f("center", center);
}

void ComposeBubble::OnCreate() {
    Food1->SetActive(false);
    Food2->SetActive(false);
    mPiceStart = Food2->LocalPosition();
    const Ref<Node> cup = GuestManager::CreateFood(FoodTypeName::Tea, Food1->Parent());
    cup->SetActive(false);
    mFoodBase = cup->Get<FoodBase>();
}

void ComposeBubble::ShowBubble(BubbleContentType content, float delay, Action onShown) {
    if (mIsShowBubble) return;
    mPiceSlide.Kill();
    // The last tea may still be on its way to the middle. Arriving later, it would close the reopened bubble and lose
    // the piece just added to it, so it arrives now.
    mCupSlide.Complete();
    mIsShowBubble = true;

    mCurFoodPiceCount = 0;
    mBubbleFoodList.clear();
    mFoodBase->RefreshIcon();
    mFoodBase->node->SetLocalPosition(Food1->LocalPosition());
    mFoodBase->ShowPice(0);
    Food2->SetActive(false);
    jia->SetActive(true);
    BubbleBase::ShowBubble(content, delay, std::move(onShown));
}

void ComposeBubble::HideBubble(float delay, Action onHidden) {
    if (!std::exchange(mIsShowBubble, false)) return;
    mCurFoodPiceCount = 0;
    mBubbleFoodList.clear();
    BubbleBase::HideBubble(delay, std::move(onHidden));
}

TeaPice ComposeBubble::NextPice() const {
    return mBubbleFoodList.size() < kRecipe.size() ? kRecipe[mBubbleFoodList.size()] : TeaPice::None;
}

void ComposeBubble::ShowPice(Callback<Vec3> onComplete) {
    constexpr float kPiceSeconds = 0.3f, kCupSeconds = 1;
    const int count = static_cast<int>(mBubbleFoodList.size());
    ++mCurFoodPiceCount;
    mPiceSlide.Kill();
    if (mFoodBase->SetPice2Object(count, Food2)) {
        Food2->SetLocalPosition(mPiceStart);
        Food2->SetActive(true);
        mPiceSlide =
            Tweens::LocalMove(Food2, Food1->LocalPosition(), kPiceSeconds).OnComplete({this, [this, count] {
                                                                                           Food2->SetActive(false);
                                                                                           mFoodBase->ShowPice(count);
                                                                                       }});
    } else {
        mFoodBase->ShowPice(count);
    }
    if (NextPice() != TeaPice::None) return;

    jia->SetActive(false);
    // In the world, since the shopkeeper takes it to the tray from there; the middle's local position would send the
    // tea from the wrong place. Taken now, because the bubble shrinks if the shopkeeper moves on before it has arrived.
    const Vec3 middle = center->Position();
    mCupSlide = Tweens::LocalMove(mFoodBase->node, center->LocalPosition(), kCupSeconds)
                    .OnComplete({this, [onComplete, middle] { onComplete(middle); }});
}

}  // namespace lk
