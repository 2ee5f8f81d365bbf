/*
 * Offers coins or pearls for watching a video, with at most one panel open at a time. Show gathers
 * the terms in an Offer, opens the panel on a raised canvas and hands copies of the Offer to the
 * panel's events, which then track the steps, pay the reward and undo on closing what Show set up.
 * The open panel is the state that Show, Hide and SetCoinText share.
 */
#include "game/progression/tips/no_heart_dialog_util.h"

#include "assets/resources_manager.h"
#include "engine/ui/label.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/layout/popup_fit.h"
#include "game/frame/popups/module_popups.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/device.h"
#include "game/frame/util/scene_objects.h"
#include "game/progression/cards/card_get.h"
#include "game/progression/progression_events.h"
#include "modules/panels/claim_coin_script.h"

namespace lk::NoHeartDialogUtil {

using GameEvents::PopupStep;

namespace {

constexpr int kCoinsPerVideo = 50;
constexpr const char* kCanvasName = "NoHeartDialogCanvas";
// The panel is laid out for a canvas 768 wide.
constexpr float kPanelScale = 1080.0f / 768;
constexpr Color kQuestionColor{183 / 255.0f, 58 / 255.0f, 67 / 255.0f};

// The open panel. Nothing here resets it, so Show can make another offer only once this reference
// reads as empty.
Ref<ClaimCoinScript> _script;
// The canvas that holds the panel. It is kept between offers, and found again by its name on a new page.
Ref<Canvas> _canvas;

// What the open panel offers.
struct Offer {
    int amount;
    bool isCoin;
    // Replaces the usual payment when set; the amount is then only reported to analytics, and the
    // caller has to do the giving.
    Action grant;
    std::optional<std::string> source;

    void Track(PopupStep step) const {
        GameEvents::TrackPopup(isCoin ? GameEvents::Popup::CoinVideo : GameEvents::Popup::PearlVideo, step, source);
    }

    // Only a result of 1 pays. The reward is tracked and granted first, and the currency gain is
    // reported after it, for a custom grant too.
    void EndVideo(int rewarded) const {
        if (rewarded != 1) return;
        Track(PopupStep::Rewarded);
        if (grant) {
            grant();
        } else {
            isCoin ? CommonUI::Instance->AddCoin(amount) : CommonUI::Instance->AddPearl(amount);
        }
        if (isCoin) return FKUtils::TrackAddCoin(FKUtils::GetCoinType::NoCoinPopup, amount);
        FKUtils::TrackAddPearl(FKUtils::GetPearlType::NoPearlPopup, amount);
    }

    // Balances the calls that Show makes once the panel exists: the popup notice and the home
    // sorting. It runs on closing whether or not a video was rewarded.
    void End() const {
        GameUtil::OnQVPopupClose();
        Track(PopupStep::Closed);
        OnCloseCallback.Raise();
        CommonUI::Instance->RestoreHomeSorting();
        Common::PlaySoundEffect("Common:close");
    }
};

FKGetFreeAdsSource VideoSource(bool isCoin, bool isClickUi) {
    using enum FKGetFreeAdsSource;
    if (isClickUi) return isCoin ? GetCoinFromP000UI : GetPearFromP000UI;
    return isCoin ? NoCoinGetCoin : NoPearGetPear;
}

// Looks through the open popups for the card draw; without one the source stays empty.
std::optional<std::string> AnalyticsSource() {
    for (const Ref<PopupWindowBase> popup : PopupWindowBase::GetOpenedWind()) {
        if (popup.As<CardGet>()) return GameEvents::kCardDrawSource;
    }
    return std::nullopt;
}

// Above every popup that is open.
Ref<Canvas> RaiseCanvas() {
    const Ref<Node> popups = GameUtil::FindSceneNode(SceneRoots::kPopupUI);
    // Worked out anew for each offer, as the popups beneath may differ: with a highest order of 40
    // the canvas gets 60.
    const int order = PopupWindowBase::curMaxSortingOrder + 20;
    if (const Ref<Node> present = popups->Find(kCanvasName)) {
        _canvas = present->Get<Canvas>();
        // Only the order is renewed on a canvas that was found; its layer and position remain from
        // its creation.
        _canvas->sorting.order = order;
    } else {
        _canvas = GameUtil::AddCanvasGo(popups, SortingLayer::PopupUI3, order, kCanvasName);
        _canvas->node->SetLocalPosition({0, 120, 0});
    }
    return _canvas;
}

}  // namespace

void Show(int starCnt, bool isCoin, const std::string& coinText, Action callback, bool isClickUi) {
    // A second offer while one is open is dropped whole, its callback included.
    if (_script) return;
    // starCnt counts for pearls only: a coin offer called with 5 still gives 50. The source is
    // looked up now and kept, so later steps report the same one even if the card draw has closed
    // meanwhile.
    const Offer offer{isCoin ? kCoinsPerVideo : starCnt, isCoin, std::move(callback), AnalyticsSource()};
    FKUtils::s_FKGetFreeSource = VideoSource(isCoin, isClickUi);
    const auto picture =
        ResourcesManager::Load<Sprite>(isCoin ? "UI/Common/CoinAd/coin_show" : "UI/Common/CoinAd/pearl_show");
    _script = ClaimCoinManager::Show(false, picture, offer.amount, {}, RaiseCanvas());
    // Without a panel there will be no closing event, so everything that End undoes has to come
    // after this check.
    if (!_script) return;

    CommonUI::Instance->SetHomeSorting(SortingLayer::GameUI);
    GameUtil::OnQVPopupOpen();
    offer.Track(PopupStep::Shown);
    Common::PlaySoundEffect("Common:popup");

    // The window pops in from nothing, so the whole panel grows about it.
    _script->node->SetLocalScale(_script->node->LocalScale() * kPanelScale);
    // Multiplies onto the scale just set: a panel that began at 1, with a fit of 0.8, ends at
    // 1.40625 × 0.8 = 1.125.
    _script->node->SetLocalScale(_script->node->LocalScale() * PopupFit::ScaleOf(*_script->container));
    _script->coinText->color = kQuestionColor;
    const char* usualQuestion = GameUtil::IsChinese() ? "想要获得更多银两吗？" : "Need More Coins?";
    SetCoinText(coinText.empty() ? usualQuestion : coinText);

    // Each handler captures the Offer by value, because the local one is gone by the time the
    // panel raises its events.
    _script->OnStartPlayGetFreeRewardVideo = {_script, [offer] { offer.Track(PopupStep::VideoStarted); }};
    _script->OnVideoPlayed = {_script, [offer](int rewarded) { offer.EndVideo(rewarded); }};
    _script->OnClosed.Add(_script, [offer] { offer.End(); });
}

void Hide() {
    if (_script) _script->Close();
}

void SetCoinText(std::string text) {
    if (_script) _script->coinText->SetText(std::move(text));
}

}  // namespace lk::NoHeartDialogUtil
