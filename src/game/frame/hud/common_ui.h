// The head-up display that every page builds: its buttons with their red dots, and the coin and pearl counters, through
// which alone the balances change.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/frame/hud/balance_counter.h"

namespace lk {

class CommonUI : public Component {
public:
    // Empty between pages.
    static inline Ref<CommonUI> Instance;

    // What a bound button does.
    struct ViewCallbackBind {
        Ref<Node> _go;
        Action callback;
    };

    // The live HUD, made under the page's interface root if there is none.
    static Ref<CommonUI> Create();

    Ref<Node> homeButton, nextButton, newHandButton, achievementButton, cardGetButton, cardShowButton, settingButton;
    // Skips a dialogue.
    Ref<Node> jump;
    Ref<Node> DebugBtn;
    Ref<Canvas> coinCanvas, pearlCanvas;
    // The counters' icons, the targets and templates of flying coins and pearls, and their numbers.
    Ref<Node> coinIcon, pearlIcon;
    Ref<Label> coinText, pearlText;
    static constexpr int maxHeartAnimCount = BalanceCounter::maxHeartAnimCount;
    // The "+" on the pearl counter, while free videos remain today.
    Ref<Node> pearlAdd;
    // Where the home page puts the hand that points at the card draw, and at the card book.
    Ref<Node> HandGetObj, HandShowObj;

    // While the home button is the close button of a popup. The popup's callback and then the page's are told.
    bool homeIsClose = false;
    Callback<bool> homeBtnClickCallback, SceneHomeBtnClickCallback;
    // After the button has opened its popup.
    Action CardGetClickCallback, CardShowClickCallback;

    // Balances. The new one is stored at once. Points are in the world, whose origin is the middle of the interface.

    void AddCoin(int amount, bool needAnim = true, std::optional<Vec3> fromPos = {}, Action callback = {});
    void AddPearl(int amount, std::optional<Vec3> fromPos = {}, bool needAnim = true, Action callback = {});
    void SubCoin(int amount, std::optional<Vec3> toPos = {}, bool needAnim = true, Action callback = {});
    void SubPearl(int amount, std::optional<Vec3> toPos = {}, bool needAnim = true, Action callback = {});
    void SetCoinNum(int number) { mCoins->SetNum(number); }
    void SetPearlNum(int number) { mPearls->SetNum(number); }
    // The flight of icons under both. Answers when its caller may go on, in seconds.
    float HeartMoveAnimation(Vec3 startPos, Vec3 endPos, int count, Ref<Node> iconObj, Callback<int> everyMoveCallback,
                             std::string_view name) {
        return mCoins->HeartMoveAnimation(startPos, endPos, count, iconObj, std::move(everyMoveCallback), name);
    }

    // What the buttons do

    void SetHomeClickCallback(Callback<bool> action) { homeBtnClickCallback = std::move(action); }
    void SetNextClickCallback(Action action) { Bind(nextButton, std::move(action)); }
    void SetJumpClickCallback(Action action) { Bind(jump, std::move(action)); }
    void SetSettingClickCallback(Action action) { Bind(settingButton, std::move(action)); }
    void SetNewHandClickCallback(Action action) { Bind(newHandButton, std::move(action)); }
    void SetAchievementClickCallback(Action action) { Bind(achievementButton, std::move(action)); }
    void SetCardShowClickCallback(Action action) { Bind(cardShowButton, std::move(action)); }
    void SetCardGetClickCallback(Action action) { Bind(cardGetButton, std::move(action)); }
    void SetCoinlUIClickCallback(Action action) { Bind(mCoins->node, std::move(action)); }
    void SetPearlUIClickCallback(Action action) { Bind(mPearls->node, std::move(action)); }

    // For pages and popups that borrow the counters or the home button

    void SetCoinActive(bool active) { mCoins->SetShown(active); }
    void SetPearlActive(bool active) { mPearls->SetShown(active); }
    void SetCountersActive(bool active) {
        SetCoinActive(active);
        SetPearlActive(active);
    }
    void SetCountersSorting(SortingLayer layer) {
        SetCoinSorting(layer);
        SetPearlSorting(layer);
    }
    void SetCoinClickEnable(bool enable);
    void SetPearlClickEnable(bool enable);
    void SetCoinSorting(SortingLayer layer) { mCoins->SetSortingLayer(layer); }
    void SetPearlSorting(SortingLayer layer) { mPearls->SetSortingLayer(layer); }
    void RestoreCoinSorting() { SetCoinSorting(CounterLayer()); }
    void RestorePearlSorting() { SetPearlSorting(CounterLayer()); }
    void SetHomeSorting(SortingLayer layer);
    void RestoreHomeSorting() { SetHomeSorting(SortingLayer::PopupUI2); }
    void SetHomeImage(std::string_view sprite);
    void RestoreHomeImage() { SetHomeImage("home-Button"); }

    void ShowNextButton();
    void HideNextButton();
    // An arrow, or else a tick.
    void ChangeNextStyle(bool isDefault);

    // Red dots, and buttons that come and go

    void StartAchievementDataLoad();
    void Refresh();
    void RefreshNewTip();
    void RefreshNewHandButton();
    void RefreshAchievementButton();
    void RefreshAchievementNew();
    void SetNewTipActive(Ref<Node> button, bool show);
    // Gives today's pearl videos back.
    void RefreshPearlAdsTime();
    // When a rewarded video closes.
    void OnNotifyGetFree(const std::string& key, int rewarded);

    // Free pearl videos left today, as the HUD last knew.
    int watchAdsGetPearlTime = 3;

    static void StopBreathAction(Ref<Node> button);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    static SortingLayer CounterLayer();

    void BindButtons();
    void BindButton(Ref<Node> button, bool playSound, bool breathe);
    void InstallActions();
    void OnClickHome();

    Ref<BalanceCounter> mCoins, mPearls;
    Ref<Node> mNextParticle;
    void Bind(Ref<Node> button, Action action) { _callbackBinds[button] = {button, std::move(action)}; }

    OrderedMap<Ref<Node>, ViewCallbackBind> _callbackBinds;
    std::vector<Ref<Node>> mBreathingButtons;
    bool mIsAchievementLoaded = false;
    int mRefreshFrameCount = 0;
};

}  // namespace lk
