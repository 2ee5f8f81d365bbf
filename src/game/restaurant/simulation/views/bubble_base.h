// A speech bubble that pops in and shrinks away.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/restaurant/simulation/kinds.h"

namespace lk {

class BubbleBase : public Component {
public:
    void Describe(Fields& f) override;

    // Either replaces a show or hide that is still running, whose callback is then never called.
    virtual void ShowBubble(BubbleContentType content, float delay = 0, Action onShown = {});
    virtual void HideBubble(float delay = 0, Action onHidden = {});

protected:
    // At rest.
    float InitScale = 0.5f;
    BubbleContentType _mBubbleContentType = BubbleContentType::Wait;

private:
    Tween Restart(float delay);
};

}  // namespace lk
