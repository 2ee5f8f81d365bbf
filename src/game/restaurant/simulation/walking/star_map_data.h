// The walk grid: the restaurant's floor as square cells. Columns run along x and rows along z.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace lk {

class Fields;

struct GraphNode {
    GraphNode() = default;
    GraphNode(Vec3 position, int gridX, int gridY, bool canWalk)
        : gridX(gridX), gridY(gridY), position(position), canWalk(canWalk) {}

    int FCost() const { return gCost + hCost; }
    // The same cell, without what a search wrote on it.
    GraphNode Clone() const { return {position, gridX, gridY, canWalk}; }

    int gridX = 0, gridY = 0;
    // The centre, in the world.
    Vec3 position{0};
    // What a search knows of the cell: the cost from its start, the estimate to its end, and whence it came.
    int gCost = 0, hCost = 0;
    const GraphNode* parentNode = nullptr;
    bool canWalk = false;
};

class StarMapData {
public:
    static constexpr char kWalkable = '.';

    void Describe(Fields& f);

    // Lays the cells out from the grid's near left corner. `radius` is half the side of a cell.
    void Setup(Vec3 leftBottom, float radius);

    // Null outside the grid, or before it is laid out.
    const GraphNode* At(int x, int y) const;

    // As stored: a picture of the floor, with the far row first.
    std::vector<std::string> rows;

    // Column by column.
    std::vector<GraphNode> nodes;
    int colCount = 0, rawCount = 0;
    // The grid's near left corner, and half the side of a cell; both set as it is laid out.
    Vec3 mapLeftBottomWorldPos{0};
    float radius = 0;
    // By column and row, the index of the cell in `nodes`.
    std::vector<std::vector<int>> map;
    // The walkable cells, by their index in `nodes`, in its order.
    std::vector<int> canWalkNodes;
};

}  // namespace lk
