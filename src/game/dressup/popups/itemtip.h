// Tells how to get an item that cannot be unlocked on the spot.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class Label;

class itemtip : public PopupWindowBase {
public:
    // Call it right after showing.
    void SetIcon(const std::string& key);

    void Describe(Fields& f) override;

private:
    Ref<Node> iconImg;
    // "XXXX" in its text stands for the way.
    Ref<Label> getPath;
};

}  // namespace lk
