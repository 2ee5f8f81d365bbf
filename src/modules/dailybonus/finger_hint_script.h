// A finger that points at what to press next, for a moment every few seconds.
#pragma once

#include "engine/ui/graphic.h"

namespace lk::QORVEL::MODULE::DailyBonus {

class FingerHintScript : public Component {
public:
    static constexpr float SHOWTIME = 1.666f, HIDETIME = 3;

    // `offset` is in world units. From the next showing on, it shows only while `checker` agrees, and tells `onHint`.
    void SetFingerClickTarget(Ref<Node> target, Vec3 offset = {}, Callback<bool> onHint = {},
                              std::function<bool()> checker = {});
    void HideFinger();
    // Never ends.
    Routine ShowFingerHint(Ref<Node> target);

    void Describe(Fields& f) override { f("graphic", graphic); }
    void OnStart() override { Start(ShowFingerHint({})); }

private:
    Ref<Graphic> graphic;
    bool isShowFinger = false;
    Callback<bool> onFingerHint;
    std::function<bool()> checkShouldShow;
};

}  // namespace lk::QORVEL::MODULE::DailyBonus
