// The cheat popup: a column of buttons, each of which changes the game's state at once, and most of them the save.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class CheatSystem : public PopupWindowBase {
public:
    void AddCheat(const std::string& name, Action action);
    static void GoToMainScene();

    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    void MakeWayForMakeover();

    // The hidden row that the others are copies of.
    Ref<Node> baseItem;
    Ref<Node> scrollContent;
};

}  // namespace lk
