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
    // Along the way so far, in world units.
    float travelled = 0;
    const GraphNode* parent = nullptr;

    std::pair<int, int> Rank() const { return {gCost + hCost, hCost}; }
};

// Measured over the floor.
bool IsWithin(Vec3 a, Vec3 b, float room) { return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z)) < room; }

bool AreInLine(const GraphNode& a, const GraphNode& b, const GraphNode& c) {
    return (b.gridX - a.gridX) * (c.gridY - a.gridY) == (c.gridX - a.gridX) * (b.gridY - a.gridY);
}

}  // namespace

bool ABPath::Setup(Vec3 start, Vec3 end, Path& path) const { return Setup(start, end, path, {}, 0); }

bool ABPath::Setup(Vec3 start, Vec3 end, Path& path, std::span<const Vec3> others, float room) const {
    return Setup(start, end, path, others, room, PassingWays{});
}

bool ABPath::Setup(Vec3 start, Vec3 end, Path& path, std::span<const Vec3> others, float room,
                   const PassingWays& passing) const {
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
    path = Search(*startNode, *endNode, others, room, passing, false);
    if (path.empty()) Log::Error("当前地点无法寻路！");
    return false;
}

ABPath::Path ABPath::WayClearOf(Vec3 start, Vec3 end, std::span<const Vec3> others, float room,
                                const PassingWays& passing) const {
    const GraphNode* startNode = IsInit() ? GetNodeByPos(start) : nullptr;
    const GraphNode* endNode = IsInit() ? GetNodeByPos(end) : nullptr;
    if (!startNode || !endNode || startNode == endNode) return {};
    return Search(*startNode, *endNode, others, room, passing, true);
}

ABPath::Path ABPath::Search(const GraphNode& start, const GraphNode& end, std::span<const Vec3> others, float room,
                            const PassingWays& passing, bool keepsClear) const {
    // Nobody can keep clear of someone who stands beside the start or the end of the way, and trying would only
    // leave no way at all: such a walk would then go straight through everyone. Of the ways that others walk, what
    // lies within a step aside from the start is left out too, so that the walk can step aside; but not from a way
    // that must keep clear, which is looked for while the others are still some way off.
    const auto isApart = [&](Vec3 at, float fromStart, float fromEnd) {
        return !IsWithin(at, start.position, fromStart) && !IsWithin(at, end.position, fromEnd);
    };
    std::vector<Vec3> standing;
    std::ranges::copy_if(others, std::back_inserter(standing), [&](Vec3 at) { return isApart(at, room, room); });
    std::vector<PassingWays::Point> walking;
    std::ranges::copy_if(passing.points, std::back_inserter(walking), [&](const PassingWays::Point& point) {
        return isApart(point.at, keepsClear ? 0 : 2 * passing.room, passing.room);
    });

    Taken taken{TakenCells(standing, room), {}};
    Path path;
    if (!walking.empty()) {
        taken.atSeconds = PassedCells(walking, passing.room);
        path = Search(start, end, taken, passing);
        taken.atSeconds.clear();
    }
    if (keepsClear) return path;
    if (path.empty() && !standing.empty()) path = Search(start, end, taken, passing);
    if (path.empty()) path = Search(start, end, Taken{}, passing);
    return path;
}

std::vector<bool> ABPath::TakenCells(std::span<const Vec3> others, float room) const {
    std::vector<bool> taken(mMap->nodes.size());
    if (others.empty()) return taken;
    for (size_t i = 0; i < mMap->nodes.size(); ++i) {
        const Vec3 cell = mMap->nodes[i].position;
        taken[i] = std::ranges::any_of(others, [&](Vec3 at) { return IsWithin(at, cell, room); });
    }
    return taken;
}

std::vector<std::vector<float>> ABPath::PassedCells(std::span<const PassingWays::Point> points, float room) const {
    std::vector<std::vector<float>> passed(mMap->nodes.size());
    for (size_t i = 0; i < mMap->nodes.size(); ++i) {
        for (const PassingWays::Point& point : points) {
            if (IsWithin(point.at, mMap->nodes[i].position, room)) passed[i].push_back(point.seconds);
        }
    }
    return passed;
}

ABPath::Path ABPath::Search(const GraphNode& start, const GraphNode& end, const Taken& taken,
                            const PassingWays& passing) const {
    std::vector<Visit> visits(mMap->nodes.size());
    const auto indexOf = [&](const GraphNode* node) { return static_cast<size_t>(node - mMap->nodes.data()); };
    const auto visitOf = [&](const GraphNode* node) -> Visit& { return visits[indexOf(node)]; };
    const auto isTaken = [&](const GraphNode* node, float travelled) {
        if (node == &end) return false;
        const size_t index = indexOf(node);
        if (index < taken.always.size() && taken.always[index]) return true;
        if (index >= taken.atSeconds.size()) return false;
        const float seconds = travelled * passing.secondsPerUnit;
        return std::ranges::any_of(taken.atSeconds[index],
                                   [&](float passed) { return std::abs(passed - seconds) < passing.seconds; });
    };

    Path open{&start};
    while (!open.empty()) {
        const auto best = std::ranges::min_element(open, {}, [&](auto* node) { return visitOf(node).Rank(); });
        const GraphNode* current = *best;
        open.erase(best);
        visitOf(current).list = Visit::List::Closed;
        if (current == &end) break;

        for (const GraphNode* next : GetNearhoodNodes(*current)) {
            const float travelled = visitOf(current).travelled + glm::distance(current->position, next->position);
            if (isTaken(next, travelled)) continue;
            Visit& visit = visitOf(next);
            const int cost = visitOf(current).gCost + GetAroundNodeCost(*current, *next);
            if (visit.list == Visit::List::None) {
                open.push_back(next);
            } else if (visit.list == Visit::List::Closed || cost >= visit.gCost) {
                continue;
            }
            visit = {Visit::List::Open, cost, GetHCost(*next, end), travelled, current};
        }
    }

    Path path;
    for (const GraphNode* node = &end; visitOf(node).parent; node = visitOf(node).parent) path.push_back(node);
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
