/*
 * Counts taps that land in the expected areas in the right order, and flips a state when the
 * sequence is complete. OnUpdate hands each press to CountTap, which moves currentInx on or back
 * to the start, and it calls Toggle in the update after the last tap. ValidateClickPos measures
 * against the radius that OnStart works out once.
 */
#include "foundation/input/runtime_debug.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/os/screen.h"
#include "foundation/helpers/bool_text.h"

namespace lk {

LK_COMPONENT(RuntimeDebug);

Ref<RuntimeDebug> RuntimeDebug::CreateRuntimeCommand(std::string cmdName, Sequence cmds,
                                                     Callback<bool> onEnableStateChanged) {
    const Ref<RuntimeDebug> command = Node::Create(std::move(cmdName))->Add<RuntimeDebug>();
    command->CommandPositions = std::move(cmds);
    command->OnEnableStateChanged.Add(onEnableStateChanged);
    return command;
}

bool RuntimeDebug::ValidateClickPos(CommandPosEnum target) const {
    // In the order of CommandPosEnum, which is the index, as shares of the screen with y upwards:
    // on a screen of 1000 by 2000 pixels, Right is (1000, 1000).
    static const Vec2 kPoints[] = {{0, 1}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0.5f}};
    const auto index = static_cast<size_t>(target);
    return index < std::size(kPoints) &&
           glm::distance(Screen::ToDevice(Input::PointerPosition()), kPoints[index] * Screen::DeviceSize()) <=
               static_cast<float>(areaInPixel);
}

void RuntimeDebug::OnStart() {
    node->KeepAcrossScenes();
    // In the device's pixels, around the corners and edges of its own screen, wherever the game's frame lies on it.
    areaInPixel = static_cast<int>(areaRatio * Screen::DeviceSize().x);
}

void RuntimeDebug::OnUpdate() {
    if (CommandPositions.empty()) return;
    // Checked before a tap is counted, so that currentInx is a valid index when CountTap uses it.
    if (currentInx >= CommandPositions.size()) Toggle();
    if (Input::PointerWentDown()) CountTap();
}

void RuntimeDebug::Toggle() {
    IsSomethingEnabled = !IsSomethingEnabled;
    currentInx = 0;
    OnEnableStateChanged.Raise(IsSomethingEnabled);
    Log::Warning("Succeed: {}enabled {}", node->name, BoolText(IsSomethingEnabled));
}

void RuntimeDebug::CountTap() {
    const CommandPosEnum expected = CommandPositions.at(currentInx);
    if (ValidateClickPos(expected)) {
        Log::Info("Passed: {}     {}    <----{}", node->name, EnumName(expected), currentInx);
        ++currentInx;
    } else {
        // The wrong tap is not tried as the start of a new attempt: for LeftTop, Top the taps
        // LeftTop, LeftTop, Top end at 0.
        currentInx = 0;
    }
}

}  // namespace lk
