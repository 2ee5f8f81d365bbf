/*
 * Turns the cutoff into a treble gain by squaring its share of kOpen: 2500 Hz gives 0.25.
 */
#include "engine/audio/audio_low_pass_filter.h"

#include "engine/scene/fields.h"

namespace lk {

LK_COMPONENT(AudioLowPassFilter);

void AudioLowPassFilter::Describe(Fields& f) { f("cutoffFrequency", cutoffFrequency); }

float AudioLowPassFilter::Treble() const {
    const float ratio = Clamp01(cutoffFrequency / kOpen);
    return ratio * ratio;
}

}  // namespace lk
