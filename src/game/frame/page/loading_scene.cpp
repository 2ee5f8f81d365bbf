/*
 * Switches pages in two halves that the overlay scene joins. GotoScene tidies up the old page,
 * keeps the target in statics and loads the overlay on top; the overlay's OnStart fades it in and
 * then starts Proload, which unloads the old page, loads the new one, waits and removes the
 * overlay. IsLoading spans both halves: it turns further requests away and tells the new page when
 * it may begin.
 */
#include "game/frame/page/loading_scene.h"

#include "assets/bundles/asset_bundle_manager.h"
#include "assets/scene_manager.h"
#include "engine/core/log.h"
#include "engine/os/os.h"
#include "engine/scene/fields.h"
#include "game/frame/ads/ad_util.h"
#include "game/frame/ads/update_getfree_reward_statu.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/animation/animator_over_call_mgr.h"
#include "game/frame/input/input_manager.h"
#include "game/frame/page/loading_fade.h"
#include "game/frame/page/p_base.h"
#include "game/frame/popups/module_popups.h"
#include "game/frame/popups/popup_window_base.h"
#include "game/frame/state/pref_store_ex.h"
#include "game/frame/util/device.h"
#include "game/frame/util/dynamic_sprites.h"
#include "game/frame/util/extensions.h"
#include "game/frame/util/outfit.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "platform/sound/kd_sound_2d.h"

namespace lk {

namespace {

using GameUtil::GetPageName;

constexpr const char* kOverlayScene = "Loading";

// The script of an empty scene, for freeing memory between two others.
class LoadingBlankScene : public Component {
public:
    void OnCreate() override {
        Resources::UnloadUnused();
        // Comes after the unloading, so that the memory just given up can go back to the system.
        Os::ReleaseFreeMemory();
    }
};

// The switch runs on the bundle manager, which outlives both pages.
void RunAcrossPages(Routine routine) { AssetBundleManager::Instance()->Start(std::move(routine)); }

}  // namespace

LK_COMPONENT(LoadingScene);
LK_COMPONENT(LoadingFade);
LK_COMPONENT(LoadingBlankScene);

void LoadingScene::GotoScene(const std::string& toSceneKey, float loadingWait) {
    if (IsLoading) return;
    LeavePage();
    // Has to be read before the switch starts, because the next page overwrites s_curRunGameNumber
    // in its OnCreate.
    sLastSceneKey = GetPageName(PBase::s_curRunGameNumber);
    sNextScene = toSceneKey;
    sLoadingWait = loadingWait;
    IsLoading = true;
    KDSound2D::StopAllEffect(true);
    RunAcrossPages(ShowOverlay());
}

std::vector<std::string> LoadingScene::ExtraBundlesOf(const std::string& scene) {
    // Only the restaurant's scene, "P001_Chef", asks for the bundles of the clothes being worn;
    // other scenes get an empty list.
    return scene == GetPageName(PageNumber::P001) ? GameUtil::GetDressedClothAssetBundle() : BundleNames{};
}

void LoadingScene::LeavePage() {
    UpdateGetfreeRewardStatu::s_isGetfreeRewardReady = false;
    InputManager::s_IsTouchEnable = true;
    AnimatorOverCallMgr::I().ClearAll();
    // A count left over from the old page would make IsAnyPopupOpen answer true on the next one
    // and keep its banner and more-games button from coming back.
    GameUtil::qvPopupCount = 0;
    PopupWindowBase::ClearOnLoading();
    PrefStoreEx::Save();
    // The next page turns input on again in OnIsLoadingCheck, once IsLoading is false.
    PBase::SetSceneTouchEnable(false);
    BannerUtil::HideAds();
}

Routine LoadingScene::ShowOverlay() {
    co_await SceneManager::LoadSceneAsync(kOverlayScene, SceneMode::Additive);
    // The overlay carries the switch on; without one it still has to happen.
    if (!Scenes::IsLoaded(kOverlayScene)) co_await Proload({});
}

void LoadingScene::Describe(Fields& f) {
    f("logo", logo);
    f("content", content);
    f("huaweiContent", huaweiContent);
}

void LoadingScene::OnCreate() {
    // The enabled variant gives it its language.
    GameUtil::changeDynamicSprite(logo, "ui/loading/", "logo");
    const bool isHuawei = GameUtil::IsChannel("HUAWEI_GAME");
    Ex::SetActiveGracefully(content, !isHuawei);
    Ex::SetActiveGracefully(huaweiContent, isHuawei);
    // OnStart calls FadeIn without a check, so a fade component has to exist by the end of
    // creation.
    if (!node->Get<LoadingFadeBase>()) {
        Log::Error("需要在此处挂上 LoadingFade 接口来实现切场景动画!");
        node->Add<LoadingFade>();
    }
    node->Get<LoadingFadeBase>()->Init();
    GameUtil::Hide("HealthNoticeHome", node);
}

void LoadingScene::OnStart() {
    // The overlay has to outlive the single-mode load of the next page, since Proload removes it
    // only after that.
    node->KeepAcrossScenes();
    const auto goOn = [this] {
        ShouldDisplayVideoAds();
        RunAcrossPages(Proload(node));
    };
    node->Get<LoadingFadeBase>()->FadeIn({this, goOn});
}

void LoadingScene::ShouldDisplayVideoAds() {
    // The target decides how the ad is reported: "Main" counts as leaving a mini-game, the
    // restaurant and dress-up as entering one, and another scene shows no ad.
    if (sNextScene == GetPageName(PageNumber::P000)) {
        FKUtils::s_FKInterstitialSource = FKInterstitialAdsSource::LoadingMiniGameOut;
        Log::Error("loading.............返回主场景插屏广告");
    } else if (sNextScene == GetPageName(PageNumber::P001) || sNextScene == GetPageName(PageNumber::P002)) {
        FKUtils::s_FKInterstitialSource = FKInterstitialAdsSource::LoadingMiniGameIn;
        Log::Error("loading.............进小游戏插屏广告");
    } else {
        return;
    }
    AdUtil::ShowChartBoostLoadingOutGame(true);
}

// The name is taken by value because the coroutine still needs it after it has been suspended. If
// "P002_Dress" fails, "Main" is tried; if "Main" itself fails, the recursion ends.
Routine LoadingScene::LoadPage(std::string scene) {
    co_await SceneManager::LoadSceneAsync(scene, SceneMode::Single, {}, ExtraBundlesOf(scene));
    if (Scenes::IsLoaded(scene)) co_return;
    Log::Error("The page {} could not be loaded", scene);
    if (const std::string home = GetPageName(PageNumber::P000); scene != home) co_await LoadPage(home);
}

Routine LoadingScene::Proload(Ref<Node> overlay) {
    co_await Scenes::UnloadAsync(sLastSceneKey);
    co_await LoadPage(sNextScene);
    co_await Seconds(sLoadingWait);
    // Reached even when no page could be loaded, so a failed switch does not block later ones.
    // Nothing is awaited between this and the removal of the overlay, which is null when its scene
    // did not load.
    IsLoading = false;
    if (overlay) overlay->DestroyNow();
}

}  // namespace lk
