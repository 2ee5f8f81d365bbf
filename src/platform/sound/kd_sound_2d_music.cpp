// The sound player's music.
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "platform/sound/kd_sound_2d.h"

namespace lk {

namespace {

constexpr float kMuffledHertz = 800;
constexpr float kMuffleSeconds = 0.4f;

// The record is kept for its fade-out, which StopBackgroundMusic needs long after the start.
struct CurrentMusic {
    std::string clipName;
    SoundBaseInfo info;
};
// Forgotten as soon as it is told to stop, although it still fades out.
std::optional<CurrentMusic> sCurrent;

// Compares the name alone, so the same clip with another record, say another volume, also counts
// as playing.
bool IsPlayingAlready(const std::string& clipName) { return sCurrent && sCurrent->clipName == clipName; }

// Once the clip has been looked up, found or not.
void StartLookedUp(const std::string& clipName, Asset<AudioClip> clip, const SoundBaseInfo& st) {
    Log::Info("PlayBackgroundMusic {}{}", KDSound2D::audioClipPathPrefix, clipName);
    // A missing clip leaves the music that is playing, and what is remembered of it, as they were.
    if (!clip) return Log::Info("KDSound2D: not found audio clip {}", clipName);
    sCurrent = {clipName, st};
    KDSound2D::PlayBackgroundMusic(std::move(clip), st);
}

}  // namespace

void KDSound2D::PlayBackground(const SoundBaseInfo& st) { PlayBackgroundMusic(RandomVariant(st), st); }

// The check comes before the load, so asking for the current music loads nothing.
Routine KDSound2D::PlayBackgroundAsync(SoundBaseInfo st) {
    const std::string clipName = RandomVariant(st);
    if (IsPlayingAlready(clipName)) co_return;
    Asset<AudioClip> clip;
    co_await LoadAudioClip(clipName, {kNoOwner, [&clip](Asset<AudioClip> loaded) { clip = std::move(loaded); }});
    StartLookedUp(clipName, std::move(clip), st);
}

void KDSound2D::PlayBackgroundMusic(const std::string& clipName, const SoundBaseInfo& st) {
    if (IsPlayingAlready(clipName)) return;
    StartLookedUp(clipName, LoadAudioClip(clipName), st);
}

void KDSound2D::PlayBackgroundMusic(Asset<AudioClip> clip, const SoundBaseInfo& st) {
    if (!sInstance) return;
    // In place of the last music's fade: a fade-out left running would stop this music when it ends.
    sInstance->mMusicFade = PlayFadingIn(*sInstance->mMusic, std::move(clip), st);
    // Read for every new piece, so the source agrees with the switch from the start.
    sInstance->mMusic->mute = MuteBackground();
}

void KDSound2D::PlayBackgroundMusic() {
    if (sInstance) sInstance->mMusic->PlayDelayed(0);
}

void KDSound2D::PauseBackgroundMusic() {
    if (sInstance) sInstance->mMusic->Pause();
}

void KDSound2D::ResumeBackgroundMusic() {
    if (sInstance) sInstance->mMusic->UnPause();
}

void KDSound2D::StopBackgroundMusic() {
    // Taking the record out makes a second stop do nothing, rather than begin the fade-out again,
    // and lets the same name be started anew while it still fades.
    if (sInstance && sCurrent) sInstance->mMusicFade = FadeOut(*sInstance->mMusic, std::exchange(sCurrent, {})->info);
}

void KDSound2D::SetBackgroundMusicVolume(float volume) {
    if (sInstance) sInstance->mMusic->volume = volume;
}

void KDSound2D::SetBackgroundFade(bool useVolume, float volume, float /*frequency*/) {
    if (!sInstance) return Log::Warning("SetBackgroundFade instance is null");
    if (useVolume) {
        sInstance->mVolumeBeforeFade = sInstance->mMusic->volume;
        SetBackgroundMusicVolume(volume);
    } else {
        // The fade begins at the filter's present cutoff, so a repeated call goes on from where
        // the sound is. From 5000 Hz, OutQuad has covered three quarters of the way after 0.2 of
        // the 0.4 seconds, which is 1850 Hz.
        const float cutoff = sInstance->node->GetOrAdd<AudioLowPassFilter>()->cutoffFrequency;
        sInstance->mCutoffFade = {cutoff, kMuffledHertz, kMuffleSeconds, Ease::OutQuad};
    }
}

void KDSound2D::RemoveBackgroundFade() {
    if (!sInstance) return Log::Warning("RemoveBackgroundFade instance is null");
    if (const auto saved = sInstance->mVolumeBeforeFade) SetBackgroundMusicVolume(*saved);
    // Has to go together with the filter, because AdvanceMusicFades uses the filter without a
    // check for as long as this fade is set.
    sInstance->mCutoffFade.reset();
    if (const auto filter = sInstance->node->Get<AudioLowPassFilter>()) filter->DestroyNow();
}

void KDSound2D::AdvanceMusicFades() {
    // True just for a fade-out that has ended; the end of a fade-in leaves the music playing.
    if (SoundFade::Drive(mMusicFade, mMusic->volume)) mMusic->Stop();
    if (mCutoffFade) SoundFade::Drive(mCutoffFade, node->Get<AudioLowPassFilter>()->cutoffFrequency);
}

}  // namespace lk
