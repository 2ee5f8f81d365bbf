// Plays a video file on its node's image. Decoding happens in the background, so a heavy file drops pictures and never
// frames of the game.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace lk {

class AudioSource;
struct Pixels;

// Its sound ignores the listener's volume. It stops for good when it is switched off.
class VideoPlayer : public Component {
public:
    // With the decoder's code, which is never 0. Nothing more is played.
    Event<int> OnError;

    // Plays as soon as it can.
    void Open(std::string file);
    // 0 until it is known.
    float DurationMs() const { return mDurationMs; }
    void SetMuted(bool muted);

    void OnCreate() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Play(std::string file);
    void Show(const Pixels& picture);

    Ref<AudioSource> mSound;
    float mDurationMs = 0;
};

}  // namespace lk
