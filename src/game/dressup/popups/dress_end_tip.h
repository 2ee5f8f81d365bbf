// The result of a finished outfit: its stars, and what it adds to every bill. It stays until the page is left.
#pragma once

#include "game/frame/popups/popup_window_base.h"

namespace lk {

class Label;

class DressEndTip : public PopupWindowBase {
public:
    // Call it right after showing. A rate of 0.1 is ten per cent.
    void ShowStarNum(int starsNum, float rate);

    void Describe(Fields& f) override;

private:
    Ref<Label> starText, rateText;
};

}  // namespace lk
