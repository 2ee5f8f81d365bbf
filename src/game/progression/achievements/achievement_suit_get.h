// Presents the reward of an achievement: its three items fly into a gift, which turns into the medal. It goes by
// itself.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class Label;
struct TaskConfig;

class AchievementSuitGet : public PopupWindowBase {
public:
    // Runs just before it goes.
    Action closecallback;

    // Before showing.
    void ShowItems(int key);
    // Shows the first count of the marks under obj's child "stars".
    static void SetStar(Ref<Node> obj, int count);

    void Describe(Fields& f) override;

private:
    void OnBeginShow() override;
    void OnShowComplete() override;
    Routine Present();

    Ref<Label> itemName;
    // The items' pictures, and the bubbles that hold them and their "stars".
    std::vector<Ref<Node>> gifts, giftPaos;
    Ref<Node> suit;
    Ref<Node> getParticlePos, getnewItemParticlePos;
    const TaskConfig* taskConfig = nullptr;
};

}  // namespace lk
