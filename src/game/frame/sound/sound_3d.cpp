/*
 * Plays sounds on a node's own audio sources. A key leads to a table row, the row to one of its
 * clip names, and the name to a clip in the player's language or the common one; the overload that
 * takes a clip then sets up a source and starts it. Stopping, fading and pitch find their sources
 * by the same index that playing uses.
 */
#include "game/frame/sound/sound_3d.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/settings/setting_asset.h"
#include "game/frame/config/app_tables.h"
#include "game/frame/util/tween_effects.h"
#include "platform/sound/kd_sound_2d.h"

namespace lk::Common {

namespace {

const SoundTemplate* RowOf(std::string_view key) {
    const SoundTemplate* row = SoundTemplateByte::Tem(key);
    if (!row) Log::Info("not found SoundEffect key:{}", key);
    return row;
}

// The node's source at that index, if it has one; all of them for a negative index.
std::vector<Ref<AudioSource>> SourcesAt(Ref<Node> node, int index) {
    std::vector<Ref<AudioSource>> chosen;
    if (!node) return chosen;
    int at = 0;
    for (Component* component : node->ComponentsView()) {
        // The counter moves only on audio sources, so other components do not shift the index: on
        // a node with a source, a collider and a source, index 1 is the second source. A negative
        // index never reaches the counter and takes them all.
        auto* source = dynamic_cast<AudioSource*>(component);
        if (source && (index < 0 || index == at++)) chosen.push_back(source);
    }
    return chosen;
}

}  // namespace

Asset<AudioClip> LoadAudioClip(const std::string& name) {
    // Worked out once and then kept, so a language set later has no effect here until this string
    // is emptied.
    if (s_localization_audio_path.empty()) {
        s_localization_audio_path = fmt::format("{}{}/", KDSound2D::audioClipPathPrefix, EnumName(Settings().Language));
    }
    const KDSound2D::ClipLoader load =
        KDSound2D::isLoadFromResources ? &Resources::Load<AudioClip> : KDSound2D::clipLoader;
    // With English, a clip named "hit" is tried as "Audio/English/hit" and then as "Audio/hit", so
    // only clips that differ by language need a copy in its folder.
    const Asset<AudioClip> localized = load(s_localization_audio_path + name);
    return localized ? localized : load(KDSound2D::audioClipPathPrefix + name);
}

Ref<AudioSource> PlaySoundEffect3D(Ref<Node> node, std::string_view key, int audioSourceIndex) {
    const SoundTemplate* row = RowOf(key);
    if (!row) return {};
    const Sound3D how{
        .isLoop = row->IsLoop, .volume = row->Volume, .delay = row->Delay, .audioSourceIndex = audioSourceIndex};
    return PlaySoundEffect3D(node, key, how);
}

Ref<AudioSource> PlaySoundEffect3D(Ref<Node> node, std::string_view key, const Sound3D& how) {
    const SoundTemplate* row = RowOf(key);
    if (!row) return {};
    // The row's name can list variants, as in "a:b:c"; each play picks one of them at random.
    const std::vector<std::string> names = Strings::Split(row->Name, ":");
    return PlaySoundEffect3D(node, LoadAudioClip(Random::Pick(names)), how);
}

Ref<AudioSource> PlaySoundEffect3DByIndex(Ref<Node> node, std::string_view key, const Sound3D& how, int soundIndex) {
    const SoundTemplate* row = RowOf(key);
    if (!row) return {};
    const std::vector<std::string> names = Strings::Split(row->Name, ":");
    // With three names, 0 to 2 are taken as they are, while 3 or -1 falls back to the first.
    const bool exists = soundIndex >= 0 && soundIndex < std::ssize(names);
    return PlaySoundEffect3D(node, LoadAudioClip(names[exists ? soundIndex : 0]), how);
}

Ref<AudioSource> PlaySoundEffect3D(Ref<Node> node, Asset<AudioClip> clip, const Sound3D& how) {
    if (!node) return {};
    const auto existing = SourcesAt(node, how.audioSourceIndex);
    // A negative index reuses the node's first source, and an index past the last one adds a
    // source.
    const Ref<AudioSource> source = existing.empty() ? node->Add<AudioSource>() : existing.front();
    // The source may have played another sound before, so every setting of Sound3D is written
    // again; the pitch is not one of them and stays as it was.
    source->clip = std::move(clip);
    source->loop = how.isLoop;
    source->volume = how.volume;
    source->positional = true;
    source->minDistance = how.minDis;
    source->maxDistance = how.maxDis;
    source->PlayDelayed(how.delay);
    return source;
}

bool IsPlayingSoundEffect3D(Ref<Node> node, int audioSourceIndex) {
    const auto sources = SourcesAt(node, audioSourceIndex);
    // A negative index always answers false here, unlike in the calls below, where it means all
    // sources.
    return audioSourceIndex >= 0 && !sources.empty() && sources.front()->IsPlaying();
}

void StopSoundEffect3D(Ref<Node> node, int audioSourceIndex) {
    for (const Ref<AudioSource> source : SourcesAt(node, audioSourceIndex)) source->Stop();
}

void FadeOutEffect3D(Ref<Node> node, float duration, int audioSourceIndex) {
    for (const Ref<AudioSource> source : SourcesAt(node, audioSourceIndex)) FadeOut(source, duration);
}

void SetSoundEffectPitch3D(Ref<Node> node, int audioSourceIndex, float pitch) {
    for (const Ref<AudioSource> source : SourcesAt(node, audioSourceIndex)) source->pitch = pitch;
}

void FadeAction(Ref<AudioSource> source, float duration, float startValue, float toValue) {
    if (!source) return;
    // The volume jumps to the start value at once, before the tween's first step, so a fade in
    // does not begin with a moment at the old volume.
    source->volume = startValue;
    const auto setVolume = [source](float volume) { source->volume = volume; };
    GameUtil::CreateSequence("Fade_" + (source->clip ? source->clip->Name() : ""))
        .Append(Tweens::Float(source, startValue, toValue, duration, setVolume).SetEase(Ease::Linear));
}

void FadeOut(Ref<AudioSource> source, float duration, float toValue) {
    // Starts from the present volume, so a source already at 0.4 fades from there. The fade
    // changes the volume only: at 0 the source is silent but has not been stopped.
    if (source) FadeAction(source, duration, source->volume, toValue);
}

}  // namespace lk::Common
