/*
 * Shows and hides the native banner in step with the controls anchored on its edge. The controls
 * start to slide first, and the call to the native layer follows when the slide is over, or at
 * once if there is nothing to move. A control's original place is saved in its user data at the
 * first move and read back on hiding. The shared mLastAdsPos selects both the controls and the
 * direction they take, so it must be set before they are collected.
 */
#include "game/frame/ads/banner_util.h"

#include "game/frame/ads/ad_util.h"
#include "game/frame/layout/vui_anchor.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/state/data_manager_shortcuts.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "platform/bridge/qv_native.h"
#include "platform/bridge/qv_native_constants.h"

namespace lk::BannerUtil {

namespace {

using Controls = std::vector<Ref<Node>>;

constexpr float kMoveSeconds = 0.1f;
// Applied as a floor: a reported height of 120 moves the controls by the figure 180, one of 200 by
// 200.
constexpr float kLeastHeight = 180;
constexpr std::string_view kRestKey = "AnchorOriginalPosition";
// The show or hide that waits for the controls; a newer request replaces it, since a show that came first would
// otherwise overtake a hide and leave the banner over the popup that asked it away.
constexpr const char* kPendingId = "BannerUtil_Pending";

Controls ControlsUnder(std::initializer_list<std::string_view> roots) {
    // Anchors are compared exactly, so a control anchored between the edges, say at 0.5, stays
    // where it is.
    const float edge = mLastAdsPos == BannerAdsPosition::Bottom ? 0 : 1;
    Controls controls;
    for (const std::string_view name : roots) {
        const Ref<Node> root = GameUtil::FindSceneNode(name);
        if (!root) continue;
        for (const Ref<VUIAnchor> anchor : root->GetAllInChildren<VUIAnchor>(Search::All)) {
            if (anchor->Point().y == edge) controls.push_back(anchor->node);
        }
    }
    return controls;
}

Controls AllControls() {
    return ControlsUnder({SceneRoots::kGameUI, SceneRoots::kPopupUI, SceneRoots::kSystemPopupUI});
}

// None until the control has first been moved.
std::optional<Vec2> RestOf(Ref<Node> control) { return DataManagerShortcuts::GetUserData<Vec2>(control, kRestKey); }

void MakeWay(Ref<Node> control, float height, float shift = 0) {
    // The saved place wins over the present one, so that a second show in a row does not take the
    // moved position for the original.
    const Vec2 rest = RestOf(control).value_or(control->AnchoredPosition());
    DataManagerShortcuts::SaveUserData(control, kRestKey, rest);
    // At the bottom the control goes to the height itself, whatever its rest. At the top it goes
    // down from its rest: with a rest of -50 and a height of 180, y becomes -280.
    const float y = mLastAdsPos == BannerAdsPosition::Bottom ? height : 2 * rest.y - height;
    Tweens::AnchoredMove(control, {rest.x, y + shift}, kMoveSeconds);
}

void Request(bool waitForControls, Action action) {
    // This comes before the test, so that an immediate request also cancels one that is still
    // waiting.
    Tweens::Kill(kPendingId);
    if (!waitForControls) return action();
    GameUtil::DelayCall(kMoveSeconds, std::move(action), kPendingId);
}

}  // namespace

void ShowBannarAd(BannerAdsPosition position) {
    mLastAdsPos = position;
    const Controls controls = AllControls();
    // Without controls the last height stays stored, for refreshLastUIPos to use.
    if (!controls.empty()) AdUtil::s_hRealUIHeight = std::max(Common::GetAdsRealSize().y, kLeastHeight);
    for (const Ref<Node> control : controls) {
        const auto notch = control->Get<VUIAnchorFitNotchScreen>();
        // Controls fitted to a notch keep their extra offset on top of the banner's height.
        MakeWay(control, AdUtil::s_hRealUIHeight, notch ? notch->mOffset.y : 0);
    }
    Request(!controls.empty(), {kNoOwner, [position] { ShowAds(position); }});
}

void HideBannarAd(bool isImmediatelyHide) {
    if (const Ref<Node> gameUI = GameUtil::FindSceneNode(SceneRoots::kGameUI)) GameUtil::Hide("BannerMask", gameUI);
    const Controls controls = ControlsUnder({SceneRoots::kGameUI, SceneRoots::kPopupUI});
    if (isImmediatelyHide) {
        for (const Ref<Node> control : controls)
            control->SetAnchoredPosition(RestOf(control).value_or(control->AnchoredPosition()));
        // The controls are already in place, so there is no slide to wait for.
        return Request(false, [] { HideAds(); });
    }
    for (const Ref<Node> control : controls) {
        const std::optional<Vec2> rest = RestOf(control);
        if (!rest) return Request(false, [] { HideAds(); });
        Tweens::AnchoredMove(control, *rest, kMoveSeconds);
    }
    Request(!controls.empty(), [] { HideAds(); });
}

void ShowAds(BannerAdsPosition position) {
    using namespace QVNativeConstants;
    // A show that was still waiting for the controls when a page switch began would put back the banner that the
    // switch has just hidden, over the loading screen.
    if (LoadingScene::IsLoading) return;
    const int y = position == BannerAdsPosition::Top ? ADPOS_Y_TOP : ADPOS_Y_BOTTOM;
    QVNative::Instance().ShowBanner("", ADSIZE_BANNER_AUTO, ADPOS_X_CENTER, y);
}

void HideAds(bool /*isRefresh*/) { QVNative::Instance().HideBanner(); }

void refreshUIPos(float height) {
    // Remembered so that refreshLastUIPos can repeat the move for controls that have appeared
    // since.
    AdUtil::s_hRealUIHeight = height;
    for (const Ref<Node> control : AllControls()) MakeWay(control, height);
}

void refreshLastUIPos() { refreshUIPos(AdUtil::s_hRealUIHeight); }

void ShowBannerAdH5(bool isSmall) { AdUtil::s_isSmall = isSmall; }
void ShowLastBannerAdH5() { ShowBannerAdH5(AdUtil::s_isSmall); }
void HideBannerAdH5() { QVNative::Instance().HideFeedList(); }

}  // namespace lk::BannerUtil
