/*
 * The manager's Show runs the callback at once if consent is stored, and otherwise creates the
 * panel. OnCreate wires the buttons and hides the window; the panel's Show fills in the name,
 * callback, font and size, which has to happen before OnStart lets Appear grow the window.
 * Agreeing needs the toggle on, stores the consent and shrinks the window before the callback
 * runs. Tapping a link lays the policy over the window until its close button is used.
 */
#include "modules/privacy/h5_privacy_policy_script.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "foundation/helpers/vessa_helper.h"
#include "platform/bridge/qv_native.h"

namespace lk::QORVEL::CommonUI {

LK_COMPONENT(GlyphTextVUIHyperLinkClicker);
LK_COMPONENT(H5PrivacyPolicyScript);

namespace {

constexpr std::string_view _userConfirmKey = "UserConfirmPrivacyPolicy";
constexpr std::string_view kTag = "[H5PrivacyPolicy]";
constexpr float kScaleSeconds = 0.3f;
constexpr float kTipStaysSeconds = 1;

void LogConsent() { Log::Info("{}同意隐私政策，继续游戏", kTag); }

void Refuse() {
    Log::Info("{}不同意隐私政策，退出游戏", kTag);
    QVNative::Instance().QuitApplication();
}

// Both flags move together: a group that is invisible but still blocks raycasts would swallow the
// clicks meant for what lies beneath it.
void SetTouchable(Ref<CanvasGroup> group, bool touchable) { group->interactable = group->blocksRaycasts = touchable; }

}  // namespace

// Any stored value other than 1 counts as no consent.
bool H5PrivacyPolicyManager::IsUserConfirm() { return Prefs::GetInt(_userConfirmKey) == 1; }

void H5PrivacyPolicyManager::SetUserConfirm(bool confirmed) {
    Prefs::SetInt(_userConfirmKey, confirmed ? 1 : 0);
    Prefs::Save();
}

void H5PrivacyPolicyManager::Show(std::string_view gameNameCn, Action onUserAgreeCallback, const FontAsset& tmpFont,
                                  float size) {
    if (IsUserConfirm()) {
        LogConsent();
        return onUserAgreeCallback();
    }
    const auto panel = VessaHelper::InstantiateBlueprint("Blueprints/H5PrivacyPolicy")->Get<H5PrivacyPolicyScript>();
    panel->Show(gameNameCn, std::move(onUserAgreeCallback), tmpFont, size);
}

void GlyphTextVUIHyperLinkClicker::OnPointerClick(const PointerEvent& pointer) {
    // A click beside the links finds none and is dropped.
    if (const auto link = node->Get<Label>()->LinkAt(pointer.position)) onClickLink(*link);
}

void H5PrivacyPolicyScript::Describe(Fields& f) {
    f("window", window);
    f("windowCanvasGroup", windowCanvasGroup);
    f("contentTxt", contentTxt);
    f("linkClicker", linkClicker);
    f("toggle", toggle);
    f("disagreeBtn", disagreeBtn);
    f("agreeBtn", agreeBtn);
    f("tipCanvasGroup", tipCanvasGroup);
    f("policyCanvasGroup", policyCanvasGroup);
    f("policyCloseBtn", policyCloseBtn);
}

void H5PrivacyPolicyScript::OnCreate() {
    disagreeBtn->onClick.Add(&Refuse);
    agreeBtn->onClick.Add(this, &H5PrivacyPolicyScript::Accept);
    policyCloseBtn->onClick.Add(this, [this] { ShowPolicy(false); });
    linkClicker->onClickLink = {this, [this] { ShowPolicy(true); }};
    // This tip is only the pattern that ShowTip clones, so it stays invisible for good.
    tipCanvasGroup->alpha = 0;
    ShowPolicy(false);
    window->SetLocalScale(0);
    // Appear lifts this once the window has its full size, so no button reacts while it grows.
    SetTouchable(windowCanvasGroup, false);
}

void H5PrivacyPolicyScript::Show(std::string_view gameNameCn, Action onUserAgreeCallback, const FontAsset& tmpFont,
                                 float size) {
    contentTxt->SetText(Strings::Replace(contentTxt->Text(), "xxx", gameNameCn));
    onUserAgree = std::move(onUserAgreeCallback);
    for (const Ref<Label> label : node->GetAllInChildren<Label>(Search::All)) tmpFont.ApplyTo(*label);
    _size = size;
}

Routine H5PrivacyPolicyScript::Appear() {
    co_await Tweens::Scale(window, _size, kScaleSeconds);
    SetTouchable(windowCanvasGroup, true);
}

void H5PrivacyPolicyScript::Accept() {
    // With the toggle off nothing is stored and the window stays open.
    if (!toggle->IsOn()) return ShowTip();
    LogConsent();
    // Stored before the closing animation, so leaving the game during it does not lose the
    // consent.
    H5PrivacyPolicyManager::SetUserConfirm(true);
    Start(Close());
}

Routine H5PrivacyPolicyScript::Close() {
    // Comes first so that a second click on the agree button cannot start another Close and run
    // the callback twice.
    SetTouchable(windowCanvasGroup, false);
    co_await Tweens::Scale(window, 0, kScaleSeconds);
    // The callback is a member of this component, so it runs before the node is destroyed.
    onUserAgree();
    node->Destroy();
}

void H5PrivacyPolicyScript::ShowPolicy(bool shown) {
    policyCanvasGroup->alpha = shown ? 1 : 0;
    SetTouchable(policyCanvasGroup, shown);
}

void H5PrivacyPolicyScript::ShowTip() {
    const Ref<Node> original = tipCanvasGroup->node;
    // The pool is empty when every tip made so far is still on its way, so quick clicks each get a
    // tip of their own and later ones reuse them.
    if (_tipsPool.empty()) _tipsPool.push_back(original->Clone(original->Parent())->Get<CanvasGroup>());
    const Ref<CanvasGroup> tip = _tipsPool.back();
    _tipsPool.pop_back();

    tip->alpha = 1;
    tip->node->SetAnchoredPosition({0, 0});
    Tweens::Fade(tip, 0, 1).SetDelay(kTipStaysSeconds);
    const Action putBack{this, [this, tip] { _tipsPool.push_back(tip); }};
    // The tip goes back when the move ends, at 1 + 1.1 = 2.1 seconds. The fade is over at 1 + 1 =
    // 2, so no tween still runs on a tip taken from the pool.
    Tweens::AnchoredMove(tip->node, {0, 150}, 1.1f).SetDelay(kTipStaysSeconds).OnComplete(putBack);
}

}  // namespace lk::QORVEL::CommonUI
