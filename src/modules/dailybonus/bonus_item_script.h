// The cell of one day in the daily bonus panel.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/widgets/sort_layer_helper_script.h"
#include "modules/dailybonus/daily_bonus_rules.h"

namespace lk::QORVEL::MODULE::DailyBonus {

// Sorting orders within the panel's layer.
namespace Order {
inline constexpr int kGiftTrail = 4, kGift = 5, kTodaySparkles = 50, kFarewell = 200;
}

void ShowEffect(Ref<SortLayerHelperScript> effect, SortingLayer layer, int order);
// Endless.
void Breathe(Ref<Node> gift);

class BonusItemScript : public Component {
public:
    struct Look {
        Asset<Sprite> blockBg, itemBg;
    };
    struct Day {
        int index = 0;
        ItemState state = ItemState::Normal;
        Asset<Sprite> gift;
        // The gift's size as a share of the cell's.
        float fitScale = 1;
        Look highlight;
        SortingLayer layer = SortingLayer::Default;
        // For a tap while it is the day to claim.
        Action onClickRightGift;
    };

    // The gift's picture, wherever it has flown. Its Image keeps the picture's shape within its rectangle.
    Ref<Image> item;

    Routine Show(Day day);
    void SetState(ItemState state);
    void OnClick();
    // Flies the gift into `glow`, where it grows to fit `bound`.
    Routine DoGotEffect(Ref<Graphic> glow, Vec2 bound);
    void PutGiftBack(Vec2 bound);
    Routine SetGotState();

    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    void Highlight();
    void Wear(const Look& look);

    Ref<Image> blockBg, itemBg;
    Ref<Node> blockBgGlow, lightBg, mask, rightMark;
    Ref<Label> nameOfDay;
    Ref<SortLayerHelperScript> giftFly, giftDay;

    Day mDay;
    Look mNormal;
    ItemState mState = ItemState::Normal;
    bool mShaking = false;
};

}  // namespace lk::QORVEL::MODULE::DailyBonus
