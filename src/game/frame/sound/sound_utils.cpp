/*
 * Plays sounds and music by key: the table row becomes a SoundBaseInfo, the clip is loaded through
 * the gathered map, and KDSound2D plays it once the load is done. Initialize has to run first,
 * since it fills that map and a key not found there is refused. Voices take a path of their own
 * that lets one play at a time and remembers their keys for StopAllVO.
 */
#include "game/frame/sound/sound_utils.h"

#include <set>

#include "assets/resources_manager.h"
#include "engine/core/log.h"
#include "game/frame/config/app_tables.h"
#include "game/frame/sound/sound_gather_info_config.h"
#include "platform/sound/kd_sound_2d.h"

namespace lk::SoundUtils {

namespace {

using ClipPromise = Promise<Asset<AudioClip>>;

constexpr std::string_view kVoiceCategory = "VO";
constexpr float kMusicFadeSeconds = 1;

bool sIsInitialized = false;
// A copy of the asset's map; loaded clips are kept in this copy, so a key's later plays need no
// load.
std::map<std::string, SoundGatherInfo> sGatherDic;
std::string s_playingVoice;
// The voices asked for since the last StopAllVO.
std::set<std::string> VOList;

ClipPromise Refuse(const std::string& why) {
    Log::Error("[SoundUtil]{}", why);
    // A rejected promise skips the step that would play the sound, so a refusal ends in silence
    // and a log line.
    return ClipPromise::Rejected("[SoundUtil]" + why);
}

void PlayEffect(const SoundBaseInfo& info) {
    // The info is captured by value, because the load can finish after the caller's own object has
    // gone.
    LoadAudioPromise(info).Then({kNoOwner, [info] { KDSound2D::PlaySoundEffect(info); }});
}

void PlayVoice(const SoundTemplate& row) {
    VOList.insert(row.key);
    // A voice asked for while another plays is dropped, not queued, though its key has already
    // been noted above.
    if (IsPlaySoundEffect(s_playingVoice)) return;
    s_playingVoice = row.key;
    PlayEffect(ToSoundInfo(row));
}

void PlayMusic(std::string_view key, int easeId, float fadeSeconds) {
    const SoundTemplate* row = SoundTemplateByte::Tem(key);
    if (!row) return;
    SoundBaseInfo info = ToSoundInfo(*row);
    info.FadeInCurveId = easeId;
    info.FadeInTime = fadeSeconds;
    LoadAudioPromise(info).Then({kNoOwner, [info] { KDSound2D::PlayBackground(info); }});
}

}  // namespace

void Initialize() {
    // The flag is set before the load, so a failed load is not tried again by a later call.
    if (std::exchange(sIsInitialized, true)) return;
    if (const auto config = SoundGatherInfoConfig::Initialize()) sGatherDic = config->gatherDic;
}

void PlaySound(std::string_view key, bool isLoop, float delay, float volume) {
    const SoundTemplate* row = SoundTemplateByte::Tem(key);
    if (!row) return;
    // Voices play with the row's own loop, delay and volume; the arguments of this call do not
    // reach them.
    if (row->Category == kVoiceCategory) return PlayVoice(*row);

    SoundBaseInfo info = ToSoundInfo(*row);
    // Loop and delay from the caller replace the row's even when they are just defaults, but a
    // volume of 0 or less leaves the row's in place, so 0 does not mute.
    info.IsLoop = isLoop;
    info.Delay = delay;
    if (volume > 0) info.Volume = volume;
    PlayEffect(info);
}

void StopSound(std::string_view key) { KDSound2D::StopSoundEffect(key); }
bool IsPlaySoundEffect(std::string_view key) { return KDSound2D::IsPlaySoundEffect(key); }
// The set is emptied before the first sound is stopped, so IsPlayVO is false from then on until
// another voice is asked for.
void StopAllVO() { std::ranges::for_each(std::exchange(VOList, {}), StopSound); }
bool IsPlayVO() { return std::ranges::any_of(VOList, IsPlaySoundEffect); }

void PlayBGM(std::string_view key) { PlayMusic(key, 0, 0); }
void PlayFadeBGM(std::string_view key, int easeId) { PlayMusic(key, easeId, kMusicFadeSeconds); }
void StopBackgroundMusic() { KDSound2D::StopBackgroundMusic(); }

float GetSoundLength(std::string_view key) {
    const SoundTemplate* row = SoundTemplateByte::Tem(key);
    // Loads by the row's name through KDSound2D, not through the gathered map, so it does not
    // depend on Initialize; a missing row or clip gives 0.
    const Asset<AudioClip> clip = row ? KDSound2D::LoadAudioClip(row->Name) : nullptr;
    return clip ? clip->Length() : 0;
}

SoundBaseInfo ToSoundInfo(const SoundTemplate& row) {
    return {
        .Key = row.key,
        .Name = row.Name,
        .PlayMode = row.PlayMode,
        .Delay = row.Delay,
        .IsLoop = row.IsLoop,
        .MutexSoundID = row.MutexSoundID,
        .MutexAndStopSoundID = row.MutexAndStopSoundID,
        .Volume = row.Volume,
    };
}

ClipPromise LoadAudioPromise(const SoundBaseInfo& info) {
    const auto found = sGatherDic.find(info.Key);
    if (found == sGatherDic.end()) return Refuse(fmt::format("Not find key {} in gatherDic", info.Key));
    if (found->second.audioClip) return ClipPromise::Resolved(found->second.audioClip);

    const std::string path = found->second.GetLoadPath();
    if (path.empty())
        return Refuse(fmt::format("Not Load audio clip [Key: {} Name:{}] from path is empty", info.Key, info.Name));
    // Looks the key up again when the clip arrives, instead of holding the iterator across the
    // wait, which would not survive a new map being assigned.
    const auto keep = [key = info.Key](const Asset<AudioClip>& clip) { sGatherDic.at(key).audioClip = clip; };
    // The promise returned is the one after the keeping step, so the clip is in the map before a
    // caller's own step runs.
    return ResourcesManager::LoadPromise<AudioClip>(path).Then({kNoOwner, keep});
}

}  // namespace lk::SoundUtils
