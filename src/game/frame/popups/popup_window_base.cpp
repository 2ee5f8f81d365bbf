/*
 * Takes a popup through one life that never goes back: Show puts it on top and opens it, Hide
 * closes it, and OnUpdate destroys the node once the state is HideComplete. Timers move the state
 * on between those calls, and taps are off except in ShowComplete. All popups share the static
 * list of open ones, from which both the next sorting order and the holder of the home button are
 * worked out. CleanState is where a popup leaves that list, so every way out of the life has to
 * reach it or empty the list first.
 */
#include "game/frame/popups/popup_window_base.h"

#include <fmt/core.h>

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "foundation/helpers/bool_text.h"
#include "foundation/input/event_trigger_listener.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/input/clicks.h"
#include "game/frame/layout/popup_fit.h"
#include "game/frame/page/p_base.h"
#include "game/frame/popups/module_popups.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/device.h"
#include "game/frame/util/extensions.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"

namespace lk {

namespace {

// The room each popup has for the orders of its children: with nothing open the first popup gets
// 50, the next 100, and a child of the second with order 7 ends at 107.
constexpr int kSortingDistance = 50;
// For opening, and for closing.
constexpr float kTransitionSeconds = 0.2f;
constexpr float kDelayedShowSeconds = 1.5f;
constexpr float kBounceSeconds = 0.4f;
// The page must still take the tap that closes a popup for just that.
constexpr float kHomeReleaseSeconds = 0.1f;

}  // namespace

void PopupWindowBase::ClearOnLoading() {
    // The list is emptied before the nodes go, so the CleanState of each popup finds nothing to
    // erase and returns early, without handing the home button from one dying popup to another.
    for (const Ref<PopupWindowBase> popup : std::exchange(OpenedWindowList, {})) {
        if (popup) popup->node->Destroy();
    }
    curMaxSortingOrder = NextSortingOrder();
}

// Counts from the popups still open, not from a running total, so orders are used again: with 50
// and 100 open the answer is 150, and after the upper one has left it is 100.
int PopupWindowBase::NextSortingOrder() {
    int highest = 0;
    for (const Ref<PopupWindowBase> popup : OpenedWindowList) highest = std::max(highest, popup->mSortingOrder);
    return highest + kSortingDistance;
}

void PopupWindowBase::Describe(Fields& f) {
    f("closeBtnFitNotchScreen", closeBtnFitNotchScreen);
    f("playCloseBtnSound", playCloseBtnSound);
    f("showCloseBtnNeedDelay", showCloseBtnNeedDelay);
}

void PopupWindowBase::Show(SortingLayer layer, bool isPlaySound) {
    // Nothing sets the state back to None, so an instance can be shown once only; a second showing
    // needs a new popup.
    if (mState != WindowState::None) return;
    if (isPlaySound) Common::PlaySoundEffect("Common:popup");
    TakePlaceOnTop(layer);
    node->SetActive(true);
    node->SetLocalScale(1);

    mMask = node->Find("mask");
    if (mMask) EventTriggerListener::Get(mMask);
    const Ref<Node> frame = node->Find("frame");
    // The frame counts as the window only when there is a mask as well; otherwise the whole root
    // is the content, which is then neither fitted here nor told apart from its backdrop when it
    // hides.
    mContent = mMask && frame ? frame : node;
    mContent->SetLocalScale(1);
    if (mContent != node) mContent->SetLocalScale(PopupFit::ScaleOf(*mContent));

    mState = WindowState::StartShow;
    const auto complete = [this] {
        mState = WindowState::ShowComplete;
        OnShowComplete();
    };
    GameUtil::DelayCall(kTransitionSeconds, {this, complete});
    OnBeginShow();
    Start(RaiseChildrenAtEndOfFrame());
}

void PopupWindowBase::TakePlaceOnTop(SortingLayer layer) {
    mCanvas = node->Get<Canvas>();
    if (!mCanvas) {
        mCanvas = node->Add<Canvas>();
        mCanvas->sorting.layer = layer;
    }
    // The children's orders are not known yet, so curPopMaxOrder starts at the popup's own order
    // and is raised at the end of the frame.
    mCanvas->sorting.order = mSortingOrder = curPopMaxOrder = curMaxSortingOrder = NextSortingOrder();
    OpenedWindowList.push_back(this);
}

// By then whoever opened the popup has filled it.
Routine PopupWindowBase::RaiseChildrenAtEndOfFrame() {
    co_await EndOfFrame();
    mCanvas->overrideSorting = true;
    for (const Ref<Drawable> child : node->GetAllInChildren<Drawable>()) {
        // The popup's canvas already has its final order; adding to it again would turn 100 into
        // 200.
        if (child == mCanvas) continue;
        // Children carry orders relative to the popup until here, and absolute ones afterwards, so
        // this must run just once for each popup.
        child->sorting.order += mSortingOrder;
        curPopMaxOrder = std::max(curPopMaxOrder, child->sorting.order);
    }
    if (useHomeExit) RaiseHomeButton();
    node->layer = Layer::UI;
    GameUtil::SetSceneNodeLayer(node, Layer::UI);
}

void PopupWindowBase::OnBeginShow() {
    // The shift applies only to a close button that was bound before Show.
    if (CloseButton && closeBtnFitNotchScreen) {
        GameUtil::SetLocalPositionX(CloseButton, CloseButton->LocalPosition().x - GameUtil::GetNotchScreenOffset());
    }
    GameUtil::HidePageExtras();
    mActiveListeners = node->GetAllInChildren<EventTriggerListener>(Search::All);
    // Listeners that were off before the popup opened are dropped from the list, or else
    // SetListenersEnabled(true) would switch them on with the rest.
    std::erase_if(mActiveListeners, [](Ref<EventTriggerListener> listener) { return !listener->IsEnabled(); });
    SetListenersEnabled(false);
    if (useHomeExit) BorrowHomeButton();
}

void PopupWindowBase::OnShowComplete() {
    SetListenersEnabled(true);
    // The handle is kept so that Hide can stop the wait; the buttons come about 1.7 seconds after
    // Show, 0.2 for opening and 1.5 here.
    mDelayedShow =
        After(kDelayedShowSeconds, {this, [this] { std::ranges::for_each(mDelayShowList, Ex::ShowGracefully<Node>); }});
}

void PopupWindowBase::SetListenersEnabled(bool enabled) {
    for (const Ref<EventTriggerListener> listener : mActiveListeners) {
        // A listener can have been destroyed since the list was made in OnBeginShow.
        if (listener) listener->SetEnabled(enabled);
    }
}

void PopupWindowBase::BorrowHomeButton() {
    const Ref<CommonUI> hud = CommonUI::Instance;
    Ex::Show(hud->homeButton);
    hud->homeIsClose = true;
    // There is one callback slot, so the popup that borrows last gets the taps.
    hud->homeBtnClickCallback = {this, &PopupWindowBase::OnClickHomeButton};
}

void PopupWindowBase::RaiseHomeButton() const {
    // One above this popup and well below the next: for a popup at 100 the button is at 101, and a
    // popup opened over it starts at 150.
    CommonUI::Instance->homeButton->Get<Canvas>()->sorting = {SortingLayer::PopupUI1, mSortingOrder + 1};
}

void PopupWindowBase::OnClickHomeButton(bool closesPopup) {
    // Any sooner, Hide would be ignored and the only way out would be gone.
    if (!closesPopup || mState != WindowState::ShowComplete) return;
    const Ref<CommonUI> hud = CommonUI::Instance;
    // Cleared before the release timer starts, so that a callback found there later can only come
    // from a popup that has borrowed the button since.
    hud->homeBtnClickCallback = nullptr;
    if (PBase::s_curRunGameNumber == PageNumber::P000) Ex::Hide(hud->homeButton);
    Hide(kCloseDelay, false);
    GameUtil::DelayCall(kHomeReleaseSeconds,
                        {hud, [hud] { hud->homeIsClose = static_cast<bool>(hud->homeBtnClickCallback); }});
}

// However the popup went, the button goes back to the one beneath that needs it, or else to the page: a popup closed by
// its own button would otherwise leave the home button shown, and bound to a popup that is gone.
void PopupWindowBase::ReturnHomeButton() {
    const Ref<CommonUI> hud = CommonUI::Instance;
    if (!hud) return;
    hud->homeIsClose = false;
    if (PBase::s_curRunGameNumber == PageNumber::P000) Ex::Hide(hud->homeButton);
    // The list runs from the oldest to the newest and each popup that qualifies borrows in turn,
    // so the topmost one keeps the button. CleanState has already erased the popup that is
    // leaving.
    for (const Ref<PopupWindowBase> popup : OpenedWindowList) {
        if (!popup->useHomeExit || popup->mState > WindowState::ShowComplete) continue;
        popup->BorrowHomeButton();
        popup->RaiseHomeButton();
    }
}

void PopupWindowBase::Hide(float delay, bool isHideMask, bool isPlaySound) {
    // A call while the popup is still opening is dropped, not kept for later, and so is a second
    // call while it closes.
    if (mState != WindowState::ShowComplete) return;
    if (isHideMask) Ex::HideGracefully(mMask);
    // Otherwise a popup closed within 1.5 seconds of opening could bring its delayed buttons back
    // while it goes.
    mDelayedShow.Stop();
    if (isPlaySound) Common::PlaySoundEffect("Common:close");
    mState = WindowState::StartHide;
    SetListenersEnabled(false);
    Ex::HideGracefully(CloseButton);
    if (delay <= 0) return HideContent();
    After(delay, {this, &PopupWindowBase::HideContent});
}

void PopupWindowBase::HideContent() {
    OnBeginHide();
    mContent->SetLocalScale(0.0f);
    // OnHideComplete still sees StartHide; only the state set after it lets OnUpdate destroy the
    // node. With the default delay that is 0.125 + 0.2 = 0.325 seconds after Hide.
    const auto complete = [this] {
        OnHideComplete();
        mState = WindowState::HideComplete;
    };
    GameUtil::DelayCall(kTransitionSeconds, {this, complete});
}

void PopupWindowBase::OnUpdate() {
    // Keeps a popup invisible if its node becomes active before Show.
    if (mState == WindowState::None) node->SetLocalScale(0.0f);
    if (mState != WindowState::HideComplete) return;
    node->Destroy();
    // The popup is still in the open list here, so one that OnClose shows is placed above it: 150
    // if this one has 100.
    OnClose();
    CleanState(false);
}

void PopupWindowBase::OnDestroy() {
    Faults::Guard([this] { CleanOnDestroy(); });
    CleanState(true);
}

void PopupWindowBase::CleanState(bool fromDestroy) {
    Log::Info("CleanState :{} {} opened window count:{}", BoolText(fromDestroy), node->name, OpenedWindowList.size());
    // A normal close comes here twice, from OnUpdate and then from OnDestroy; the second time
    // nothing is erased, and the steps below are not repeated.
    if (std::erase(OpenedWindowList, Ref(this)) == 0) return;
    curMaxSortingOrder = NextSortingOrder();
    if (useHomeExit) ReturnHomeButton();
    if (!fromDestroy) GameUtil::RestorePageExtras();
}

// A misspelt name would leave a popup that nobody can close, so it is a fault.
Ref<Node> PopupWindowBase::BindButton(std::string_view name, Action clickCallback) {
    const Ref<Node> button = node->FindDeep(name);
    if (!button) {
        Faults::Note(fmt::format("{} has no button {}", node->name, name));
        return nullptr;
    }
    return BindButton(button, std::move(clickCallback));
}

Ref<Node> PopupWindowBase::BindButton(Ref<Node> button, Action clickCallback, float power, bool isPlayQAnim) {
    const auto click = [=, this] {
        // CloseButton is compared at the tap, not at binding, because BindCloseButton assigns it
        // only after this function has returned.
        if (button != CloseButton || playCloseBtnSound) Common::PlaySoundEffect("Common:button");
        if (isPlayQAnim) GameUtil::PlayQAction(button, power, kBounceSeconds);
        clickCallback();
    };
    GameUtil::AddClickEvent(button, {this, click});
    return button;
}

Ref<Node> PopupWindowBase::BindCloseButton(std::string_view closeName, Action onClickClose) {
    const auto close = [this, onClickClose] {
        // The caller's action runs first, while the popup is still in the state it had at the tap.
        onClickClose();
        Hide();
    };
    return CloseButton = BindButton(closeName, {this, close});
}

// The list is gone through once, when the delay ends, so a button added after that stays hidden.
void PopupWindowBase::SetButtonToDelay(Ref<Node> button) { mDelayShowList.push_back(Ex::HideGracefully(button)); }

}  // namespace lk
