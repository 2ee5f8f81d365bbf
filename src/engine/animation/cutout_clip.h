// A clip as a template writes it: curves that move flat pieces about their own placement.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/fields.h"

namespace lk {

struct CutoutClip {
    struct Piece {
        // Added to the piece's position, and to its turn in degrees.
        Curve x, y, turn;
        // Multiply its scale.
        Curve scale, scaleX, scaleY;
        Curve alpha;
        // Switched on while this is above one half.
        Curve active;

        void Describe(Fields& f);
    };

    bool loop = false;
    // That of the longest curve, unless this is longer.
    float length = 0;
    // By the path of their nodes.
    OrderedMap<std::string, Piece> pieces;

    void Describe(Fields& f);
    AnimationClip Sampled(std::string name) const;
};

}  // namespace lk
