/*
 * Turns the stored picture of the floor into cells, and finds a cell by its column and row. Setup
 * rebuilds the nodes and both index lists together, so pointers to cells from before it no longer
 * hold.
 */
#include "game/restaurant/simulation/walking/star_map_data.h"

#include "engine/scene/fields.h"

namespace lk {

void StarMapData::Describe(Fields& f) { f("rows", rows); }

void StarMapData::Setup(Vec3 leftBottom, float cellRadius) {
    mapLeftBottomWorldPos = leftBottom;
    radius = cellRadius;
    rawCount = static_cast<int>(rows.size());
    colCount = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    nodes.clear();
    map.assign(colCount, std::vector<int>(rawCount, 0));
    for (int x = 0; x < colCount; ++x) {
        for (int y = 0; y < rawCount; ++y) {
            // With a radius of 0.1, column 2 of row 0 has its centre 0.5 along x and 0.1 along z
            // from the corner.
            const Vec3 center = leftBottom + radius * Vec3(2 * x + 1, 0, 2 * y + 1);
            map[x][y] = static_cast<int>(nodes.size());
            // The picture has the far row first, so y = 0 reads the last one. A row shorter than
            // the first makes at() throw.
            nodes.emplace_back(center, x, y, rows[rawCount - 1 - y].at(x) == kWalkable);
        }
    }
    canWalkNodes.clear();
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].canWalk) canWalkNodes.push_back(static_cast<int>(i));
    }
}

const GraphNode* StarMapData::At(int x, int y) const {
    const bool isInside = x >= 0 && x < static_cast<int>(map.size()) && y >= 0 && y < rawCount;
    return isInside ? &nodes[map[x][y]] : nullptr;
}

LK_DATA_ASSET(StarMapData);

}  // namespace lk
