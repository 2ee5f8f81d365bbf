// The sound player: effects on a small managed set of sources, one piece of music, and three saved mute switches.
#pragma once

#include <map>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "platform/sound/sound_base_info.h"
#include "platform/sound/sound_fade.h"

namespace lk {

class AudioListener;

// It lives on the host object. While there is none, whatever needs a source does nothing and answers false or
// kNoEffect.
class KDSound2D : public Component {
public:
    static constexpr int kNoEffect = -1;
    static constexpr int kAnyVariant = -1;
    static constexpr int kAllSources = -1;
    static constexpr size_t EFFECT_SOURCE_POOL_SIZE = 2;
    // Seconds for which an entry is left alone after it starts.
    static constexpr float EFFECT_MIN_PLAY_TIME = 0.1f;

    struct PlayingEffectInfo {
        Ref<AudioSource> Source;
        double StartTime = 0;
        // Its source is never destroyed.
        bool IsInPool = false;
        int KeyEffectId = 0;
        bool IsPause = false;
        // The record it was made for; a reuse keeps it, and a faded stop follows its fade-out.
        SoundBaseInfo SoundInfo;
        // A faded stop leaves a fade-in running; the fade-out comes second, so it is what is heard.
        std::optional<SoundFade> FadeIn, FadeOut;
    };

    // Clips. A name is looked for in the language's folder under the prefix, then under the prefix itself.

    static inline std::string audioClipPathPrefix = "Audio/";
    // Asks the engine's store directly, and not clipLoader.
    static inline bool isLoadFromResources = false;
    // Installed by asset delivery. Both answer null for a missing clip; the second is the quiet one.
    using ClipLoader = Asset<AudioClip> (*)(std::string_view path);
    static inline ClipLoader clipLoader = &Resources::Resolve<AudioClip>;
    static inline ClipLoader clipTryLoader = &Resources::Resolve<AudioClip>;

    static Asset<AudioClip> LoadAudioClip(const std::string& name);
    static Asset<AudioClip> TryLoadAudioClip(const std::string& name);
    // Also brings its audio data into memory. That takes no frames, so none of the routines here ever waits.
    static Routine LoadAudioClip(std::string name, Callback<Asset<AudioClip>> onLoaded);

    // Effects. Those that answer an int answer the new effect's id, or kNoEffect.

    static int PlaySoundEffect(const SoundBaseInfo& st, int index = kAnyVariant);
    static int PlaySoundEffect(const SoundBaseInfo& st, bool oneShot, int index);
    static void PlaySoundEffectOneShot(const SoundBaseInfo& st);
    static Routine PlaySoundEffectAsync(SoundBaseInfo st, int index = kAnyVariant);
    // Without a record they play at full volume.
    static int PlayEffect(const std::string& clipName, const std::optional<SoundBaseInfo>& st = {});
    static int PlayEffect(Asset<AudioClip> clip, const std::optional<SoundBaseInfo>& st = {});
    // On the music's source, whose volume and mute flag apply.
    static void PlayEffectOneShot(const std::string& clipName, const std::optional<SoundBaseInfo>& st = {});
    static void PlayEffectOneShot(Asset<AudioClip> clip, const std::optional<SoundBaseInfo>& st = {});

    // A key stands for the last effect that was started under it.
    static void StopSoundEffect(std::string_view key) { StopSoundEffect(LastIdOf(key)); }
    static void StopSoundEffect(int id) { StopEffect(id, true); }
    static void StopEffect(int id, bool immediate) {
        if (sInstance && id >= 0) sInstance->DoStopEffect(id, immediate);
    }
    static void StopAllEffect(bool immediate) {
        if (sInstance) sInstance->DoStopAllEffect(immediate);
    }
    static bool IsPlaySoundEffect(std::string_view key) { return IsPlaying(LastIdOf(key)); }
    static bool IsPlaySoundEffect(int id) { return IsPlaying(id); }
    static bool IsPlaying(int id);
    static void PauseEffect(std::string_view key) { PauseEffect(LastIdOf(key)); }
    static void PauseEffect(int id);
    static void ResumeEffect(std::string_view key) { ResumeEffect(LastIdOf(key)); }
    static void ResumeEffect(int id);
    // Null when there is none. Good until the next effect starts or stops.
    static PlayingEffectInfo* GetAudioInfo(std::string_view key) { return FindEffect(LastIdOf(key)); }
    static PlayingEffectInfo* FindEffect(int id) { return sInstance ? sInstance->QueryEffect(id) : nullptr; }

