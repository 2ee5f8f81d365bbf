// A* over the walk grid, with steps to all eight neighbours.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "game/restaurant/simulation/walking/star_map_data.h"

namespace lk {

// Where others who walk will be: the points of their ways, each with the seconds from now until it is reached.
struct PassingWays {
    struct Point {
        Vec3 at{0};
        float seconds = 0;
    };
    std::vector<Point> points;
    // How far a walk keeps from them, and for how long before and after they are there.
    float room = 0, seconds = 0;
    // The walker's own pace, for when it would be at a cell.
    float secondsPerUnit = 0;
};

class ABPath {
public:
    using Path = std::vector<const GraphNode*>;

    void Initialize(std::shared_ptr<const StarMapData> map) { mMap = std::move(map); }
    bool IsInit() const { return mMap != nullptr; }

    // True only when both points are nearest to the same cell. Otherwise `path` runs from the first step up to the
    // end's cell, or is empty when there is no way.
    bool Setup(Vec3 start, Vec3 end, Path& path) const;
    // The same, by a way that keeps `room` from each of `others` wherever there is one. Those within `room` of either
    // end of the way are passed as if they were not there, since nobody could keep clear of them.
    bool Setup(Vec3 start, Vec3 end, Path& path, std::span<const Vec3> others, float room) const;
    // The same, and keeping clear of those who walk too, at the time when the walk would meet them, where the
    // floor leaves room for both; where it does not, only of `others`.
    bool Setup(Vec3 start, Vec3 end, Path& path, std::span<const Vec3> others, float room,
               const PassingWays& passing) const;
    // Only a way that keeps clear of both `others` and `passing`, also beside the start; empty when the floor leaves
    // no room for one.
    Path WayClearOf(Vec3 start, Vec3 end, std::span<const Vec3> others, float room, const PassingWays& passing) const;

    // The nearest walkable cell; null when there is none.
    const GraphNode* GetNodeByPos(Vec3 position) const;
    Path GetNearhoodNodes(const GraphNode& node) const;

    // Every cell, and every walkable one; none before there is a grid.
    std::span<const GraphNode> GetMap() const;
    void GetNodes(const std::function<void(const GraphNode&)>& visit) const;
    void GetFromCanWalkNodes(const std::function<void(const GraphNode&)>& visit) const;

    static int GetAroundNodeCost(const GraphNode& from, const GraphNode& to);
    // Overestimates diagonals, so a path need not be the shortest.
    static int GetHCost(const GraphNode& from, const GraphNode& to);

private:
    // Cells by their index: whether one stands within reach, and the seconds at which someone walks by.
    struct Taken {
        std::vector<bool> always;
        std::vector<std::vector<float>> atSeconds;
    };
    // The searches from the first to the last kind of way, until one is found.
    Path Search(const GraphNode& start, const GraphNode& end, std::span<const Vec3> others, float room,
                const PassingWays& passing, bool keepsClear) const;
    std::vector<bool> TakenCells(std::span<const Vec3> others, float room) const;
    std::vector<std::vector<float>> PassedCells(std::span<const PassingWays::Point> points, float room) const;
    // `passing` gives only the walker's pace and how long a cell stays taken.
    Path Search(const GraphNode& start, const GraphNode& end, const Taken& taken, const PassingWays& passing) const;

    std::shared_ptr<const StarMapData> mMap;
};

// Shrinks every straight run of a path to its two ends.
void deleteSpecialNode(ABPath::Path& path);

}  // namespace lk
