/*
 * Holds the sound calls that need more than one step, above all a voice call that refuses to start
 * while the last voice it started is still playing.
 */
#include "game/frame/sound/common_sound.h"

#include "platform/bridge/qv_native.h"
#include "platform/sound/kd_sound_2d.h"

namespace lk {

void Common::PlaySoundEffectOneShot(std::string_view key) {
    if (!IsPlaySoundEffect(key)) PlaySoundEffect(key);
}

void Common::SetSoundEffectPitch(std::string_view key, float pitch) {
    const KDSound2D::PlayingEffectInfo* effect = KDSound2D::GetAudioInfo(key);
    // Changes only an effect that has a source now; the pitch is not remembered for a later play.
    if (effect && effect->Source) effect->Source->pitch = pitch;
}

void Common::PlayFadeBackground(std::string_view key) {
    constexpr int kLinearCurve = 1;
    SoundUtils::PlayFadeBGM(key, kLinearCurve);
}

bool GameUtil::PlayVoice(const std::string& soundKey, float minInterval) {
    constexpr float kShortestInterval = 0.01f;
    static std::string s_playingVoice;
    // Below 0.01 seconds, as with the default 0, the interval is not checked at all.
    const bool isDue = minInterval < kShortestInterval || QVNative::CanClick("play_voice", minInterval);
    if (!isDue || Common::IsPlaySoundEffect(s_playingVoice)) return false;
    s_playingVoice = soundKey;
    Common::PlaySoundEffect(soundKey);
    return true;
}

}  // namespace lk
