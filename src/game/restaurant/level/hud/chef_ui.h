// The restaurant's head-up display: the tray of cooked food, the stars, the pause button and the helper cards.
// Positions that it takes are in the interface's world space.
#pragma once

#include <array>
#include <functional>
#include <map>

#include "engine/scene/node.h"
#include "game/progression/cards/card_item_data.h"
#include "game/restaurant/simulation/record/order_book.h"

namespace lk {

class Button;
class FoodBase;
class Hint;
class Label;
class Slider;

// A food with the scale at which the HUD shows it. Nothing uses it yet.
struct ChefUIFoodPos {
    FoodTypeName mFoodTypeName = FoodTypeName::None;
    float mScale = 1;
};

class ChefUI : public Component {
public:
    static inline Ref<ChefUI> Instance;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnStart() override;

    // Slides in, unless it is shown already; then it does not call back either.
    void Show(Action onShown = {});
    void Hide() { node->SetActive(false); }

    // The tray (chef_ui_tray.cpp). It knows one kind of bun, Bun01.

    // Opens as many slots as the tray's upgrade level gives.
    void RefreshUI();
    // Off, a tap cannot throw food away.
    void SetClickEnable(bool enable) { mIsTrayTappable = enable; }

    Foods TrayFoods() const;
    bool IsUiMaxFood() const { return std::ssize(mFoodList) >= MaxFoodNum; }
    bool IsHaveFoodInTray() const { return !mFoodList.empty(); }
    bool IsHaveFood(FoodTypeName food) const { return GetFoodIndex(food) >= 0; }
    // A food that is listed twice must be there twice: each food of a whole order flies from the tray on its own.
    bool IsHaveAllFood(const Foods& foods) const;
    // The first of them that the tray holds, or None.
    FoodTypeName HaveFood(const Foods& foods) const;
    // -1 when there is none.
    int GetFoodIndex(FoodTypeName food) const;

    // On a full tray it only warns.
    void AddFood2UI(FoodTypeName food, Vec3 from);
    void PlayMaxFoodAni();
    // Serves a food. Does nothing, and does not call back, when the tray has none.
    void FoodFlyToPos(FoodTypeName food, Vec3 to, float seconds, Action onLanded = {});
    // With `showCha` the food counts as thrown away.
    void RemoveFoodFromUI(int index, bool showCha, bool isDeleteFood);
    void RemoveFoodFromUI(FoodTypeName food, bool showCha) { RemoveFoodFromUI(GetFoodIndex(food), showCha, true); }
    void RemoveFoodFromUI(const Foods& foods, bool showCha);

    Ref<Node> GetSlot(int index) const { return mFoodPosList.at(index); }
    Ref<Node> GetNewGuideBubblePos() const { return tray; }

    int MaxFoodNum = 2;
    int mDeleteFoodCount = 0;

    // Guests and stars (chef_ui_progress.cpp)

    void SetCurLevelSumGuestCount(int total);
    // `index` counts the guests who paid just before this one, so that their stars come one after the other.
    void AddCompeleGuestCount(int index);
    void RefreshStar(int index);
    void RefreshProcess();
    // With `hasArrived`, counts one more guest first.
    void RefreshGuestNumSub1(bool hasArrived);
    void SetGuestNumVisible(bool visible);

    int GetStarCnt() const { return mGetStarCount; }
    void SetStarCnt(int stars) { mGetStarCount = stars; }
    int GetCompleteGuestCount() const { return mCompelteGuestCount; }
    int GetNeedCompleteGuestCount() const { return mCurLevelSumGuestCount; }
    int GetDeleteFoodCount() const { return mDeleteFoodCount; }

    int mCurLevel = 1;
    int mCurLevelSumGuestCount = 1;
    int mCompelteGuestCount = 0;
    int mGetStarCount = 0;
    // Whether the note of one, two or three stars has been shown.
    std::array<bool, 3> mIsShowStar{};

    // Helper cards (chef_ui_cards.cpp)

    void SetPropsVisible(bool visible) { Props->SetActive(visible); }
    // In the tutorial, the bar shows the NoFail card alone.
    void ShowNewGuidePropsTool(bool isNewGuide);
    void RefreshPropsText();
    // A player who has no such card can always tap it, to learn what it does.
    void SetMustVipBtnEnable(bool enable);
    void FlyPropsToDestination(PropCardType card, Vec3 to, Action onLanded);
    void ShowVipTip();
    void ShowPropsTip(PropCardType card);
    // What a locked tray slot says.
    void ShowLevelTip();
    Ref<Node> GetCardButton(PropCardType card) const;
    Ref<Node> GetBurnt() const { return GetCardButton(PropCardType::NoFail); }

    // Plays a card, and answers whether it had something to work on.
    std::function<bool(PropCardType)> OnClick;
    // Called before a NoFail card is played.
    Action OnClickNoFailCallback;

    // The buttons of the MustVIP, NoFail, ResetPatience and FastFinish cards, with their counts and pictures, and the
    // tip that each shows when none is left.
    Ref<Button> CallVIP, Burnt, Sufferance, Fast;
    Ref<Label> CallVIPNum, BurntNum, SufferanceNum, FastNum;
    Ref<Node> CallVIPImage, BurntImage, SufferanceImage, FastImage;
    Ref<Node> callVIP_tip, burnt_tip, sufferance_tip, fast_tip;
    // By the card's name.
    std::map<std::string, Ref<Node>, std::less<>> PropsList;
    std::map<PropCardType, Ref<Label>> mPropsText;
    // The hint about a full tray shows.
    bool IsPlayTip = false;

private:
    struct HelperCard {
        Ref<Button> button;
        Ref<Node> image;
        Ref<Label> count;
        Ref<Node> tip;
    };

    void Pause();
    void Resume();
    void ShowPauseIcon(bool isPaused);

    void WireTray();
    void OnClickSlot(int index);
    void ThrowOntoTray(Ref<FoodBase> view, Vec3 from);
    void CloseUpTray();
    void ShowTrayHint();
    void HideTrayHint();

    float ShareOfLevel(int guests) const;
    std::array<int, 3> StarThresholds() const;
    void RefreshStarPos();

    void WireCards();
    HelperCard CardOf(PropCardType card) const;
    void OnClickProp(PropCardType card);

    Ref<Button> mPause;
    Ref<Node> pause, resume;
    Ref<Node> mPauseOverlay;

    Ref<Node> tray;
    // A slot's children are its lock marks.
    std::vector<Ref<Node>> mFoodPosList;
    Ref<Node> level_tip;
    // Food i stands on slot i.
    std::vector<Ref<FoodBase>> mFoodList;
    bool mIsTrayTappable = true;
    Ref<Hint> hint;
    // Runs while the hint about a full tray shows.
    RoutineHandle mTrayHint;

    Ref<Slider> progress;
    std::vector<Ref<Node>> mStarArray;
    Ref<Node> mStartStarPos;
    Ref<Label> GuestNum;
    int mGuestUINum = 0;

    Ref<Node> Props;
    Ref<Node> vip_tip;
    // The copy of a card's tip that is fading now.
    Ref<Node> CloneProps;
};

}  // namespace lk
