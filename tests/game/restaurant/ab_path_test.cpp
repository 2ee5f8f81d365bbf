#include "game/restaurant/simulation/walking/ab_path.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/blueprint.h"
#include "game/restaurant/simulation/walking/a_star_manager.h"
#include "game/restaurant/simulation/walking/player_controller.h"
#include "support/engine_test.h"

namespace lk {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Cell (x, y) has its centre at (x, 0, y).
ABPath SearchOver(std::vector<std::string> rows) {
    const auto map = std::make_shared<StarMapData>();
    map->rows = std::move(rows);
    map->Setup({-0.5f, 0, -0.5f}, 0.5f);
    ABPath search;
    search.Initialize(map);
    return search;
}

Cells CellsOf(const ABPath::Path& path) {
    Cells cells;
    for (const GraphNode* cell : path) cells.emplace_back(cell->gridX, cell->gridY);
    return cells;
}

TEST(ABPath, AnswersAndPaths) {
    struct Case {
        const char* what;
        std::vector<std::string> floor;
        Vec2 from, to;
        bool isSameCell;
        Cells path;
    };
    const Case cases[] = {
        {"leaves out the start", {"...."}, {0, 0}, {3, 0}, false, {{1, 0}, {2, 0}, {3, 0}}},
        {"one cell", {"...."}, {1.1f, 0}, {0.8f, 0.3f}, true, {}},
        {"snaps to walkable cells", {"#..#"}, {-9, 0}, {3, 0}, false, {{2, 0}}},
        {"squeezes between corners", {"#.", ".#"}, {0, 0}, {1, 1}, false, {{1, 1}}},
        {"goes round a wall", {"...", ".#.", ".#."}, {0, 0}, {2, 0}, false, {{0, 1}, {1, 2}, {2, 1}, {2, 0}}},
        {"diagonals first", {"....", "...."}, {0, 0}, {3, 1}, false, {{1, 1}, {2, 1}, {3, 1}}},
        {"cut off", {".#."}, {0, 0}, {2, 0}, false, {}},
        {"no floor", {"##"}, {0, 0}, {1, 0}, false, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const ABPath search = SearchOver(each.floor);
        ABPath::Path path;
        EXPECT_EQ(search.Setup({each.from.x, 0, each.from.y}, {each.to.x, 0, each.to.y}, path), each.isSameCell);
        EXPECT_EQ(CellsOf(path), each.path);
    }
}

TEST(ABPath, EveryCellIsVisitedAndOnlyTheFloorIsWalkable) {
    const ABPath search = SearchOver({".#.", "..#"});
    int cells = 0, walkable = 0;
    search.GetNodes([&](const GraphNode&) { ++cells; });
    search.GetFromCanWalkNodes([&](const GraphNode&) { ++walkable; });
    EXPECT_EQ(cells, 6);
    EXPECT_EQ(walkable, 4);
}

TEST(ABPath, AWayKeepsClearOfOthersWhereThereIsRoomAndPassesThemWhereThereIsNot) {
    const ABPath hall = SearchOver(std::vector<std::string>(5, "......"));
    const Vec3 inTheWay{2, 0, 2}, besideTheEnd{5, 0, 3};
    const Vec3 standing[] = {inTheWay, besideTheEnd};
    ABPath::Path path;
    hall.Setup({0, 0, 2}, {5, 0, 2}, path, standing, 1.5f);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(CellsOf({path.back()}), (Cells{{5, 2}}));
    for (const GraphNode* cell : path) EXPECT_GE(glm::distance(cell->position, inTheWay), 1.5f);

    // Someone who set out from the same place hems in the start, yet the way still keeps clear of the rest.
    const Vec3 besideTheStart{1, 0, 2}, further{3, 0, 2};
    const Vec3 withACompanion[] = {besideTheStart, further};
    hall.Setup({0, 0, 2}, {5, 0, 2}, path, withACompanion, 1.5f);
    ASSERT_FALSE(path.empty());
    for (const GraphNode* cell : path) EXPECT_GE(glm::distance(cell->position, further), 1.5f);

    const ABPath corridor = SearchOver({"......"});
    const Vec3 inTheCorridor[] = {{2, 0, 0}};
    corridor.Setup({0, 0, 0}, {5, 0, 0}, path, inTheCorridor, 1.5f);
    EXPECT_EQ(CellsOf(path), (Cells{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
}

// One cell a second, and a cell is taken for a second and a half before and after someone walks by.
PassingWays WalkersAt(std::vector<PassingWays::Point> points, float room) {
    return {.points = std::move(points), .room = room, .seconds = 1.5f, .secondsPerUnit = 1};
}

// Two who meet in the hall pass a body's width apart; in a corridor they must pass close. Where another's way is
// crossed is taken only while that one is there, and a walk that cannot keep clear of walkers still keeps clear of
// those who stand.
TEST(ABPath, AWayKeepsClearOfTheWaysOfWalkersWhenTheyAreThere) {
    ABPath::Path path;
    // Coming the other way down the middle, to be at (4, y) when the walk would be.
    const auto comingTowards = [](int y) {
        return WalkersAt({{{8, 0, y}, 0}, {{6, 0, y}, 2}, {{4, 0, y}, 4}, {{3, 0, y}, 5}}, 1.2f);
    };
    const Cells straight{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}};
    const ABPath wide = SearchOver(std::vector<std::string>(5, "........."));
    wide.Setup({0, 0, 2}, {8, 0, 2}, path, {}, 0, comingTowards(2));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(CellsOf({path.back()}), (Cells{{8, 2}}));
    EXPECT_EQ(std::ranges::count(CellsOf(path), std::pair(4, 2)), 0);

    const ABPath corridor = SearchOver({"........."});
    corridor.Setup({0, 0, 0}, {8, 0, 0}, path, {}, 0, comingTowards(0));
    EXPECT_EQ(CellsOf(path), straight);

    const ABPath hall = SearchOver(std::vector<std::string>(5, "......"));

    // Across the hall at x = 3, long before the walk gets there.
    const PassingWays gone = WalkersAt({{{3, 0, 0}, 0}, {{3, 0, 2}, 0}, {{3, 0, 4}, 0}}, 1);
    hall.Setup({0, 0, 2}, {5, 0, 2}, path, {}, 0, gone);
    EXPECT_EQ(CellsOf(path), (Cells{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}));

    // Across the hall for as long as the walk could take: no way keeps clear, and the walk goes round who stands.
    PassingWays acrossTheHall =
        WalkersAt({{{3, 0, 0}, 3}, {{3, 0, 1}, 3}, {{3, 0, 2}, 3}, {{3, 0, 3}, 3}, {{3, 0, 4}, 3}}, 0.5f);
    acrossTheHall.seconds = 100;
    EXPECT_TRUE(hall.WayClearOf({0, 0, 2}, {5, 0, 2}, {}, 0, acrossTheHall).empty());
    const Vec3 standing[] = {{3, 0, 4}};
    hall.Setup({0, 0, 4}, {5, 0, 4}, path, standing, 1.5f, acrossTheHall);
    ASSERT_FALSE(path.empty());
    for (const GraphNode* cell : path) EXPECT_GE(glm::distance(cell->position, standing[0]), 1.5f);
}

TEST(ABPath, SmoothingKeepsOnlyTheCorners) {
    const ABPath search = SearchOver(std::vector<std::string>(4, "........"));
    ABPath::Path path;
    search.Setup({0, 0, 0}, {7, 0, 3}, path);
    deleteSpecialNode(path);
    EXPECT_EQ(CellsOf(path), (Cells{{1, 1}, {3, 3}, {7, 3}}));
}

TEST(ABPath, AClonedPathKeepsItsCellsOnceTheGridIsGone) {
    std::vector<GraphNode> cells;
    {
        const ABPath search = SearchOver({"...", ".#."});
        ABPath::Path path;
        search.Setup({0, 0, 0}, {2, 0, 1}, path);
        cells = PlayerController::ClonePath(path);
    }
    Cells kept;
    for (const GraphNode& cell : cells) {
        kept.emplace_back(cell.gridX, cell.gridY);
        EXPECT_TRUE(cell.canWalk);
        EXPECT_EQ(cell.position, Vec3(cell.gridX, 0, cell.gridY));
    }
    EXPECT_EQ(kept, (Cells{{1, 1}, {2, 1}})) << "round the wall";
}

using WalkMarks = EngineTest;

TEST_F(WalkMarks, AreWalkableForACellAndAHalfAroundThem) {
    const Ref<Node> scene = Blueprint(Json::parse(R"({
        "name": "grid", "AStarManager": {"allCanWalkNodes": ["mark"]},
        "children": [{"name": "mark", "at": [2, 0, 0]}]})"))
                                .Instantiate();
    const Ref<AStarManager> grid = scene->Get<AStarManager>();
    for (const auto& [at, diameter, isWalkable] : {std::tuple(Vec3(2, 0, 0), 0.1f, true),
                                                   {Vec3(3.5f, 0, 0), 1.0f, true},
                                                   {Vec3(2, 0, 1.6f), 1.0f, false},
                                                   {Vec3(0, 0, 0), 1.0f, false}}) {
        EXPECT_EQ(grid->IsCanWalk(at, diameter), isWalkable) << at.x << "," << at.z << " across " << diameter;
    }
    EXPECT_FALSE(Blueprint(Json::parse(R"({"name": "empty", "AStarManager": {}})"))
                     .Instantiate()
                     ->Get<AStarManager>()
                     ->IsCanWalk(Vec3(0), 100));
}

}  // namespace
}  // namespace lk
