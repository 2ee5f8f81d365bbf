/*
 * Finds a way between two world positions by snapping each to its nearest walkable cell, running
 * A* between the cells and reading the way back through their parents. The grid is shared and
 * constant, so costs and parents go to mVisits, where a cell has the same index as in the grid's
 * nodes. Each search overwrites them, so GetFinalPath answers for the latest one, and one ABPath
 * cannot run two searches at once, although Setup is const. The paths point into the grid's own
 * cells.
 */
#include "game/restaurant/simulation/walking/ab_path.h"

#include <limits>

#include "engine/core/log.h"

namespace lk {

namespace {

// Whole-number costs in about the ratio of a cell's side to its diagonal, 1 to 1.41.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

enum class List { None, Open, Closed };

}  // namespace

void ABPath::Initialize(std::shared_ptr<const StarMapData> grid) {
    if (!grid) return;
    map = std::move(grid);
    ColCount = map->colCount;
    RawCount = map->rawCount;
    MapLeftBottomWorlPos = map->mapLeftBottomWorldPos;
    Diameter = 2 * map->radius;
}

bool ABPath::Setup(Vec3 start, Vec3 end, Path& path) const {
    path.clear();
    if (!IsInit()) {
        Log::Error("[ABPath] map is not init.");
        return false;
    }
    startNode = GetNodeByPos(start);
    endNode = GetNodeByPos(end);
    // A point on blocked floor is not refused, because the lookup has already moved it to the
    // nearest walkable cell.
    if (!endNode || !endNode->canWalk) {
        Log::Error("当前地点无法到达！");
        return false;
    }
    if (endNode == startNode) {
        Log::Error("点击地点和所在地点相同！");
        return true;
    }
    path = Search(*startNode, *endNode);
    if (path.empty()) Log::Error("当前地点无法寻路！");
    return false;
}

// Each search writes its costs on copies of the cells, which picks the same cells as costs kept on the shared grid
// would: those only shift every cost of a search by the same amount.
ABPath::Path ABPath::Search(const GraphNode& start, const GraphNode& end) const {
    const std::vector<GraphNode>& cells = map->nodes;
    mVisits.clear();
    for (const GraphNode& cell : cells) mVisits.push_back(cell.Clone());
    std::vector<List> lists(cells.size(), List::None);
    const auto indexOf = [&](const GraphNode* node) { return static_cast<size_t>(node - cells.data()); };
    const auto visitOf = [&](const GraphNode* node) -> GraphNode& { return mVisits[indexOf(node)]; };
    // Among equal totals the cell with the smaller estimate to the end goes first.
    const auto rank = [&](const GraphNode* node) { return std::pair(visitOf(node).FCost(), visitOf(node).hCost); };

    // The start needs no Open mark: it is taken out first and closed before its neighbours are
    // looked at.
    Path open{&start};
    while (!open.empty()) {
        // The open cells are unsorted and scanned each time, so a cost can be lowered in place
        // below.
        const auto best = std::ranges::min_element(open, {}, rank);
        const GraphNode* current = *best;
        open.erase(best);
        lists[indexOf(current)] = List::Closed;
        if (current == &end) break;

        for (const GraphNode* next : GetNearhoodNodes(*current)) {
            GraphNode& visit = visitOf(next);
            List& list = lists[indexOf(next)];
            const int cost = visitOf(current).gCost + GetAroundNodeCost(*current, *next);
            // A fresh copy has a gCost of 0, which no new cost could beat, so a first visit is
            // told by its list and not by its cost.
            if (list == List::None) {
                open.push_back(next);
                list = List::Open;
            } else if (list == List::Closed || cost >= visit.gCost) {
                continue;
            }
            visit.gCost = cost;
            visit.hCost = GetHCost(*next, end);
            visit.parentNode = current;
        }
    }
    // The end is closed only when it is taken out of the open cells; if they run out before that,
    // there is no way.
    return lists[indexOf(&end)] == List::Closed ? GetFinalPath(end, start) : Path{};
}

// Follows the parents back from the end and then reverses them. The start is left out, so equal
// cells give an empty path.
ABPath::Path ABPath::GetFinalPath(const GraphNode& finalNode, const GraphNode& startNode) const {
    Path path;
    const auto parentOf = [this](const GraphNode* node) {
        return mVisits.at(static_cast<size_t>(node - map->nodes.data())).parentNode;
    };
    for (const GraphNode* node = &finalNode; node && node != &startNode; node = parentOf(node)) path.push_back(node);
    std::ranges::reverse(path);
    return path;
}

std::span<const GraphNode> ABPath::GetMap() const { return IsInit() ? map->nodes : std::span<const GraphNode>(); }

void ABPath::GetNodes(const std::function<void(const GraphNode&)>& visit) const {
    std::ranges::for_each(GetMap(), visit);
}

void ABPath::GetFromCanWalkNodes(const std::function<void(const GraphNode&)>& visit) const {
    if (!IsInit()) return Log::Error("GetFromCanWalkNodes's map is null");
    for (const int index : map->canWalkNodes) visit(map->nodes.at(index));
}

// Squared distances order the cells as real ones would. On a tie the earlier cell in canWalkNodes
// stays.
const GraphNode* ABPath::GetNodeByPos(Vec3 position) const {
    const GraphNode* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    GetFromCanWalkNodes([&](const GraphNode& node) {
        const Vec3 offset = node.position - position;
        const float squared = glm::dot(offset, offset);
        if (squared >= least) return;
        nearest = &node;
        least = squared;
    });
    return nearest;
}

// A diagonal neighbour counts even when both cells beside that step are blocked.
ABPath::Path ABPath::GetNearhoodNodes(const GraphNode& node) const {
    Path neighbours;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const GraphNode* next = map->At(node.gridX + dx, node.gridY + dy);
            if (next && next != &node && next->canWalk) neighbours.push_back(next);
        }
    }
    return neighbours;
}

// Takes as many diagonal steps as fit and goes straight for the rest: 3 columns and 1 row cost 14
// + 2 * 10 = 34.
int ABPath::GetAroundNodeCost(const GraphNode& from, const GraphNode& to) {
    const int dx = std::abs(to.gridX - from.gridX), dy = std::abs(to.gridY - from.gridY);
    return std::min(dx, dy) * kDiagonalCost + std::abs(dx - dy) * kStraightCost;
}

// The same 3 columns and 1 row are estimated at 40.
int ABPath::GetHCost(const GraphNode& from, const GraphNode& to) {
    return (std::abs(to.gridX - from.gridX) + std::abs(to.gridY - from.gridY)) * kStraightCost;
}

}  // namespace lk
