// The note at the top of every page while the disk refuses to save, and a word of relief once it takes saves again.
// Play goes on meanwhile: what changes waits in memory, and is saved as soon as there is room.
#pragma once

#include "engine/scene/component.h"

namespace lk {

class SaveTroubleNote : public Component {
public:
    void Describe(Fields& f) override;
    void OnStart() override;

private:
    void Look();

    Ref<Node> trouble, mended;
    bool mWasFailing = false;
    RoutineHandle mHideMended;
};

}  // namespace lk
