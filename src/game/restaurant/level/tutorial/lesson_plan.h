// What each step of the tutorial shows, and which tap it waits for.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/restaurant/level/level_report.h"
#include "game/restaurant/level/tutorial/hint_step.h"

namespace lk {

// What a step is about. The names from Sugar on are also those under which the things are highlighted.
enum class HintTarget { Guest, NoFailCard, Sugar, Bill, TeaCup, Tea, Water, Bun01, Table02 };

struct HandPose {
    float degrees = 0;
    float scale = 1;
};

// A Hint step together with the step after it. Offsets are from the target, in world units of a phone's interface.
struct LessonStep {
    HintStep hint;
    HintTarget target;
    std::string_view textKey;
    Lesson lesson = Lesson::None;
    Vec2 boxOffset{0};
    // Where that differs on a tablet.
    std::optional<float> tabletBoxX;
    float boxScale = 0.8f;
    bool showsHand = true;
    Vec2 handOffset{0};
    HandPose hand;
    // The names of the colliders that may be tapped; none for a step that any tap ends, or that no tap does.
    std::vector<std::string_view> accepted;

    HintStep Next() const { return static_cast<HintStep>(static_cast<int>(hint) + 1); }

    // Null for any other step.
    static const LessonStep* ShownAt(HintStep step);
    static const LessonStep* WaitingAt(HintStep step);
};

}  // namespace lk
