// Owns the scene's walk grid.
#pragma once

#include "engine/scene/node.h"
#include "game/restaurant/simulation/walking/ab_path.h"

namespace lk {

// The screen's width for its height, relative to a phone's. The room, its grid and walking speeds grow by it.
float ScreenFactor();

class AStarManager : public Component {
public:
    static inline Ref<AStarManager> Instance;

    void Describe(Fields& f) override;
    void OnCreate() override { Instance = this; }

    // Loads the grid of this screen shape. Without one nobody could play, so the game then goes home.
    void Init();
    void CloneMap(ABPath& path) const { path.Initialize(starMapData); }

    bool IsInit = false;

private:
    // Half the side of a cell on a phone.
    float radius = 0.1f;
    Ref<Node> LeftBottomPos;
    // Holds the outlines of the floor and the furniture, from which the grids are derived.
    Ref<Node> UnWalkRegion;
    std::shared_ptr<StarMapData> starMapData;
};

}  // namespace lk
