// Muffles the first audio source of its node.
#pragma once

#include "engine/scene/component.h"

namespace lk {

class AudioLowPassFilter : public Component {
public:
    // In hertz. From this value up it changes nothing.
    static constexpr float kOpen = 5000;

    float cutoffFrequency = kOpen;

    void Describe(Fields& f) override;
    // What it leaves of the high frequencies, from 0 to 1.
    float Treble() const;
};

}  // namespace lk
