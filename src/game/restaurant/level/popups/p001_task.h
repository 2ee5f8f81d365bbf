// Tells the task of a level and its reward. The game is paused while it is open.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class Label;

class P001Task : public PopupWindowBase {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;

    void RefreshTaskTip(int level);
    void RefreshCoin(int level);

    // Flies into the task button, from which it can be opened again, instead of passing through the usual states.
    void Hide(float delay = kCloseDelay, bool isHideMask = true, bool isPlaySound = true) override;

    Action OnCloseCallback;

private:
    void OnBeginShow() override;
    Routine FlyIntoButton(float delay);

    Ref<Label> Text_describe, Text_coin;
    Ref<Node> coin;
    bool mIsClosing = false;
};

}  // namespace lk
