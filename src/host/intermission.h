// The desktop's rewarded video: a short juggling act with a countdown. It is accepted once it has been watched through.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "host/host_overlay.h"

namespace lk {

class Intermission : public HostOverlay {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowTimeLeft();

    float mSeconds = 5;
    Ref<Label> mCountdown;
    Ref<Image> mDial;
    Ref<AudioSource> mJingle;
    // Switched on, and off, for the last second.
    std::vector<Ref<Node>> mFinale, mBeforeFinale;

    int mTicksLeft = 0;
};

}  // namespace lk
