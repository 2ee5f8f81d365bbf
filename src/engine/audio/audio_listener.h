// The ear: its node is where positional sources are heard from. Without one they are heard from the origin.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace lk {

class AudioListener : public Component {
public:
    // Scales every source, with or without a listener in the scene.
    static inline float volume = 1;

    static Vec3 Position();

    void OnEnable() override;
};

}  // namespace lk
