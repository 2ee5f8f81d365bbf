#include "game/restaurant/simulation/walking/star_map_data.h"

#include "engine/scene/fields.h"

namespace lk {

void StarMapData::Describe(Fields& f) { f("rows", rows); }

void StarMapData::Setup(Vec3 leftBottom, float radius) {
    rawCount = static_cast<int>(rows.size());
    colCount = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    nodes.clear();
    for (int x = 0; x < colCount; ++x) {
        for (int y = 0; y < rawCount; ++y) {
            const Vec3 center = leftBottom + radius * Vec3(2 * x + 1, 0, 2 * y + 1);
            nodes.push_back({x, y, center, rows[rawCount - 1 - y].at(x) == kWalkable});
        }
    }
}

const GraphNode* StarMapData::At(int x, int y) const {
    const bool isInside = x >= 0 && x < colCount && y >= 0 && y < rawCount;
    return isInside ? &nodes[x * rawCount + y] : nullptr;
}

LK_DATA_ASSET(StarMapData);

}  // namespace lk
