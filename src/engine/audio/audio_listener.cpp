/*
 * Remembers the listener enabled last and answers its node's position, or the origin without one.
 */
#include "engine/audio/audio_listener.h"

#include "engine/scene/node.h"

namespace lk {

LK_COMPONENT(AudioListener);

namespace {

Ref<AudioListener> sNewest;

}  // namespace

Vec3 AudioListener::Position() { return sNewest ? sNewest->node->Position() : Vec3(0); }

void AudioListener::OnEnable() { sNewest = this; }

}  // namespace lk
