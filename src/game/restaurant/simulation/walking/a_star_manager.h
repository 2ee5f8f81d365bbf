// Owns the scene's walk grid, which the baker derives from the scene's floor areas.
#pragma once

#include "engine/scene/node.h"
#include "game/restaurant/simulation/walking/ab_path.h"

namespace lk {

class AStarManager : public Component {
public:
    static inline Ref<AStarManager> Instance;

    void Describe(Fields& f) override;
    void OnCreate() override;

    // Loads the grid of this screen shape. Without one nobody could play, so the game then goes home.
    void Init();
    // Loads the grid of this screen shape and lays it out from that corner; the counts and the layer are the grid's.
    void Initialize(int colCount, int rawCount, Vec3 mapLeftBottomWorlPos, float radius,
                    std::string_view unWalkLayerMask);
    void CloneMap(ABPath& path) const { path.Initialize(starMapData); }
    // Whether one of the scene's marks of walkable places lies within a cell and a half.
    bool IsCanWalk(Vec3 worldPos, float diameter) const;

    bool IsInit = false;

private:
    // Only the baker reads the counts.
    int colCount = 18, rawCount = 60;
    // Half the side of a cell on a phone.
    float radius = 0.1f;
    // Marks for editing the grid, each optional: a cell's look, and the blocked region. Neither is ever shown.
    Ref<Node> mAStarPathNode, UnWalkRegion;
    Ref<Node> LeftBottomPos;
    // Where LeftBottomPos stood as the grid was laid out.
    Vec3 leftBottomPos{0};
    std::vector<Ref<Node>> allCanWalkNodes;
    std::shared_ptr<StarMapData> starMapData;
};

}  // namespace lk
