// Sounds by the key of their row in the sound table: a group and an id, as in "Common:popup". A key without a row is
// silent. Most callers want the shorter calls of common_sound.h.
#pragma once

#include "engine/core/promise.h"
#include "engine/resource/resources.h"
#include "platform/sound/sound_base_info.h"

namespace lk {

class AudioClip;
struct SoundTemplate;

namespace SoundUtils {

// Reads the table of clip paths, once in a run.
void Initialize();

// Effects overlap freely. A voice plays by its row's own settings, and is dropped while another voice plays. A
// `volume` that is not above 0 means the row's.
void PlaySound(std::string_view key, bool isLoop = false, float delay = 0, float volume = -1);
void StopSound(std::string_view key);
bool IsPlaySoundEffect(std::string_view key);
void StopAllVO();
bool IsPlayVO();

void PlayBGM(std::string_view key);
void PlayFadeBGM(std::string_view key, int easeId);
void StopBackgroundMusic();

// In seconds; 0 for a key with several clips.
float GetSoundLength(std::string_view key);
SoundBaseInfo ToSoundInfo(const SoundTemplate& row);
// The clip is kept for the rest of the run.
Promise<Asset<AudioClip>> LoadAudioPromise(const SoundBaseInfo& info);

}  // namespace SoundUtils
}  // namespace lk
