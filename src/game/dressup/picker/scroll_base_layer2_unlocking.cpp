// A locked item is tapped: it is bought or won on the spot where that is possible, and worn as soon as it is owned.
#include "engine/core/log.h"
#include "game/dressup/picker/scroll_base_layer2.h"
#include "game/dressup/picker/scroll_item_util2.h"
#include "game/dressup/popups/itemtip.h"
#include "game/frame/ads/rewarded_video.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/config/collection_tables.h"
#include "game/frame/config/dress_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/page/p_base.h"
#include "game/frame/popups/module_popups.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "game/frame/util/values.h"
#include "game/progression/cards/card_get.h"
#include "game/progression/gifts/new_hand_gift.h"
#include "game/progression/tips/no_heart_dialog_util.h"
#include "platform/bridge/qv_native.h"

namespace lk {

namespace {

// 0 when no gift holds it.
int GiftThatHolds(const std::string& itemKey) {
    for (const NewhandConfig& gift : NewhandConfigByte::Rows()) {
        // Whole keys are compared, so "a_1" is not found in a gift that lists "a_12#b_3". The
        // first gift that matches wins.
        if (std::ranges::count(Strings::Split(gift.IconKey, "#"), itemKey) > 0)
            return Strings::ParseInt(gift.key).value_or(0);
    }
    return 0;
}

template <typename Popup>
bool IsOpen() {
    const auto isOpen = [](Ref<PopupWindowBase> popup) {
        // A popup that is still opening or already closing does not count.
        return popup.As<Popup>() && popup->State() == WindowState::ShowComplete;
    };
    return std::ranges::any_of(PopupWindowBase::GetOpenedWind(), isOpen);
}

void ExplainHowToGet(const std::string& itemKey) {
    if (const Ref<itemtip> tip = PopupWindowFactory::Open<itemtip>()) tip->SetIcon(itemKey);
}

}  // namespace

void ScrollBaseLayer2::StartUnlock(Cell cell) {
    const ScrollItemsConfig& item = ScrollItemsConfigByte::At(cell->m_data.itemKey);
    // A finger that was on the item before a popup opened still lifts on it. Over an open gift it would open a second
    // gift, and one video would count in both; over an open draw, a second draw. Over any other popup it goes ahead.
    if (cell->m_data.state == eItemState::eItemNeedNewGift && IsOpen<NewHandGift>()) return;
    if (cell->m_data.state == eItemState::eItemNeedCardGet && IsOpen<CardGet>()) return;
    switch (cell->m_data.state) {
        using enum eItemState;
        case eItemNeedGetfree: return AskForVideo(item);
        case eItemNeedCoin: return Buy(item, cell->node->Position());
        case eItemNeedNewGift: return OpenNewHandGift(item.key);
        case eItemNeedCardGet: return OpenCardGet(item.key);
        // These three cannot be had from the picker itself, so the player is only told how to get
        // the item.
        case eItemNeedLogin:
        case eItemNeedAchievement:
        case eItemNeedLevelGet: return ExplainHowToGet(item.key);
        case eItemEnable: return;
    }
}

void ScrollBaseLayer2::AskForVideo(const ScrollItemsConfig& item) {
    // The first part is the key of the video: "a#b" asks for "a". It is stored before the video is
    // shown, because OnNotifyGetFree compares against it.
    m_curClickItemId = Strings::Split(item.getTypeValue, "#").front();
    if (GameUtil::NetworkAdsCheck()) GameUtil::ShowRewardedVideo(m_curClickItemId, FKGetFreeAdsSource::UnlockItems);
}

void ScrollBaseLayer2::OnNotifyGetFree(const std::string& key, int rewarded) {
    Log::Error("UpdateGetfreeRewardStatu={},{}", key, rewarded);
    // The reward must be for the key asked for last, and the native side must confirm it. The
    // `rewarded` number is only logged and decides nothing.
    if (key != m_curClickItemId || !lbNative->IsRewardItemUnlocked(key)) return;
    // Comes before UnlockItemByKey, since RefreshRedDot asks isItemGetted whether the key is
    // owned.
    VNGameManagerTessel::setItemGetted(key);
    UnlockItemByKey(key);
    FKUtils::TrackItemUnlock(FKUtils::UnlockItemType::getfree, key);
}

void ScrollBaseLayer2::Buy(const ScrollItemsConfig& item, Vec3 cellPosition) {
    // For a coin item this column holds the price and has to be a number, as there is no fallback
    // value here.
    const int price = Strings::ParseInt(item.getTypeValue).value();
    // Having exactly the price is enough: at a price of 100, 99 coins are refused and 100 buy the
    // item. A refusal returns before touches are turned off or anything is recorded.
    if (GameDataManager::GetCoinNumber() < price) return NoHeartDialogUtil::Show(30, true);

    // Takes its own copy of the key instead of holding on to the `item` reference.
    const auto coinsHaveLanded = [this, key = item.key] {
        PBase::SetSceneTouchEnable(true);
        UnlockItemByKey(key);
        FKUtils::TrackItemUnlock(FKUtils::UnlockItemType::Heart, key);
    };
    // Turned off before SubCoin is given the callback that turns touches on again. That callback
    // has to run, or the scene stays without touches.
    PBase::SetSceneTouchEnable(false);
    CommonUI::Instance->SubCoin(price, cellPosition, true, {this, coinsHaveLanded});
    FKUtils::TrackUseCoin(FKUtils::UseCoinType::BuyDress, price, item.key);
    // Ownership is recorded outside the callback, which only gives touches back, refreshes the
    // cells and tracks the unlock.
    VNGameManagerTessel::setItemGetted(item.key);
}

void ScrollBaseLayer2::OpenNewHandGift(const std::string& itemKey) {
    const Ref<NewHandGift> gift = PopupWindowFactory::Create<NewHandGift>();
    if (!gift) return;
    // The gift to open on is set before Show, and is 0 when none lists the item.
    gift->P002index = GiftThatHolds(itemKey);
    // A gift may hold more than the tapped item, so the whole list is passed on and RefreshRedDot
    // picks out what is owned by now.
    gift->SetNewHandGiftGetSuccessCallback({this, [this] { RefreshRedDot(m_newHandList); }});
    gift->OnClose = {CommonUI::Instance, &CommonUI::RestoreHomeSorting};
    gift->Show();
    // Undone by OnClose above. If no popup was created, the early return leaves the sorting as it
    // was.
    CommonUI::Instance->SetHomeSorting(SortingLayer::GameUI);
}

void ScrollBaseLayer2::OpenCardGet(const std::string& itemKey) {
    const Ref<CardGet> draw = PopupWindowFactory::Create<CardGet>();
    if (!draw) return;
    draw->enterKey = itemKey;
    draw->Show();
    // The callback sits on the shared CardManager and not on the popup, so each draw opened here
    // replaces the one set before.
    CardManager::Instance().CardGetCloseCallback = {this, [this] { RefreshRedDot(m_cardGetList); }};
}

void ScrollBaseLayer2::UnlockItemByKey(const std::string& key) { RefreshRedDot({key}); }

// Unlocks the cells of those that are owned by now. If the one that was tapped is among them, it is worn.
void ScrollBaseLayer2::RefreshRedDot(const Keys& wonPerhaps) {
    for (const std::string& key : wonPerhaps) {
        Keys& unseen = m_newIconList[GameUtil::CategoryOf(key)];
        // Candidates need not have been won. Of an owned key never tapped, an owned key already
        // tapped and a key not owned, only the first is added, and only once. It goes to the list
        // of its own category, which need not be the open one.
        const bool isNew = VNGameManagerTessel::isItemGetted(key) && !VNGameManagerTessel::IsClickItem(key);
        if (isNew && std::ranges::count(unseen, key) == 0) unseen.push_back(key);
    }

    for (ItemData& item : Records().itemDataList) {
        if (std::ranges::count(m_newIconList[m_selectedCategory], item.itemKey) > 0) item.isNew = true;
    }
    // Has to be read before RefreshLocks, which brings the cells up to date. Only a change from
    // locked to unlocked wears the item, so a refresh that wins something else leaves the outfit
    // alone. With no tapped cell this is false, which also guards the use below.
    const bool tappedWasLocked = m_clickedItemIcon && m_clickedItemIcon->CheckItemLock();
    RefreshLocks();
    if (tappedWasLocked && !m_clickedItemIcon->CheckItemLock()) ClickedItem(m_clickedItemIcon, true);
}

}  // namespace lk
