// How one sound is to be played.
#pragma once

#include <string>

namespace lk {

struct SoundBaseInfo {
    // "Common:popup"
    std::string Key;
    std::string Category;
    // The clip names of its variants, joined by ':'.
    std::string Name;
    // "NoRepetitionRandom", "NormalRandom", or anything else for each in turn.
    std::string PlayMode;
    // All times are seconds.
    float Duration = 0;
    float Delay = 0;
    bool IsLoop = false;
    // Keys joined by ',': the sounds that keep this one from playing, and the sounds that it stops.
    std::string MutexSoundID;
    std::string MutexAndStopSoundID;
    float Volume = 0;
    int FadeInCurveId = 0;
    int FadeOutCurveId = 0;
    float FadeInTime = 0;
    float FadeOutTime = 0;
    float PitchMin = 0;
    float PitchMax = 0;
};

}  // namespace lk
