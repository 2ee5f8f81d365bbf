/*
 * Keeps the banner and the more-games button off the screen while a popup is open. Module panels
 * are counted in qvPopupCount and game popups by PopupWindowBase, and the extras return only when
 * both counts are zero. The button is built when it is needed and destroyed when hidden, so its
 * name is the only link to it.
 */
#include "game/frame/popups/module_popups.h"

#include "game/frame/ads/banner_util.h"
#include "game/frame/input/clicks.h"
#include "game/frame/page/p_base.h"
#include "game/frame/popups/popup_window_base.h"
#include "game/frame/util/device.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "platform/bridge/kd_channel_utils.h"

namespace lk::GameUtil {

namespace {

constexpr const char* kMoreGameButton = "VNMoreGameBtn";

void MakeMoreGameButton(Ref<Node> popupRoot) {
    const Ref<Node> button = InstantiateDump("Blueprints/DiyMoreGame", popupRoot);
    if (!button) return;
    button->name = kMoreGameButton;
    button->SetSizeDelta({});

    const bool isHome = PBase::s_curRunGameNumber == PageNumber::P000;
    // The blueprint holds both sizes, and the unwanted one is removed: home keeps the big one,
    // other pages the small one.
    button->FindDeep(isHome ? "SmallMoreGame" : "BigMoreGame")->DestroyNow();
    PlayShakeRotateEffect(button->FindDeep("MoreGameBigButton"), 6, 4, 3, 0.5f);
    for (const char* language : {"en", "zh"}) {
        AddClickEvent(Common::FindSceneNodeByNameInAllChildren(button->FindDeep(language), "icon"), [] {});
    }
    button->SetActive(true);
}

}  // namespace

void OnQVPopupOpen() {
    ++qvPopupCount;
    HidePageExtras();
}

void OnQVPopupClose(bool forceClear) {
    // Stopping at 0 matters: an unmatched close that left -1 would make the next open count as 0,
    // as if nothing were open.
    qvPopupCount = forceClear ? 0 : std::max(0, qvPopupCount - 1);
    RestorePageExtras();
}

bool IsAnyPopupOpen() { return qvPopupCount > 0 || PopupWindowBase::GetOpenedWindCount() > 0; }

void HidePageExtras() {
    HideMiniGameMoreGame();
    BannerUtil::HideBannarAd();
}

void RestorePageExtras() {
    if (IsAnyPopupOpen()) return;
    ShowMiniGameMoreGame();
    BannerUtil::ShowLastBannarAd();
}

bool IsShowMoreGame() { return !IsAuditChannel() && KDChannelUtils::IsAllowMoreGame(); }

void ShowMiniGameMoreGame() {
    const Ref<Node> popupRoot = FindSceneNode(SceneRoots::kPopupUI);
    // Show is tried first, so a repeated call reuses the button that exists and does not stack a
    // second one.
    if (IsShowMoreGame() && popupRoot && !Show(kMoreGameButton, popupRoot)) MakeMoreGameButton(popupRoot);
}

void HideMiniGameMoreGame() {
    const Ref<Node> button =
        Common::FindSceneNodeByNameInAllChildren(FindSceneNode(SceneRoots::kPopupUI), kMoreGameButton);
    if (button) button->DestroyNow();
}

}  // namespace lk::GameUtil
