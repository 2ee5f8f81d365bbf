// Plays clips. Whether it is playing follows the ticks, so logic is the same with and without a sound device.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace lk {

class Voice;

// It falls silent when it is disabled or destroyed. Its fields can be changed while it plays, except `clip`, which
// counts from the next Play.
class AudioSource : public Component {
public:
    Asset<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    bool ignoreListenerVolume = false;
    // A positional source fades in a straight line from full at minDistance from the listener to nothing at
    // maxDistance.
    bool positional = false;
    float minDistance = 1, maxDistance = 500;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    // From the start, or from where it was paused.
    void Play();
    // From the start. It counts as playing while it waits.
    void PlayDelayed(float seconds);
    // Over whatever else it plays, at the source's volume times `volumeScale`.
    void PlayOneShot(Asset<AudioClip> shot, float volumeScale = 1);
    // These include the one-shots.
    void Stop();
    void Pause() { mPaused = !mPlaybacks.empty(); }
    void UnPause() { mPaused = false; }
    bool IsPlaying() const { return !mPaused && !mPlaybacks.empty(); }

    // For the frame loop: moves every source on by one tick.
    static void AdvanceAll();

private:
    struct Playback {
        Asset<AudioClip> clip;
        bool oneShot = false;
        float volumeScale = 1;
        // Seconds until it starts, and seconds of the clip that have passed.
        float delay = 0;
        double position = 0;
        // None without a device.
        std::shared_ptr<Voice> voice;
    };

    void Begin(Playback playback);
    // Takes the clip out of a playback that has ended.
    void Advance(Playback& playback) const;
    void Sound(const Playback& playback) const;
    // From 1 beside the listener to 0 out of earshot.
    float Nearness() const;

    std::vector<Playback> mPlaybacks;
    bool mPaused = false;
};

}  // namespace lk
