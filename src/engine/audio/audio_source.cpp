/*
 * Keeps playback time by the ticks and drives the voices from it. Starting a clip adds a playback
 * and enters its source in one shared busy list. AdvanceAll walks that list, moves each playback
 * on and passes the current settings to its voice, if it has one. A playback whose clip has become
 * null is over.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/voice.h"
#include "engine/scene/fields.h"
#include "engine/time/time.h"

namespace lk {

LK_COMPONENT(AudioSource);

namespace {

// The lowest pitch used, so that a clip at pitch 0 or below still moves on and reaches its end.
constexpr float kMinPitch = 0.01f;

// The sources that have something to play.
std::vector<Ref<AudioSource>> sBusy;

}  // namespace

void AudioSource::Describe(Fields& f) {
    f("clip", clip);
    f("volume", volume);
    f("pitch", pitch);
    f("loop", loop);
    f("mute", mute);
    f("playOnAwake", playOnAwake);
    f("ignoreListenerVolume", ignoreListenerVolume);
    f("positional", positional);
    f("minDistance", minDistance);
    f("maxDistance", maxDistance);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (mPaused) {
        UnPause();
    } else {
        PlayDelayed(0);
    }
}

void AudioSource::PlayDelayed(float seconds) {
    // Only the main clip is replaced; one-shots play on.
    std::erase_if(mPlaybacks, [](const Playback& playback) { return !playback.oneShot; });
    Begin({.clip = clip, .delay = seconds});
}

void AudioSource::PlayOneShot(Asset<AudioClip> shot, float volumeScale) {
    Begin({.clip = std::move(shot), .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
    mPlaybacks.clear();
    mPaused = false;
}

void AudioSource::Begin(Playback playback) {
    if (!playback.clip || !IsActiveAndEnabled()) return;
    // A new main clip lifts the pause for the whole source, while a one-shot started during a
    // pause waits with the rest.
    if (!playback.oneShot) mPaused = false;
    if (AudioDevice::IsOpen()) playback.voice = std::make_shared<Voice>(playback.clip->OpenReader());
    mPlaybacks.push_back(std::move(playback));
    // Listed once however many playbacks it has, or AdvanceAll would move it on twice in a tick.
    if (std::ranges::find(sBusy, Ref(this)) == sBusy.end()) sBusy.emplace_back(this);
}

void AudioSource::AdvanceAll() {
    std::erase_if(sBusy, [](Ref<AudioSource> source) { return !source || source->mPlaybacks.empty(); });
    for (const Ref<AudioSource> source : sBusy) {
        for (Playback& playback : source->mPlaybacks) source->Advance(playback);
        // Erased after the loop, since erasing inside Advance would upset the walk over the same
        // vector.
        std::erase_if(source->mPlaybacks, [](const Playback& playback) { return !playback.clip; });
    }
}

void AudioSource::Advance(Playback& playback) const {
    const float elapsed = mPaused ? 0 : Time::kDelta;
    // The tick that uses up the delay is still silent; the clip starts on the next one.
    if (playback.delay > 0) {
        playback.delay -= elapsed;
        return;
    }
    if (playback.voice) Sound(playback);
    playback.position += elapsed * std::max(pitch, kMinPitch);
    if (playback.position < playback.clip->Length()) return;

    if (loop && !playback.oneShot) {
        // The overshoot is kept so that loops do not drift: 2.03 s into a 2 s clip becomes 0.03.
        playback.position -= playback.clip->Length();
        return;
    }
    playback.clip = nullptr;
    if (playback.voice) AudioDevice::LetRingOut(std::move(playback.voice));
}

void AudioSource::Sound(const Playback& playback) const {
    const float listener = ignoreListenerVolume ? 1 : AudioListener::volume;
    const Ref<AudioLowPassFilter> filter = node->Get<AudioLowPassFilter>();
    // Volume and scale are clamped as one product: 0.5 at scale 3 counts as 1.
    playback.voice->Update({
        .gain = mute ? 0 : Clamp01(volume * playback.volumeScale) * Clamp01(listener) * Nearness(),
        .pitch = std::max(pitch, kMinPitch),
        .treble = filter && node->Get<AudioSource>().Get() == this ? filter->Treble() : 1,
        .loop = loop && !playback.oneShot,
        .paused = mPaused,
    });
}

float AudioSource::Nearness() const {
    if (!positional) return 1;
    const float distance = glm::distance(node->Position(), AudioListener::Position());
    if (distance <= minDistance) return 1;
    // Here maxDistance is above minDistance, so the divisor is positive. With 1 and 500, a
    // distance of 250.5 gives 0.5.
    return distance >= maxDistance ? 0 : (maxDistance - distance) / (maxDistance - minDistance);
}

}  // namespace lk
