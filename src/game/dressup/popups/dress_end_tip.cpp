/*
 * Writes the star count and the rate into the popup's two labels.
 */
#include "game/dressup/popups/dress_end_tip.h"

#include <fmt/core.h>

#include "engine/ui/label.h"

namespace lk {

LK_COMPONENT(DressEndTip);

void DressEndTip::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("starText", starText);
    f("rateText", rateText);
}

void DressEndTip::ShowStarNum(int starsNum, float rate) {
    starText->SetText(std::to_string(starsNum));
    // Trailing zeros are dropped: 0.1 gives "10%", 0.125 gives "12.5%".
    rateText->SetText(fmt::format("{:g}%", rate * 100));
}

}  // namespace lk
