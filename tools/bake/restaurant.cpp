// Derives the walk grids from the restaurant's floor areas, and checks what the guest flow takes for granted about
// its scene.
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bake/bake.h"
#include "engine/scene/fields.h"
#include "game/restaurant/simulation/walking/ab_path.h"
#include "game/restaurant/simulation/walking/room.h"

namespace lk::bake {

namespace {

// Flattens the baked scene into nodes with floor positions, samples the floor areas into a grid,
// and checks both grid and scene. The scene is read from bake.files, so this has to run after the
// step that puts it there. Restaurant keeps pointers into the parsed JSON, which must therefore
// outlive it. Require throws at the first failed check, by which time the grids are already
// emitted.
constexpr const char* kScene = "Scenes/P001_Chef.scene";
constexpr char kBlocked = '#';

// Gives the passed value when the key is absent; operator[] on const JSON must not be asked for a
// missing key.
template <class T>
T Member(const Json& object, const char* key, T value) {
    if (object.contains(key)) FieldCodec<T>::Read(value, FieldReader(object[key]));
    return value;
}

// A stored node, placed on the floor. Turns are left out: floor areas lie along the room's axes.
struct Placed {
    const Json* node;
    Vec2 at, scale;

    Rect InRoom(const Rect& local) const { return Rect::Between(at + local.Min() * scale, at + local.Max() * scale); }
};

// Depth first, parents before children, and without the root itself. Height is dropped: x and z
// become the floor's two axes. Under a parent at x 1 with scale 2, a child at x 3 lands at 1 + 3 *
// 2 = 7.
void Collect(const Placed& parent, std::vector<Placed>& all) {
    if (!parent.node->contains("children")) return;
    for (const Json& child : parent.node->at("children")) {
        const Vec3 at = Member(child, "at", Vec3(0)), scale = Member(child, "scale", Vec3(1));
        const Placed placed{&child, parent.at + Vec2(at.x, at.z) * parent.scale, parent.scale * Vec2(scale.x, scale.z)};
        all.push_back(placed);
        Collect(placed, all);
    }
}

class Restaurant {
public:
    explicit Restaurant(const Json& scene) { Collect({&scene, Vec2(0), Vec2(1)}, mNodes); }

    const Json& Component(const char* type) const {
        return Find(type, [type](const Json& node) { return node.contains(type); }).node->at(type);
    }

    // By the last step of a reference.
    const Placed& Named(const std::string& path) const {
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the
        // name.
        const std::string name = path.substr(path.rfind('/') + 1);
        return Find(name, [&](const Json& node) { return node.value("name", "") == name; });
    }

    // A point is walkable when some open rect holds it and no blocked rect of any area is too
    // near. Blocked wins whatever the order, so it returns at once while open only sets a flag.
    bool IsWalkable(Vec2 point) const {
        bool isOnFloor = false;
        for (const Placed& placed : mNodes) {
            if (!placed.node->contains("FloorArea")) continue;
            const Json& area = placed.node->at("FloorArea");
            for (const Rect& open : Member(area, "open", std::vector<Rect>())) {
                isOnFloor |= placed.InRoom(open).Contains(point);
            }
            for (const Rect& blocked : Member(area, "blocked", std::vector<Rect>())) {
                const Rect box = placed.InRoom(blocked);
                // The distance to the nearest point of the box, 0 inside it: from a box between
                // (0, 0) and (2, 1), the point (3, 1) is 1 away. The clearance is not scaled with
                // the node.
                const float distance = glm::distance(point, glm::clamp(point, box.Min(), box.Max()));
                if (distance < Member(area, "clearance", FloorArea::kClearance)) return false;
            }
        }
        return isOnFloor;
    }

private:
    const Placed& Find(const std::string& what, auto test) const {
        const auto found = std::ranges::find_if(mNodes, [&](const Placed& placed) { return test(*placed.node); });
        if (found == mNodes.end()) throw std::runtime_error("the restaurant has no " + what);
        return *found;
    }

    std::vector<Placed> mNodes;
};

void Require(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error(what);
}

std::shared_ptr<StarMapData> DeriveGrid(const Restaurant& room) {
    const Json& settings = room.Component("AStarManager");
    const Vec2 corner = room.Named(settings.at("LeftBottomPos")).at;
    const float radius = settings.at("radius");
    const auto grid = std::make_shared<StarMapData>();
    // The row with the largest z comes first.
    for (int y = settings.at("rawCount").get<int>() - 1; y >= 0; --y) {
        std::string& row = grid->rows.emplace_back();
        for (int x = 0; x < settings.at("colCount").get<int>(); ++x) {
            // Samples the middle of a cell that is 2 * radius wide: with the corner at -5 and
            // radius 0.25, cell 3 is at -5 + 0.25 * 7 = -3.25.
            row += room.IsWalkable(corner + radius * Vec2(2 * x + 1, 2 * y + 1)) ? StarMapData::kWalkable : kBlocked;
        }
    }
    grid->Setup({corner.x, 0, corner.y}, radius);
    return grid;
}

void CheckConnected(const std::shared_ptr<StarMapData>& grid) {
    ABPath search;
    search.Initialize(grid);
    const GraphNode* middle = search.GetNodeByPos(Vec3(0));
    Require(middle, "nowhere is walkable");

    // Serves as both queue and visited list. The loop goes by index because push_back can move the
    // elements.
    ABPath::Path reached{middle};
    for (size_t i = 0; i < reached.size(); ++i) {
        for (const GraphNode* next : search.GetNearhoodNodes(*reached[i])) {
            if (std::ranges::count(reached, next) == 0) reached.push_back(next);
        }
    }
    for (const GraphNode& cell : grid->nodes) {
        // Compares addresses, so the search and this loop must use the same grid.
        Require(!cell.canWalk || std::ranges::count(reached, &cell) > 0,
                fmt::format("the floor at x {:.1f}, z {:.1f} is cut off", cell.position.x, cell.position.z));
    }
}

void CheckPlaces(const Restaurant& room) {
    const Json& page = room.Component("P001");
    // A missing list counts as 0, so it meets the requirements below instead of raising a JSON
    // error.
    const auto count = [&](const char* list) { return page.value(list, Json::array()).size(); };
    Require(count("Table01") == 1 && count("Table02") == 2, "table 1 needs one seat, and table 2 two");
    Require(count("Table01FoodPos") == 3 && count("Table02FoodPos") == 3, "each table needs three food slots");
    Require(count("WaitRegion") >= 2 && count("StoryRegion") >= 2,
            "a party needs two waiting places and two story spots");
    Require(count("CheckOutBubblePos") == count("CheckOut") && count("BillTxtPos") == count("CheckOut"),
            "each checkout slot needs a bubble anchor and a bill anchor");

    const Json& camera = room.Named(room.Component("PlayerManager").at("MainCamera")).node->at("Camera");
    Require(camera.value("orthographic", true), "the camera must be orthographic");
}

}  // namespace

void BakeRestaurant(Bake& bake) {
    if (!bake.files.contains(kScene)) return;
    // Complaints name the YAML source, not the baked scene.
    bake.Try(std::string(kScene) + ".yaml", [&] {
        const Json scene = Json::parse(bake.files.at(kScene));
        const Restaurant room(scene);
        const auto grid = DeriveGrid(room);
        // The tablet's room is the phone's, grown by the same factor as its cells.
        for (const char* asset : {"StarMapData.asset", "StarMapData_ipad.asset"}) bake.Emit(asset, ToJson(*grid));
        CheckConnected(grid);
        CheckPlaces(room);
    });
}

}  // namespace lk::bake
