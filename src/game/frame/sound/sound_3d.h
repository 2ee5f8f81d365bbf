// Sounds that come from a node, played on its own audio sources, and fades of a source.
#pragma once

#include "engine/audio/audio_source.h"

namespace lk::Common {

struct Sound3D {
    bool isLoop = false;
    float minDis = 1, maxDis = 20;
    float volume = 1;
    float delay = 0;
    // The node gets another source when it has too few.
    int audioSourceIndex = 0;
};

// The language's folder of clips, "Audio/English/" and the like, known from the first clip loaded here.
inline std::string s_localization_audio_path;

// From the language's folder, else from "Audio/" itself.
Asset<AudioClip> LoadAudioClip(const std::string& name);

// They answer the source, or none for a key without a row. The first takes its loop, volume and delay from the row.
Ref<AudioSource> PlaySoundEffect3D(Ref<Node> node, std::string_view key, int audioSourceIndex = 0);
Ref<AudioSource> PlaySoundEffect3D(Ref<Node> node, std::string_view key, const Sound3D& how);
// That one of the row's clips, or the first when there is no such one.
Ref<AudioSource> PlaySoundEffect3DByIndex(Ref<Node> node, std::string_view key, const Sound3D& how, int soundIndex);
Ref<AudioSource> PlaySoundEffect3D(Ref<Node> node, Asset<AudioClip> clip, const Sound3D& how);

bool IsPlayingSoundEffect3D(Ref<Node> node, int audioSourceIndex = 0);
// A negative index means every source of the node.
void StopSoundEffect3D(Ref<Node> node, int audioSourceIndex = -1);
void FadeOutEffect3D(Ref<Node> node, float duration, int audioSourceIndex = -1);
void SetSoundEffectPitch3D(Ref<Node> node, int audioSourceIndex, float pitch);

void FadeAction(Ref<AudioSource> source, float duration, float startValue, float toValue);
inline void FadeIn(Ref<AudioSource> source, float duration, float toValue = 1) {
    FadeAction(source, duration, 0, toValue);
}
void FadeOut(Ref<AudioSource> source, float duration, float toValue = 0);

}  // namespace lk::Common
