/*
 * Checks the grid search, the trimming and copying of its paths, and the marks around which
 * AStarManager allows walking. SearchOver turns rows of text into a map, '.' for floor and '#' for
 * wall, and Setup fills a path with pointers to the cells of that grid. These pointers are good
 * only while the grid exists, so the search has to outlive the path unless ClonePath copies the
 * cells.
 */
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
    // The corner at -0.5 and the half size of 0.5 make cells one unit wide, with the first one
    // centred on 0.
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
    // The last string is the row y = 0 and the first one the highest. In "goes round a wall" the
    // walls therefore stand at (1, 0) and (1, 1), and the way leads over (1, 2).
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
        // The answer is true only when both ends fall into one cell, as 1.1 and 0.8 do in cell 1.
        // An empty path with false means that there is no way.
        EXPECT_EQ(search.Setup({each.from.x, 0, each.from.y}, {each.to.x, 0, each.to.y}, path), each.isSameCell);
        EXPECT_EQ(CellsOf(path), each.path);
    }
}

TEST(ABPath, EveryCellIsVisitedAndOnlyTheFloorIsWalkable) {
    const ABPath search = SearchOver({".#.", "..#"});
    int cells = 0, walkable = 0;
    search.GetNodes([&](const GraphNode&) { ++cells; });
    search.GetFromCanWalkNodes([&](const GraphNode&) { ++walkable; });
    // Two rows of three make 6 cells, and the two walls leave 4 to walk on.
    EXPECT_EQ(cells, 6);
    EXPECT_EQ(walkable, 4);
}

TEST(ABPath, SmoothingKeepsOnlyTheCorners) {
    const ABPath search = SearchOver(std::vector<std::string>(4, "........"));
    ABPath::Path path;
    search.Setup({0, 0, 0}, {7, 0, 3}, path);
    PlayerController::deleteSpecialNode(path);
    // The search goes diagonally to (3, 3) and then straight to (7, 3). The first cell, the turn
    // and the last cell stay; (2, 2) and the cells from (4, 3) to (6, 3) are dropped.
    EXPECT_EQ(CellsOf(path), (Cells{{1, 1}, {3, 3}, {7, 3}}));
}

TEST(ABPath, AClonedPathKeepsItsCellsOnceTheGridIsGone) {
    std::vector<GraphNode> cells;
    {
        const ABPath search = SearchOver({"...", ".#."});
        ABPath::Path path;
        search.Setup({0, 0, 0}, {2, 0, 1}, path);
        // Copied by value while the search is still alive; the pointers in the path end with this
        // block.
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
    // The grid finds its mark by the name of a child, here two units along x.
    const Ref<Node> scene = Blueprint(Json::parse(R"({
        "name": "grid", "AStarManager": {"allCanWalkNodes": ["mark"]},
        "children": [{"name": "mark", "at": [2, 0, 0]}]})"))
                                .Instantiate();
    const Ref<AStarManager> grid = scene->Get<AStarManager>();
    // With a diameter of 1, a distance of 1.5 still counts and 1.6 does not, whether along x or z.
    for (const auto& [at, diameter, isWalkable] : {std::tuple(Vec3(2, 0, 0), 0.1f, true),
                                                   {Vec3(3.5f, 0, 0), 1.0f, true},
                                                   {Vec3(2, 0, 1.6f), 1.0f, false},
                                                   {Vec3(0, 0, 0), 1.0f, false}}) {
        EXPECT_EQ(grid->IsCanWalk(at, diameter), isWalkable) << at.x << "," << at.z << " across " << diameter;
    }
    // Without marks nothing is walkable, however large the diameter.
    EXPECT_FALSE(Blueprint(Json::parse(R"({"name": "empty", "AStarManager": {}})"))
                     .Instantiate()
                     ->Get<AStarManager>()
                     ->IsCanWalk(Vec3(0), 100));
}

}  // namespace
}  // namespace lk
