/*
 * Each function brings up one panel or message box by calling the module that owns it, with texts
 * chosen by I18N::isChinese() where it supplies its own. The gate, the privacy page, the
 * transition, the video popup and the device's question are asked for within the call. The two
 * promotion openers first warn if no service address is set and then hand a routine to Routines,
 * so their panels may come well after the call has returned.
 */
#include "devtools/panel_openers.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/helpers/vessa_helper.h"
#include "foundation/i18n.h"
#include "game/frame/ads/watch_ads.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/util/scene_objects.h"
#include "modules/panels/loading_scene_script.h"
#include "modules/parentgate/parent_control_script.h"
#include "modules/privacy/h5_privacy_policy_script.h"
#include "modules/promote/promote_manager.h"
#include "modules/promote/promote_ui_manager.h"
#include "modules/promote/widgets/promote_ui_script.h"
#include "platform/bridge/qv_native.h"
#include "platform/bridge/qv_native_action.h"

namespace lk::DevTools {

namespace {

// Long enough for a video to be cached in between.
constexpr float kSecondsBetweenInterstitials = 5;

void WarnWithoutService() {
    if (Settings().PromoteUrl.empty())
        Log::WriteAlways(LogKind::Warning, "There is nothing to show without --promo-url");
}

// The list's pictures come after it, and the page leaves out a game whose pictures have not come when it opens.
constexpr float kPictureWaitSeconds = 0.5f;
// Thirty waits of half a second make 15 seconds at most, after which the page opens with the
// pictures it has.
constexpr int kMostPictureWaits = 30;

// An empty list counts as complete, since all_of holds when there is nothing to test.
bool HasEveryPicture() {
    QVPromote::PromoteManager& promote = *QVPromote::PromoteManager::Instance();
    return std::ranges::all_of(promote.GetBanners(),
                               [](const QVPromote::DisplayModel& game) { return !!game.banner; }) &&
           std::ranges::all_of(promote.GetTables(), [](const QVPromote::DisplayModel& game) { return !!game.icon; });
}

// As the home page's button, which shows only once the list of games has come; without a service it never does.
Routine OpenMoreGamesOnceListed() {
    co_await Until([] { return QVPromote::PromoteManager::Instance()->IsEntryDataReady(); });
    for (int waits = 0; waits < kMostPictureWaits && !HasEveryPicture(); ++waits) co_await Seconds(kPictureWaitSeconds);
    const auto page =
        VessaHelper::InstantiateBlueprint(QVPromote::PromoteUIScript::kBlueprint)->Get<QVPromote::PromoteUIScript>();
    page->IsDataValid();  // the page shows the rows of its last validity test
    page->OnClickMoreGame({page, [page] { page->OpenP1(I18N::isChinese()); }});
}

}  // namespace

void OpenGate() { ParentControlManager::Show(false, {}, GameUtil::FindSceneNode(SceneRoots::kPopupUI)->Get<Canvas>()); }

void OpenPrivacy() {
    namespace Consent = QORVEL::CommonUI::H5PrivacyPolicyManager;
    Consent::SetUserConfirm(false);
    Consent::Show(I18N::isChinese() ? "灯笼小厨" : Settings().MainAppName, {}, *I18N::Font(false));
}

// Loads the scene that is already active, so the transition ends where it began.
void OpenTransition() { LoadingSceneScript::Load(Scenes::ActiveName()); }

void OpenWatchAds() { PopupWindowFactory::Open<WatchAds>(); }

void AskThroughTheDevice() {
    const bool chinese = I18N::isChinese();
    // The language is captured by value, so the notice comes in the language of the question even
    // if the setting changes before the answer.
    const auto answer = [chinese](int, const std::string& reply) {
        // Any reply but ACTION_RESULT_YES, whatever it is, counts as a no.
        const bool yes = reply == QVNativeAction::ACTION_RESULT_YES;
        QVNative::Instance().ShowMessageBox(chinese ? "知道啦" : "Noted",
                                            chinese ? (yes ? "包子马上就来！" : "那就来一杯茶吧。")
                                                    : (yes ? "A bun is on its way!" : "A cup of tea, then."));
    };
    QVNative::Instance().ShowMessageBoxYesNo(chinese ? "问一问" : "A question",
                                             chinese ? "要来一个热包子吗？" : "Would you like a hot bun?", 0,
                                             {kNoOwner, answer});
}

void OpenMoreGames() {
    // This warns but does not return: the routine starts anyway, and waits for as long as the list
    // of games is not ready.
    WarnWithoutService();
    Routines::Start(kNoOwner, OpenMoreGamesOnceListed());
}

void OpenInterstitials() {
    WarnWithoutService();
    Routines::Start(kNoOwner,
                    Routines::Every(0, kSecondsBetweenInterstitials, &QVPromote::PromoteUIManager::ShowInterstitial));
}

}  // namespace lk::DevTools
