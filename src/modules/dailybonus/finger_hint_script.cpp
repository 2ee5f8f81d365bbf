/*
 * Blinks a finger beside a target, in a loop that runs from OnStart on. SetFingerClickTarget only
 * changes what the loop reads on its next turn, while HideFinger also switches the graphic off at
 * once.
 */
#include "modules/dailybonus/finger_hint_script.h"

namespace lk::QORVEL::MODULE::DailyBonus {

LK_COMPONENT(FingerHintScript);

void FingerHintScript::SetFingerClickTarget(Ref<Node> target, Vec3 offset, Callback<bool> onHint,
                                            std::function<bool()> checker) {
    isShowFinger = true;
    node->SetPosition(target->Position() + offset);
    onFingerHint = std::move(onHint);
    checkShouldShow = std::move(checker);
}

void FingerHintScript::HideFinger() {
    isShowFinger = false;
    graphic->SetEnabled(false);
}

Routine FingerHintScript::ShowFingerHint(Ref<Node> target) {
    if (target) SetFingerClickTarget(target);
    while (true) {
        // Decided once per turn of 1.666 + 3 = 4.666 seconds, so a new target may wait that long,
        // and a checker that changes its mind does not cut a showing short.
        const bool visible = isShowFinger && (!checkShouldShow || checkShouldShow());
        graphic->SetEnabled(visible);
        onFingerHint(visible);
        co_await Seconds(SHOWTIME);
        graphic->SetEnabled(false);
        co_await Seconds(HIDETIME);
    }
}

}  // namespace lk::QORVEL::MODULE::DailyBonus
