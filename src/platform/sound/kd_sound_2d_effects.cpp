// The sound player's effects: which variant plays, on which source, and for how long.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/node.h"
#include "platform/sound/kd_sound_2d.h"

namespace lk {

namespace {

// By sound key.
std::map<std::string, int, std::less<>> sLastEffectIds, sLastVariants;

// Needs a `count` of at least 2, which ChooseVariant sees to: with 1, the range for a step without
// repetition would be empty. "NormalRandom" neither reads nor changes the remembered variant.
int NextVariant(const SoundBaseInfo& st, int count) {
    if (st.PlayMode == "NormalRandom") return Random::Range(0, count);
    const auto [last, isFirst] = sLastVariants.try_emplace(st.Key);
    int& index = last->second;
    // The first play under a key starts anywhere, and what it picks is what the next play steps on
    // from.
    if (isFirst) return index = Random::Range(0, count);
    // A step of 1 to count - 1 can't come back to the same variant: with 3 variants and the last
    // at 1, steps 1 and 2 lead to 2 and 0. In turn, the last at 2 gives (2 + 1) % 3 = 0.
    const int step = st.PlayMode == "NoRepetitionRandom" ? Random::Range(1, count) : 1;
    return index = (index + step) % count;
}

std::string ChooseVariant(const SoundBaseInfo& st, int index) {
    const std::vector<std::string> names = Strings::Split(st.Name, ":");
    const int count = static_cast<int>(names.size());
    if (count == 1) return names[0];
    // An index out of range, kAnyVariant included, leaves the choice to the play mode. A valid one
    // does not touch the remembered variant, so the turn goes on later from where it was.
    return names[index >= 0 && index < count ? index : NextVariant(st, count)];
}

// The name of the clip to play, once the sounds that this one stops are stopped; none when it must not play.
std::optional<std::string> MakeWayFor(const SoundBaseInfo& st, int index) {
    // Chosen before the checks below, so a play that is then refused has still used up its
    // variant.
    std::string name = ChooseVariant(st, index);
    if (name.empty()) {
        Log::Warning("没有指定的音效资源-播放失败:{}", st.Key);
        return std::nullopt;
    }
    // Refusals are settled before anything is stopped, so a sound that may not play leaves the
    // others alone.
    for (const std::string& key : Strings::SplitNonEmpty(st.MutexSoundID, ",")) {
        if (!KDSound2D::IsPlaySoundEffect(key)) continue;
        Log::Info("播放声音失败[被互斥掉了!]: {}", st.Key);
        return std::nullopt;
    }
    // These stops are immediate, without the fade-out of the sounds concerned.
    for (const std::string& key : Strings::SplitNonEmpty(st.MutexAndStopSoundID, ",")) KDSound2D::StopSoundEffect(key);
    return name;
}

Asset<AudioClip> LoadOrWarn(const std::string& clipName) {
    const Asset<AudioClip> clip = KDSound2D::LoadAudioClip(clipName);
    if (!clip) Log::Warning("KDSound2D: not found audio clip {}", clipName);
    return clip;
}

// A sound counts as ended when it is silent, not paused, and was started more than 0.1 seconds
// ago. One started at 5.00 and silent at 5.05 is still left alone; at 5.20 its source may be taken
// or destroyed.
bool IsIdle(const KDSound2D::PlayingEffectInfo& effect) {
    return !effect.Source->IsPlaying() && !effect.IsPause &&
           Time::Real() - effect.StartTime > KDSound2D::EFFECT_MIN_PLAY_TIME;
}

// In the order of the node's components, which is what the 3D forms' source index counts.
std::vector<Ref<AudioSource>> SourcesOf(const Node& node) {
    std::vector<Ref<AudioSource>> sources;
    for (Component* component : node.ComponentsView()) {
        if (auto* source = dynamic_cast<AudioSource*>(component)) sources.emplace_back(source);
    }
    return sources;
}

}  // namespace

int KDSound2D::PlaySoundEffect(const SoundBaseInfo& st, int index) { return PlaySoundEffect(st, false, index); }

void KDSound2D::PlaySoundEffectOneShot(const SoundBaseInfo& st) { PlaySoundEffect(st, true, kAnyVariant); }

int KDSound2D::PlaySoundEffect(const SoundBaseInfo& st, bool oneShot, int index) {
    const std::optional<std::string> name = MakeWayFor(st, index);
    if (!name) return kNoEffect;
    const Asset<AudioClip> clip = LoadAudioClip(*name);
    if (!clip) {
        Log::Warning("未找到  Audio Clip :{} 和 {}{}", LocalizedPath(*name), audioClipPathPrefix, *name);
        return kNoEffect;
    }
    // A one-shot gets no entry and no id, so it answers kNoEffect even when it was heard, and its
    // key can't be used to stop it.
    if (oneShot) {
        PlayEffectOneShot(clip, st);
        return kNoEffect;
    }
    const int id = PlayEffect(clip, st);
    // A play that came to nothing, as when effects are muted, leaves the key standing for the
    // earlier effect.
    if (id != kNoEffect) sLastEffectIds[st.Key] = id;
    return id;
}

// `st` is taken by value because the routine keeps its own copy, while a reference could outlive
// the caller's record.
Routine KDSound2D::PlaySoundEffectAsync(SoundBaseInfo st, int index) {
    const std::optional<std::string> name = MakeWayFor(st, index);
    if (!name) co_return;
    Asset<AudioClip> clip;
    // The callback writes into a local of this routine, which lives on in its frame while the load
    // is awaited.
    co_await LoadAudioClip(*name, {kNoOwner, [&clip](Asset<AudioClip> loaded) { clip = std::move(loaded); }});
    if (!clip) {
        Log::Warning("未找到  Audio Clip :{} 和 {}{}", LocalizedPath(*name), audioClipPathPrefix, *name);
        co_return;
    }
    const int id = PlayEffect(clip, st);
    if (id != kNoEffect) sLastEffectIds[st.Key] = id;
}

int KDSound2D::PlayEffect(const std::string& clipName, const std::optional<SoundBaseInfo>& st) {
    return PlayEffect(LoadOrWarn(clipName), st);
}

int KDSound2D::PlayEffect(Asset<AudioClip> clip, const std::optional<SoundBaseInfo>& st) {
    // A missing clip, no player and the mute switch all end alike, before a source is taken.
    if (!clip || !sInstance || MuteSoundEffect()) return kNoEffect;
    return sInstance->PlayNewEffect(std::move(clip), CheckOrSetDefault(st));
}

void KDSound2D::PlayEffectOneShot(const std::string& clipName, const std::optional<SoundBaseInfo>& st) {
    // Asked before the load, so a muted effect costs no lookup and logs no warning.
    if (sInstance && !MuteSoundEffect()) PlayEffectOneShot(LoadOrWarn(clipName), st);
}

void KDSound2D::PlayEffectOneShot(Asset<AudioClip> clip, const std::optional<SoundBaseInfo>& st) {
    if (sInstance && !MuteSoundEffect()) sInstance->mMusic->PlayOneShot(std::move(clip), CheckOrSetDefault(st).Volume);
}

// Ids count up from 1025, and a reused source comes back under a new one. An id kept from its
// earlier sound then finds nothing and can't stop the new sound.
int KDSound2D::PlayNewEffect(Asset<AudioClip> clip, const SoundBaseInfo& st) {
    PlayingEffectInfo effect = TakeIdleOrNewEntry(st);
    effect.StartTime = Time::Real();
    effect.KeyEffectId = ++mLastEffectId;
    effect.Source->loop = st.IsLoop;
    // The last sound's fades are not this one's: they would go on setting this one's volume, and stop it.
    effect.FadeOut.reset();
    effect.FadeIn = PlayFadingIn(*effect.Source, std::move(clip), st);
    mEffects.emplace(mLastEffectId, std::move(effect));
    return mLastEffectId;
}

// Takes the entry out of the map; PlayNewEffect puts it back under its new id. The map is ordered
// by id, so the idle entry that was started first is reused first.
KDSound2D::PlayingEffectInfo KDSound2D::TakeIdleOrNewEntry(const SoundBaseInfo& st) {
    const auto idle = std::ranges::find_if(mEffects, [](const auto& entry) { return IsIdle(entry.second); });
    if (idle != mEffects.end()) return std::move(mEffects.extract(idle).mapped());
    // The first two entries made are the pool. If three sounds start together, the sizes seen are
    // 0, 1 and 2, and the third source is an extra one for CheckEffectAudioSource to remove.
    return {.Source = node->Add<AudioSource>(), .IsInPool = mEffects.size() < EFFECT_SOURCE_POOL_SIZE, .SoundInfo = st};
}

int KDSound2D::LastIdOf(std::string_view key) {
    const auto found = sLastEffectIds.find(key);
    // An unknown key becomes kNoEffect, an id that no entry has, so callers need no check of their
    // own.
    return found == sLastEffectIds.end() ? kNoEffect : found->second;
}

KDSound2D::PlayingEffectInfo* KDSound2D::QueryEffect(int id) {
    const auto found = mEffects.find(id);
    return found == mEffects.end() ? nullptr : &found->second;
}

// A copy, because stopping an effect may erase its entry while the caller is still walking through
// them.
std::vector<int> KDSound2D::EffectIds() const {
    std::vector<int> ids;
    ids.reserve(mEffects.size());
    for (const auto& [id, effect] : mEffects) ids.push_back(id);
    return ids;
}

bool KDSound2D::IsPlaying(int id) {
    const PlayingEffectInfo* effect = FindEffect(id);
    return effect && effect->Source->IsPlaying();
}

void KDSound2D::PauseEffect(int id) {
    if (PlayingEffectInfo* effect = FindEffect(id)) {
        effect->Source->Pause();
        // Keeps a silent but paused effect from being taken for an ended one. ResumeEffect and
        // DoStopEffect clear it, or the source could never be reused.
        effect->IsPause = true;
    }
}

void KDSound2D::ResumeEffect(int id) {
    if (PlayingEffectInfo* effect = FindEffect(id)) {
        effect->Source->Play();
        effect->IsPause = false;
    }
}

// A faded stop merely sets the fade-out here; AdvanceEffectFades calls again with `immediate` when
// it is done. A pool entry outlives its stop and is still found under its id until it is reused,
// while an extra one goes with its source.
void KDSound2D::DoStopEffect(int id, bool immediate) {
    PlayingEffectInfo* effect = QueryEffect(id);
    if (!effect) return;
    effect->IsPause = false;
    if (!immediate) {
        effect->FadeOut = FadeOut(*effect->Source, effect->SoundInfo);
    } else if (effect->IsInPool) {
        // A fade left in place would go on writing the volume of the stopped source.
        effect->FadeIn.reset();
        effect->FadeOut.reset();
        effect->Source->Stop();
        effect->Source->clip = nullptr;
    } else {
        // Destroyed before the erase, which drops the entry that holds the source.
        effect->Source->DestroyNow();
        mEffects.erase(id);
    }
}

void KDSound2D::DoStopAllEffect(bool immediate) {
    for (const int id : EffectIds()) DoStopEffect(id, immediate);
}

void KDSound2D::AdvanceEffectFades() {
    for (const int id : EffectIds()) {
        PlayingEffectInfo& effect = mEffects.at(id);
        SoundFade::Drive(effect.FadeIn, effect.Source->volume);
        // The stop may erase the entry, so `effect` must not be used after it.
        if (SoundFade::Drive(effect.FadeOut, effect.Source->volume)) DoStopEffect(id, true);
    }
}

void KDSound2D::CheckEffectAudioSource() {
    // Pool entries are never erased, so with two entries or fewer there is no extra one to look
    // for.
    if (mEffects.size() <= EFFECT_SOURCE_POOL_SIZE) return;
    for (const int id : EffectIds()) {
        if (!mEffects.at(id).IsInPool && IsIdle(mEffects.at(id))) StopEffect(id, true);
    }
}

// These sources are not registered in `mEffects`: they have no id, the sweep does not touch them,
// and the record's fade times are not used. `go` must not be null once there is a player.
void KDSound2D::PlaySoundEffect3D(Ref<Node> go, const SoundBaseInfo& st, float minDis, float maxDis,
                                  int audioSourceIndex) {
    if (!sInstance) return;
    const auto sources = SourcesOf(*go);
    AudioSource& source =
        *(audioSourceIndex < std::ssize(sources) ? sources.at(audioSourceIndex) : go->Add<AudioSource>());
    SwapClip(source, LoadAudioClip(RandomVariant(st)));
    source.loop = st.IsLoop;
    source.volume = st.Volume;
    source.positional = true;
    source.minDistance = minDis;
    source.maxDistance = maxDis;
    source.PlayDelayed(st.Delay);
}

void KDSound2D::StopSoundEffect3D(Ref<Node> go, int audioSourceIndex) {
    if (!sInstance) return;
    const auto sources = SourcesOf(*go);
    for (int i = 0; i < std::ssize(sources); ++i) {
        // An index beyond the last source stops nothing.
        if (audioSourceIndex == kAllSources || audioSourceIndex == i) sources[i]->Stop();
    }
}

}  // namespace lk
