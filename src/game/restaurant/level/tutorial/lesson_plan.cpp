/*
 * Holds the tutorial's script as one constant table and finds rows in it by step. A row covers two
 * steps, the Hint step that shows it and the one directly after it in the enum, so the same row
 * can be reached from either. The order of the rows does not set the order of the lessons; whoever
 * moves the step does.
 */
#include "game/restaurant/level/tutorial/lesson_plan.h"

namespace lk {

namespace {

using enum HintStep;
using Target = HintTarget;

// Both guests pay in the same way, so their rows differ only in the step. The box is 2.3 units
// left of the bill on a phone and 1.5 on a tablet.
LessonStep Checkout(HintStep hint) {
    return {.hint = hint,
            .target = Target::Bill,
            .textKey = "4",
            .lesson = Lesson::Checkout,
            .boxOffset = {-2.3f, -2},
            .tabletBoxX = -1.5f,
            .handOffset = {0, 0.1f},
            .hand = {-55, 0.9f},
            .accepted = {"click_box", "pao", "Abacus"}};
}

// For the steps that want a tap on the steamer. HintBunWarningTime is written out in the table
// instead, as it shows no hand and accepts no collider.
LessonStep Steamer(HintStep hint, std::string_view textKey) {
    return {.hint = hint,
            .target = Target::Bun01,
            .textKey = textKey,
            .lesson = Lesson::Bun,
            .boxOffset = {1.8f, -0.5f},
            .accepted = {"Bun01"}};
}

// clang-format off
const std::vector<LessonStep> kPlan{
    {.hint = HintBleed, .target = Target::Guest, .textKey = "1",
     .boxOffset = {-2, -2.1f}, .tabletBoxX = -1.4f, .boxScale = 0.7f, .handOffset = {0, 0.5f}},
    {.hint = HintSugar, .target = Target::Sugar, .textKey = "2", .lesson = Lesson::TakeSugar,
     .boxOffset = {0.5f, 0.8f}, .tabletBoxX = 0.3f, .handOffset = {0, 0.5f}, .accepted = {"stick"}},
    {.hint = HintSugarGiveToGuest, .target = Target::Guest, .textKey = "3", .lesson = Lesson::GiveSugar,
     .boxOffset = {0, 0.4f}, .handOffset = {0, 0.5f}, .accepted = {"click_box", "pao"}},
    Checkout(HintCheckOutSugar),

    {.hint = HintTeaCup, .target = Target::TeaCup, .textKey = "5", .lesson = Lesson::Tea,
     .hand = {25, 0.9f}, .accepted = {"teacup"}},
    {.hint = HintTea, .target = Target::Tea, .textKey = "6", .lesson = Lesson::Tea,
     .hand = {25, 0.9f}, .accepted = {"tea"}},
    {.hint = HintTeaWater, .target = Target::Water, .textKey = "7", .lesson = Lesson::Tea,
     .boxOffset = {0, -0.25f}, .hand = {10, 0.8f}, .accepted = {"water_bottle"}},

    Steamer(HintBun01, "8"),
    {.hint = HintBunWarningTime, .target = Target::Bun01, .textKey = "9",
     .boxOffset = {1.8f, -0.5f}, .showsHand = false},
    {.hint = HintClickToolToGoodBun, .target = Target::NoFailCard, .textKey = "14", .lesson = Lesson::NoFailCard,
     .boxOffset = {1.8f, -3.6f}, .hand = {-50, 0.7f}},
    Steamer(HintBunGoodTime, "10"),
    Steamer(HintBunBurntTime, "11"),

    {.hint = HintBunGiveToGuest, .target = Target::Guest, .textKey = "3", .lesson = Lesson::GiveBun,
     .boxOffset = {-0.2f, 0.3f}, .handOffset = {-0.4f, -0.4f}, .accepted = {"click_box", "pao"}},
    Checkout(HintCheckOutBun),
    {.hint = HintClearTable, .target = Target::Table02, .textKey = "12",
     .boxOffset = {2, 0}, .tabletBoxX = 1, .handOffset = {-0.2f, 0.1f}, .accepted = {"Table02"}},
};
// clang-format on

const LessonStep* Find(HintStep step, auto stepOf) {
    // stepOf is either a field or a method of the row, since find accepts both as a projection.
    // The result points into kPlan, which is const, so callers may keep it.
    const auto found = std::ranges::find(kPlan, step, stepOf);
    return found == kPlan.end() ? nullptr : &*found;
}

}  // namespace

const LessonStep* LessonStep::ShownAt(HintStep step) { return Find(step, &LessonStep::hint); }

// ClickSugar finds the HintSugar row, because HintSugar + 1 is ClickSugar, while HintSugar itself
// gives null here. A new enumerator placed between the two would break that pair.
const LessonStep* LessonStep::WaitingAt(HintStep step) { return Find(step, &LessonStep::Next); }

}  // namespace lk
