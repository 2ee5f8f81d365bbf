// A hidden switch, which flips each time a fixed sequence of the screen's corners and edges has been tapped.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace lk {

class RuntimeDebug : public Component {
public:
    enum class CommandPosEnum { LeftTop, Top, RightTop, Right, RightBottom, Bottom, LeftBottom, Left };
    using Sequence = std::vector<CommandPosEnum>;

    // On a node of its own, which outlives every scene. The game's sequences are in the settings asset.
    static Ref<RuntimeDebug> CreateRuntimeCommand(std::string cmdName, Sequence cmds,
                                                  Callback<bool> onEnableStateChanged);

    // The radius of a tap area, as a share of the screen's width.
    float areaRatio = 0.2f;
    Sequence CommandPositions;
    Event<bool> OnEnableStateChanged;
    bool IsSomethingEnabled = false;

    void SetOnEnableStateChangedCallback(Callback<bool> callback) { OnEnableStateChanged.Add(callback); }
    // Whether the pointer is in that point's area.
    bool ValidateClickPos(CommandPosEnum target) const;

    void OnStart() override;
    void OnUpdate() override;

private:
    void Toggle();
    void CountTap();

    int areaInPixel = 0;
    size_t currentInx = 0;
};

}  // namespace lk
