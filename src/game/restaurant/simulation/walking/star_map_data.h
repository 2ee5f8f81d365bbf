// The walk grid: the restaurant's floor as square cells. Columns run along x and rows along z.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace lk {

class Fields;

struct GraphNode {
    int gridX = 0, gridY = 0;
    // The centre, in the world.
    Vec3 position{0};
    bool canWalk = false;
};

class StarMapData {
public:
    static constexpr char kWalkable = '.';

    void Describe(Fields& f);

    // Lays the cells out from the grid's near left corner. `radius` is half the side of a cell.
    void Setup(Vec3 leftBottom, float radius);

    // Null outside the grid.
    const GraphNode* At(int x, int y) const;

    // As stored: a picture of the floor, with the far row first.
    std::vector<std::string> rows;

    int colCount = 0, rawCount = 0;
    // Column by column.
    std::vector<GraphNode> nodes;
};

}  // namespace lk
