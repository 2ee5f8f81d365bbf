// The list of achievements, in which their rewards are received.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class RecyclingList;

class Achievement : public PopupWindowBase {
public:
    // Gives the reward of a complete achievement, and presents it; callback runs with the key once it is given.
    void Receive(int key, const Callback<int>& callback = {});

    // How far down the list the first waiting reward is, from 0 to 1.
    static std::optional<float> ComputeNormalizedPosition();
    // Touch is off while the list scrolls to the first waiting reward; call runs when it is there.
    void PreviewScroll(Action call);
    // The sparkles on the receive buttons: shown on the cells from the one at the list's top down, or none.
    void SetItemsPar(bool shown);

    void Describe(Fields& f) override;

private:
    void OnBeginShow() override;
    void OnShowComplete() override;
    void OnBeginHide() override;
    Routine ScrollToWaitingReward(Action call);

    Ref<RecyclingList> scrollRect;
    // What the list lays out in a column, its cells; and the rectangle of it that moves as the list scrolls.
    Ref<Node> content, contentRect;
    Ref<Node> close, particleBGPos;
    // The first opening ever, which shows the whole list before it stops at the reward.
    bool _isPreview = false;
    // The room under the last row, by which the list scrolls it clear of the bottom of the screen.
    float _offset = 0;
};

}  // namespace lk
