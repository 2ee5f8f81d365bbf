// A* over the walk grid, with steps to all eight neighbours.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "game/restaurant/simulation/walking/star_map_data.h"

namespace lk {

class ABPath {
public:
    using Path = std::vector<const GraphNode*>;

    // Nothing without a grid.
    void Initialize(std::shared_ptr<const StarMapData> grid);
    bool IsInit() const { return map != nullptr; }
    // Searches start afresh each time, so there is nothing to reset.
    void Reset() {}

    // True only when both points are nearest to the same cell. Otherwise `path` runs from the first step up to the
    // end's cell, or is empty when there is no way. Only the floor counts: whoever stands or walks there is no
    // obstacle.
    bool Setup(Vec3 start, Vec3 end, Path& path) const;

    // The nearest walkable cell; null when there is none.
    const GraphNode* GetNodeByPos(Vec3 position) const;
    const GraphNode* GetNearhoodNodes(Vec3 position) const { return GetNodeByPos(position); }
    // The walkable neighbours of a cell.
    Path GetNearhoodNodes(const GraphNode& node) const;

    // Every cell, and every walkable one; none before there is a grid.
    std::span<const GraphNode> GetMap() const;
    void GetNodes(const std::function<void(const GraphNode&)>& visit) const;
    void GetFromCanWalkNodes(const std::function<void(const GraphNode&)>& visit) const;

    static int GetAroundNodeCost(const GraphNode& from, const GraphNode& to);
    // Overestimates diagonals, so a path need not be the shortest.
    static int GetHCost(const GraphNode& from, const GraphNode& to);

    // The way of the last search to `finalNode`, from the first step after `startNode`.
    Path GetFinalPath(const GraphNode& finalNode, const GraphNode& startNode) const;

    // The grid and what is copied from it.
    std::shared_ptr<const StarMapData> map;
    int ColCount = 0, RawCount = 0;
    Vec3 MapLeftBottomWorlPos{0};
    float Diameter = 0;
    // The cells of the last search.
    mutable const GraphNode* startNode = nullptr;
    mutable const GraphNode* endNode = nullptr;

private:
    Path Search(const GraphNode& start, const GraphNode& end) const;

    // What the last search wrote on its own copy of each cell.
    mutable std::vector<GraphNode> mVisits;
};

}  // namespace lk
