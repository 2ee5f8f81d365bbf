// The bubble over a guest: what the guest waits for, and a row of hearts that drain. Patience is called bleed, and
// counted in seconds.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "game/restaurant/simulation/kinds.h"
#include "game/restaurant/simulation/views/bubble_base.h"

namespace lk {

class FoodBase;
class CustomEventTriggerListener;
class Player;
class SpriteRenderer;

class GuestBubble : public BubbleBase {
public:
    void Describe(Fields& f) override;
    void OnUpdate() override { RefreshBleed(Time::kDelta); }

    void Init(Ref<Player> guest);
    // Refills the patience, which drains once the bubble has popped in.
    void ShowBubble(BubbleContentType content, float delay = 0, Action onShown = {}) override;
    void HideBubble(float delay = 0, Action onHidden = {}) override;
    // Its tap area.
    Ref<Node> GetBubbleCenter() const { return click_box; }

    void RefreshMaxBleed(int level);
    // The hearts that were lost pop back one by one; with `isForce`, all of them do.
    void ResetBleed(bool isForce);
    // Stops the countdown, and takes the hearts away one by one.
    void HideBleed();
    void PauseBleed() { _isPuase = true; }
    void ResumeBleed() { _isPuase = false; }
    void RefreshBleed(float seconds);
    void AddBleed(float seconds);

    float GetBleed() const { return _mBleed; }
    float GetMaxBleed() const { return mMaxBleed; }
    // At least that much is left.
    bool IsBleedToPercent50() const { return _mBleed >= mMaxBleed * 0.5f; }
    bool IsBleedToPercent20() const { return _mBleed >= mMaxBleed * 0.2f; }
    bool IsBleedToLowPercent20() const { return !IsBleedToPercent20(); }
    // The heart that is draining when that much patience is left.
    int GetHeartIndex(float bleed) const;
    static Ref<Node> CreateFood(FoodTypeName food, Ref<Node> parent, bool isSpecialFood);
    // Draws the order's foods again, at the levels they have now.
    void RefreshIcon();

    // The parameter of a heart's material that says how full it is, from 0 to 1.
    static constexpr std::string_view FillAmount = "_FillAmount";

    Event<> ClickBubbleCallBack;
    // Raised when the guest turns angry, once between two refills.
    Event<> BleedToPercent20Callback;
    // The guest is angry.
    bool bIsBleedToPercent20 = false;

private:
    struct Heart {
        // Its parent is what is shown and hidden.
        Ref<SpriteRenderer> picture;
        Tween comeback;

        Ref<Node> Holder() const;
        void Fill(float amount) const;
    };

    void DrainHearts();
    void ShowOrder();
    void ClearOrder(float delay);
    void OnPoppedIn();

    std::vector<Ref<SpriteRenderer>> sufferance;
    // Where the foods go. The first also shows the signs for waiting and paying.
    std::vector<Ref<Node>> food;
    Ref<Node> click_box;
    // Tinted for the special guest.
    Ref<SpriteRenderer> bubble_bg, bubble_arraw;

    Ref<Player> _mPlayer;
    Ref<CustomEventTriggerListener> _customEventTriggerListener;
    std::vector<Heart> mHearts;
    // By heart: it has been drained and hidden. Cleared as patience is given back in full.
    std::vector<bool> mIsHide;
    float mMaxBleed = 90;
    float _mBleed = 0;
    // Seconds of patience that one heart holds.
    float perHeartTime = 0;
    bool _isPuase = true;
    bool mDoBleedToPercent20Callback = false;
    std::vector<Ref<FoodBase>> foodObjectsList;
    Ref<Node> special_guest;
};

}  // namespace lk
