// The script of the first scene: it counts the run, makes the host object and the launch object, and sets up the log
// and the hidden commands.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace lk {

class VessaGameLaunch : public Component {
public:
    static constexpr int kConsoleServerPort = 55055;

    // The hidden command that starts and stops the developers' console server, which lives in a higher layer.
    static inline Event<bool> OnConsoleServerSwitched;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnStart() override;

private:
    // The age-rating badge of the Chinese stores.
    Ref<Node> age8;
};

}  // namespace lk
