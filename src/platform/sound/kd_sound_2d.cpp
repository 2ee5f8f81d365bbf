// The sound player's life, its clips and its switches.
#include "platform/sound/kd_sound_2d.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/storage/prefs.h"
#include "foundation/settings/setting_asset.h"

namespace lk {

LK_COMPONENT(KDSound2D);

namespace {

constexpr std::string_view kMuteKey = "isSound2DMute";
constexpr std::string_view kMuteEffectsKey = "isSound2DMuteSoundEffect";
constexpr std::string_view kMuteMusicKey = "isSound2DMuteBackground";
constexpr float kSweepSeconds = 1;

// Only a stored 1 means on; whatever else the store answers counts as off.
bool IsOn(std::string_view key) { return Prefs::GetInt(key) == 1; }

// `on` is stored as 1 or 0, the form IsOn reads back, and it is saved at once.
void Switch(std::string_view key, bool on) {
    Prefs::SetInt(key, on);
    Prefs::Save();
}

}  // namespace

void KDSound2D::OnCreate() {
    // A second player switches itself off before it makes a listener or a music source, so the
    // first one stays in charge.
    if (sInstance) return SetEnabled(false);
    sInstance = this;
    node->KeepAcrossScenes();
    CreateAudioListener();
    // The overall mute works through the listener's volume, apart from the music source's own mute
    // flag set below.
    AudioListener::volume = Mute() ? 0 : 1;
    mMusic = node->Add<AudioSource>();
    mMusic->loop = true;
    mMusic->mute = MuteBackground();
}

// The run ends with its player, and the next one reads the store afresh.
void KDSound2D::OnDestroy() {
    // A surplus player that OnCreate switched off also comes through here, and must not make the
    // running one read its switches again.
    if (sInstance != this) return;
    muteSoundEffectGetted = muteBackgroundGetted = false;
}

void KDSound2D::OnStart() { Every(kSweepSeconds, kSweepSeconds, {this, &KDSound2D::CheckEffectAudioSource}); }

void KDSound2D::OnUpdate() {
    AdvanceEffectFades();
    AdvanceMusicFades();
}

void KDSound2D::InitAudioListener() {
    // Repeated calls keep the listener that is already there.
    if (!mAudioListener) mAudioListener = node->Add<AudioListener>();
}

void KDSound2D::DeleteAudioListener() {
    if (mAudioListener) mAudioListener->DestroyNow();
}

std::string KDSound2D::LocalizedPath(const std::string& clipName) {
    // Built at the first lookup and then kept, so the language and the prefix have to be settled
    // before any clip is loaded.
    static const std::string folder = fmt::format("{}{}/", audioClipPathPrefix, EnumName(Settings().Language));
    return folder + clipName;
}

// With the prefix "Audio/" and a language named X, "popup" is tried as "Audio/X/popup" and, if
// that is null, as "Audio/popup".
Asset<AudioClip> KDSound2D::LoadWith(ClipLoader load, const std::string& clipName) {
    const Asset<AudioClip> localized = load(LocalizedPath(clipName));
    return localized ? localized : load(audioClipPathPrefix + clipName);
}

Asset<AudioClip> KDSound2D::LoadAudioClip(const std::string& name) {
    return LoadWith(isLoadFromResources ? &Resources::Load<AudioClip> : clipLoader, name);
}

Asset<AudioClip> KDSound2D::TryLoadAudioClip(const std::string& name) { return LoadWith(clipTryLoader, name); }

Routine KDSound2D::LoadAudioClip(std::string name, Callback<Asset<AudioClip>> onLoaded) {
    const Asset<AudioClip> clip = LoadAudioClip(name);
    // SwapClip unloads the data of a clip it replaces, so a clip that was used before may need its
    // data again. A null clip goes to `onLoaded` as it is.
    if (clip && !clip->IsDataLoaded()) {
        Log::Info("Try Loading Data: Unloaded  name: {}", clip->Name());
        clip->LoadAudioData();
    }
    onLoaded(clip);
    co_return;
}

// Takes no notice of PlayMode and remembers nothing, unlike the choice made for effects.
std::string KDSound2D::RandomVariant(const SoundBaseInfo& st) {
    const std::vector<std::string> names = Strings::Split(st.Name, ":");
    return Random::Pick(names);
}

void KDSound2D::SwapClip(AudioSource& source, Asset<AudioClip> clip) {
    if (source.clip) source.clip->UnloadAudioData();
    source.clip = std::move(clip);
}

SoundFade KDSound2D::PlayFadingIn(AudioSource& source, Asset<AudioClip> clip, const SoundBaseInfo& st) {
    const SoundFade fade{
        .to = st.Volume, .seconds = st.FadeInTime, .ease = GetFadeInEaseCurve(st), .elapsed = -st.Delay};
    SwapClip(source, std::move(clip));
    // Set before playing, or the source would begin at the volume its last sound left.
    source.volume = fade.Value();
    source.PlayDelayed(st.Delay);
    return fade;
}

// Starts from the volume of the moment, so a stop in the middle of a fade-in does not jump.
SoundFade KDSound2D::FadeOut(const AudioSource& source, const SoundBaseInfo& st) {
    return {.from = source.volume, .seconds = st.FadeOutTime, .ease = GetFadeOutEaseCurve(st), .thenStop = true};
}

Ease KDSound2D::GetEase(int id) {
    switch (id) {
        case 2: return Ease::OutCubic;
        case 3: return Ease::InCubic;
        case 4: return Ease::OutQuint;
        case 5: return Ease::InQuint;
        case 6: return Ease::InOutQuad;
        case 7: return Ease::InOutQuart;
        // Ids without a curve of their own, 0 and 1 among them, are linear.
        default: return Ease::Linear;
    }
}

SoundBaseInfo KDSound2D::CheckOrSetDefault(const std::optional<SoundBaseInfo>& st) {
    // A record's own default volume is 0, which would be silent, hence the 1.
    return st.value_or(SoundBaseInfo{.Volume = 1});
}

bool KDSound2D::Mute() { return IsOn(kMuteKey); }

bool KDSound2D::MuteSoundEffect() {
    if (!std::exchange(muteSoundEffectGetted, true)) muteSoundEffect = IsOn(kMuteEffectsKey);
    return muteSoundEffect;
}

bool KDSound2D::MuteBackground() {
    if (!std::exchange(muteBackgroundGetted, true)) muteBackground = IsOn(kMuteMusicKey);
    return muteBackground;
}

void KDSound2D::SetMute(bool mute) {
    Switch(kMuteKey, mute);
    AudioListener::volume = mute ? 0 : 1;
    // Raised last, so a handler that asks Mute() gets the new value. It is raised even when
    // nothing has changed.
    OnMuteCallback.Raise(mute);
}

void KDSound2D::SetMuteSoundEffect(bool mute) {
    muteSoundEffect = mute;
    muteSoundEffectGetted = true;
    Switch(kMuteEffectsKey, mute);
}

void KDSound2D::SetMuteBackground(bool mute) {
    muteBackground = mute;
    muteBackgroundGetted = true;
    Switch(kMuteMusicKey, mute);
    // Reaches music that is already playing. Without a player the saved switch waits for OnCreate.
    if (sInstance) sInstance->mMusic->mute = mute;
}

}  // namespace lk
