// The base of the game's popups: one life of five states, stacking, and buttons that are dead while it opens or closes.
// The root fills the screen; its children "mask" and "frame" are the backdrop and the window.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace lk {

class Canvas;
class EventTriggerListener;

enum class WindowState { None, StartShow, ShowComplete, StartHide, HideComplete };

class PopupWindowBase : public Component {
public:
    // Seconds from a tap on a closing button to the window's going, in which the button bounces.
    static constexpr float kCloseDelay = 0.125f;

    // The order of the popup shown last; after a close, the order that the next one will get.
    static inline int curMaxSortingOrder = 0;

    // In the order of showing.
    static const std::vector<Ref<PopupWindowBase>>& GetOpenedWind() { return OpenedWindowList; }
    static int GetOpenedWindCount() { return static_cast<int>(OpenedWindowList.size()); }
    // For the page switch: destroys them all, with no animation and no OnClose.
    static void ClearOnLoading();

    // Once it has finished hiding, just before it is destroyed.
    Action OnClose;

    // Ignored unless the state is None. A popup with a canvas of its own keeps that canvas's layer.
    virtual void Show(SortingLayer layer = SortingLayer::PopupUI1, bool isPlaySound = true);
    // Ignored unless the state is ShowComplete.
    virtual void Hide(float delay = kCloseDelay, bool isHideMask = true, bool isPlaySound = true);

    WindowState State() const { return mState; }
    // The highest sorting order inside it.
    int GetCurrentPopMaxOrder() const { return curPopMaxOrder; }

    void Describe(Fields& f) override;
    // A popup that overrides this calls it too.
    void OnUpdate() override;
    void OnDestroy() final;

protected:
    virtual void OnBeginShow();
    virtual void OnShowComplete();
    virtual void OnBeginHide() {}
    virtual void OnHideComplete() { mDelayedShow.Stop(); }
    virtual void CleanOnDestroy() {}

    // A click plays the button sound and bounces the button. They answer the button.
    Ref<Node> BindButton(std::string_view name, Action clickCallback);
    Ref<Node> BindButton(Ref<Node> button, Action clickCallback, float power = 1.2f, bool isPlayQAnim = true);
    Ref<Node> BindCloseButton(std::string_view closeName = "close", Action onClickClose = {});
    // Hides the button until a while after the popup has opened.
    void SetButtonToDelay(Ref<Node> button);

    Ref<Canvas> PopWindowCanvas() const { return mCanvas; }
    int SortingOrder() const { return mSortingOrder; }

    Ref<Node> CloseButton;
    bool closeBtnFitNotchScreen = false;
    bool playCloseBtnSound = false;
    // For a popup whose own code holds its close button back a while; the base shows it as the blueprint has it.
    bool showCloseBtnNeedDelay = false;
    // Set before showing: the HUD's home button stands above the popup and closes it.
    bool useHomeExit = false;
    int curPopMaxOrder = 0;

private:
    static int NextSortingOrder();

    void TakePlaceOnTop(SortingLayer layer);
    Routine RaiseChildrenAtEndOfFrame();
    void BorrowHomeButton();
    void RaiseHomeButton() const;
    void OnClickHomeButton(bool closesPopup);
    void ReturnHomeButton();
    void SetListenersEnabled(bool enabled);
    void HideContent();
    void CleanState(bool fromDestroy);

    static inline std::vector<Ref<PopupWindowBase>> OpenedWindowList;

    WindowState mState = WindowState::None;
    Ref<Node> mContent, mMask;
    Ref<Canvas> mCanvas;
    int mSortingOrder = 0;
    std::vector<Ref<EventTriggerListener>> mActiveListeners;
    std::vector<Ref<Node>> mDelayShowList;
    RoutineHandle mDelayedShow;
};

}  // namespace lk
