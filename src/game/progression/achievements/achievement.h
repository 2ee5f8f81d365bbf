// The list of achievements, in which their rewards are received.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class RecyclingList;

class Achievement : public PopupWindowBase {
public:
    // Gives the reward of a complete achievement, and presents it.
    void Receive(int key);

    void Describe(Fields& f) override;

private:
    // How far down the list the first waiting reward is, from 0 to 1.
    static std::optional<float> ComputeNormalizedPosition();

    void OnBeginShow() override;
    void OnShowComplete() override;
    void OnBeginHide() override;
    Routine PreviewScroll(bool isFirstOpening);
    // The sparkles on the receive buttons.
    void SetItemsPar(bool shown);

    Ref<RecyclingList> scrollRect;
    Ref<Node> close, particleBGPos;
};

}  // namespace lk