    // On a source of `go`, which gets another when it has too few.
    static void PlaySoundEffect3D(Ref<Node> go, const SoundBaseInfo& st, float minDis, float maxDis,
                                  int audioSourceIndex = 0);
    static void StopSoundEffect3D(Ref<Node> go, int audioSourceIndex = kAllSources);

    static Ease GetEase(int id);
    static Ease GetFadeInEaseCurve(const SoundBaseInfo& st) { return GetEase(st.FadeInCurveId); }
    static Ease GetFadeOutEaseCurve(const SoundBaseInfo& st) { return GetEase(st.FadeOutCurveId); }
    static SoundBaseInfo CheckOrSetDefault(const std::optional<SoundBaseInfo>& st);

    // Music. Asking by name for what is already playing changes nothing.

    static void PlayBackground(const SoundBaseInfo& st);
    static Routine PlayBackgroundAsync(SoundBaseInfo st);
    static void PlayBackgroundMusic(const std::string& clipName, const SoundBaseInfo& st);
    static void PlayBackgroundMusic(Asset<AudioClip> clip, const SoundBaseInfo& st);
    // Again from its start.
    static void PlayBackgroundMusic();
    static void PauseBackgroundMusic();
    static void ResumeBackgroundMusic();
    static void StopBackgroundMusic();
    // A fade that is under way goes on from the new volume.
    static void SetBackgroundMusicVolume(float volume);
    // Lets the music step back: to `volume`, or else behind a low-pass filter, whose cutoff goes to 800 Hz whatever
    // `frequency` says.
    static void SetBackgroundFade(bool useVolume, float volume = 0, float frequency = 0);
    static void RemoveBackgroundFade();

    // Switches, which work without a player.

    using OnMuteDelegate = Callback<bool>;
    static inline EventOf<OnMuteDelegate> OnMuteCallback;
    static bool Mute();
    static void SetMute(bool mute);
    static bool MuteSoundEffect();
    static void SetMuteSoundEffect(bool mute);
    static bool MuteBackground();
    static void SetMuteBackground(bool mute);

    static void CreateAudioListener() {
        if (sInstance) sInstance->InitAudioListener();
    }
    static void RemoveAudioListener() {
        if (sInstance) sInstance->DeleteAudioListener();
    }

    // What the class-wide forms do on the one player.
    void DoStopEffect(int id, bool immediate);
    void DoStopAllEffect(bool immediate);
    // Null when none is registered under the id.
    PlayingEffectInfo* QueryEffect(int id);
    void InitAudioListener();
    void DeleteAudioListener();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The effect switch allowing, a new entry for the clip on an idle or a new source.
    int PlayNewEffect(Asset<AudioClip> clip, const SoundBaseInfo& st);
    // Gives back the sources of the entries that have ended, beyond the pool.
    void CheckEffectAudioSource();

private:
    static constexpr int kIdBeforeFirst = 1024;

    static int LastIdOf(std::string_view key);
    static std::string RandomVariant(const SoundBaseInfo& st);
    static std::string LocalizedPath(const std::string& clipName);
    static Asset<AudioClip> LoadWith(ClipLoader load, const std::string& clipName);
    static void SwapClip(AudioSource& source, Asset<AudioClip> clip);
    static SoundFade PlayFadingIn(AudioSource& source, Asset<AudioClip> clip, const SoundBaseInfo& st);
    static SoundFade FadeOut(const AudioSource& source, const SoundBaseInfo& st);

    PlayingEffectInfo TakeIdleOrNewEntry(const SoundBaseInfo& st);
    std::vector<int> EffectIds() const;
    void AdvanceEffectFades();
    void AdvanceMusicFades();

    static inline Ref<KDSound2D> sInstance;
    // The two switches that are read from the store once in a run, and then follow their setters.
    static inline bool muteSoundEffect = false, muteSoundEffectGetted = false;
    static inline bool muteBackground = false, muteBackgroundGetted = false;

    Ref<AudioListener> mAudioListener;
    std::map<int, PlayingEffectInfo> mEffects;
    int mLastEffectId = kIdBeforeFirst;

    Ref<AudioSource> mMusic;
    std::optional<SoundFade> mMusicFade, mCutoffFade;
    // Kept after a removal, which brings it back each time. Before the volume form has run there is none, and a
    // removal leaves the volume alone: a volume of 0 in its place would silence the music after a mere muffle.
    std::optional<float> mVolumeBeforeFade;
};

}  // namespace lk
