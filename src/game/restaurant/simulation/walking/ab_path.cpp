#include "game/restaurant/simulation/walking/ab_path.h"

#include <limits>

#include "engine/core/log.h"

namespace lk {

namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

// What one search knows about a cell.
struct Visit {
    enum class List { None, Open, Closed };
    List list = List::None;
    int gCost = 0, hCost = 0;
    const GraphNode* parent = nullptr;

    std::pair<int, int> Rank() const { return {gCost + hCost, hCost}; }
};

bool AreInLine(const GraphNode& a, const GraphNode& b, const GraphNode& c) {
    return (b.gridX - a.gridX) * (c.gridY - a.gridY) == (c.gridX - a.gridX) * (b.gridY - a.gridY);
}

}  // namespace

bool ABPath::Setup(Vec3 start, Vec3 end, Path& path) const {
    path.clear();
    if (!IsInit()) {
        Log::Error("[ABPath] map is not init.");
        return false;
    }
    const GraphNode* startNode = GetNodeByPos(start);
    const GraphNode* endNode = GetNodeByPos(end);
    if (!endNode) {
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

// Each search keeps its own costs, which picks the same cells as costs kept on the shared grid would.
ABPath::Path ABPath::Search(const GraphNode& start, const GraphNode& end) const {
    std::vector<Visit> visits(mMap->nodes.size());
    const auto indexOf = [&](const GraphNode* node) { return static_cast<size_t>(node - mMap->nodes.data()); };
    const auto visitOf = [&](const GraphNode* node) -> Visit& { return visits[indexOf(node)]; };

    Path open{&start};
    while (!open.empty()) {
        const auto best = std::ranges::min_element(open, {}, [&](auto* node) { return visitOf(node).Rank(); });
        const GraphNode* current = *best;
        open.erase(best);
        visitOf(current).list = Visit::List::Closed;
        if (current == &end) break;

        for (const GraphNode* next : GetNearhoodNodes(*current)) {
            Visit& visit = visitOf(next);
            const int cost = visitOf(current).gCost + GetAroundNodeCost(*current, *next);
            if (visit.list == Visit::List::None) {
                open.push_back(next);
            } else if (visit.list == Visit::List::Closed || cost >= visit.gCost) {
                continue;
            }
            visit = {Visit::List::Open, cost, GetHCost(*next, end), current};
        }
    }

    mParents.assign(visits.size(), nullptr);
    for (size_t i = 0; i < visits.size(); ++i) mParents[i] = visits[i].parent;
    return visitOf(&end).list == Visit::List::Closed ? GetFinalPath(end, start) : Path{};
}

ABPath::Path ABPath::GetFinalPath(const GraphNode& finalNode, const GraphNode& startNode) const {
    Path path;
    const auto parentOf = [this](const GraphNode* node) {
        return mParents.at(static_cast<size_t>(node - mMap->nodes.data()));
    };
    for (const GraphNode* node = &finalNode; node && node != &startNode; node = parentOf(node)) path.push_back(node);
    std::ranges::reverse(path);
    return path;
}

std::span<const GraphNode> ABPath::GetMap() const { return IsInit() ? mMap->nodes : std::span<const GraphNode>(); }

void ABPath::GetNodes(const std::function<void(const GraphNode&)>& visit) const {
    std::ranges::for_each(GetMap(), visit);
}

void ABPath::GetFromCanWalkNodes(const std::function<void(const GraphNode&)>& visit) const {
    if (!IsInit()) Log::Error("GetFromCanWalkNodes's map is null");
    for (const GraphNode& node : GetMap()) {
        if (node.canWalk) visit(node);
    }
}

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

ABPath::Path ABPath::GetNearhoodNodes(const GraphNode& node) const {
    Path neighbours;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const GraphNode* next = mMap->At(node.gridX + dx, node.gridY + dy);
            if (next && next != &node && next->canWalk) neighbours.push_back(next);
        }
    }
    return neighbours;
}

int ABPath::GetAroundNodeCost(const GraphNode& from, const GraphNode& to) {
    const int dx = std::abs(to.gridX - from.gridX), dy = std::abs(to.gridY - from.gridY);
    return std::min(dx, dy) * kDiagonalCost + std::abs(dx - dy) * kStraightCost;
}

int ABPath::GetHCost(const GraphNode& from, const GraphNode& to) {
    return (std::abs(to.gridX - from.gridX) + std::abs(to.gridY - from.gridY)) * kStraightCost;
}

void deleteSpecialNode(ABPath::Path& path) {
    for (size_t i = 0; i + 2 < path.size();) {
        if (AreInLine(*path[i], *path[i + 1], *path[i + 2])) {
            path.erase(path.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            ++i;
        }
    }
}

}  // namespace lk
