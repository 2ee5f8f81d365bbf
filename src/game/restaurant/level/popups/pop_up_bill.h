// The bill that closes a level: its earnings and stars, and a video that adds coins or makes up the missing stars.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class Label;

class PopUpBill : public PopupWindowBase {
public:
    static constexpr const char* GetFreeKey = "_PopUpBillWatchAds_";

    void Describe(Fields& f) override;
    void OnCreate() override;

    void ShowTaskTip(bool show);
    void ShowSpecailGuestTip(bool show);

    // The tips of the coin bar and of the pearl bar.
    void ShowCoinTip();
    void ShowPearlTip();
    void Show3Star();
    void ClickAds();
    // Whenever a rewarded video closes; only a finished one of this popup's key counts.
    void OnGetFreeVideoCallback(const std::string& key, int tag);
    void SelfClose();
    // Pays, and hands the stars to the page. Only the first call counts.
    void CloseWindow(bool videoWatched);

    // Optional.
    Action onCloseClick, onAdsBtnClick, onPlayAdsSuccess;

private:
    void OnBeginShow() override;
    void OnShowComplete() override;

    Routine RevealStars();
    void StampNextStar();

    void Pay(std::optional<int> bonusCoins);
    void HideAfterPayment(Action onHiding);

    Ref<Label> textCoin, textPearl, AddCoinNum;
    Ref<Node> successText, failText;
    // Where the stars go, and those that have been made so far.
    std::vector<Ref<Node>> starList, realStarList;
    Ref<Node> showAdsBtn, show3StarAdsBtn;
    Ref<Node> addStartCoinPos, addStartPearlPos;
    Ref<Node> money_bar1, money_bar2, coin_tip, pearl_tip;
    // The copy of a bar's tip that is fading now.
    Ref<Node> CloneNode;
    Ref<Node> Task, specail_guest_tip;

    int addCoin = 0;
    int addPearl = 0;
    int starCnt = 0;
    int GetFreeAddCoinNum = 0;
    bool isEnd = false;
};

}  // namespace lk
