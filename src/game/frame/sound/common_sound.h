// The sound calls that the game makes, by key.
#pragma once

#include "game/frame/sound/sound_utils.h"

namespace lk {

namespace Common {

inline void PlaySoundEffect(std::string_view key, bool isLoop = false, float delay = 0) {
    SoundUtils::PlaySound(key, isLoop, delay);
}
inline void PlaySoundEffect(std::string_view key, float volume, bool isLoop = false, float delay = 0) {
    SoundUtils::PlaySound(key, isLoop, delay, volume);
}
// Unless it is still playing.
void PlaySoundEffectOneShot(std::string_view key);
inline void PlayVoice(std::string_view key, bool isLoop = false, float delay = 0) {
    PlaySoundEffect(key, isLoop, delay);
}
inline bool IsPlaySoundEffect(std::string_view key) { return SoundUtils::IsPlaySoundEffect(key); }
inline void StopSoundEffect(std::string_view key) { SoundUtils::StopSound(key); }
void SetSoundEffectPitch(std::string_view key, float pitch);

inline void PlayBackground(std::string_view key) { SoundUtils::PlayBGM(key); }
void PlayFadeBackground(std::string_view key);
inline void StopBackgroundMusic() { SoundUtils::StopBackgroundMusic(); }

}  // namespace Common

namespace GameUtil {

// Starts it only when the last voice started here has ended, and no more often than every `minInterval` seconds.
bool PlayVoice(const std::string& soundKey, float minInterval = 0);

}  // namespace GameUtil
}  // namespace lk
