// Presents the gift of a level that has just been passed, and goes by itself.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class ShowGift : public PopupWindowBase {
public:
    // Set before showing.
    int LevelIndex = 0;
    // The gift is an item to wear, not a decoration; set when it is presented.
    bool IsCloth = false;

    void Describe(Fields& f) override;
    void OnStart() override { Start(Present()); }

private:
    Routine Present();

    // The looks for something to wear, and for a decoration.
    Ref<Node> cloth, deco;
    Ref<Node> icon, particlePos;
};

}  // namespace lk
