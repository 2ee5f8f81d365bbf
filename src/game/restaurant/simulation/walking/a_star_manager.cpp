/*
 * Loads the walk grid made for this device and lays it out from a corner node, with cells scaled
 * to the screen. Init does both and sets IsInit on success; a path finder that calls CloneMap
 * earlier gets no grid, since ABPath ignores a null one. Path finders share the cells.
 */
#include "game/restaurant/simulation/walking/a_star_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/util/device.h"
#include "game/restaurant/simulation/walking/room.h"

namespace lk {

void AStarManager::Describe(Fields& f) {
    f("mAStarPathNode", mAStarPathNode);
    f("colCount", colCount);
    f("rawCount", rawCount);
    f("radius", radius);
    f("LeftBottomPos", LeftBottomPos);
    f("UnWalkRegion", UnWalkRegion);
    f("allCanWalkNodes", allCanWalkNodes);
}

void AStarManager::OnCreate() {
    Instance = this;
    if (mAStarPathNode) mAStarPathNode->SetActive(false);
}

void AStarManager::Init() {
    // The factor goes into the field itself, so it must come before the layout reads it, and a
    // second call would apply it again.
    radius *= ScreenFactor();
    leftBottomPos = LeftBottomPos->Position();
    Initialize(colCount, rawCount, leftBottomPos, radius, "");
    if (UnWalkRegion) UnWalkRegion->SetActive(false);
    // The page waits for the grid with taps off, so without one the level would hang with nobody in it.
    if (!starMapData) return LoadingScene::GotoScene(PageNumber::P000);
    IsInit = true;
}

void AStarManager::Initialize(int, int, Vec3 mapLeftBottomWorlPos, float cellRadius, std::string_view) {
    const char* name = GameUtil::IsIpad() ? "StarMapData_ipad" : "StarMapData";
    Log::Error("{} Initialize.", name);
    starMapData = Resources::Load<StarMapData>(name);
    if (!starMapData) return Log::Error("{} load fail.", name);
    starMapData->Setup(mapLeftBottomWorlPos, cellRadius);
}

// Looks at the marks and not at the grid: with a diameter of 0.2, a mark up to 0.3 away counts.
// Without marks the answer is false.
bool AStarManager::IsCanWalk(Vec3 worldPos, float diameter) const {
    const auto isNear = [=](Ref<Node> mark) { return glm::distance(mark->Position(), worldPos) <= 1.5f * diameter; };
    return std::ranges::any_of(allCanWalkNodes, isNear);
}

LK_COMPONENT(AStarManager);

}  // namespace lk
