#include "game/restaurant/simulation/walking/a_star_manager.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "game/frame/util/device.h"
#include "game/frame/page/loading_scene.h"
#include "game/restaurant/simulation/walking/room.h"

namespace lk {

void AStarManager::Describe(Fields& f) {
    f("colCount", colCount);
    f("rawCount", rawCount);
    f("radius", radius);
    f("LeftBottomPos", LeftBottomPos);
}

void AStarManager::Init() {
    const char* name = GameUtil::IsIpad() ? "StarMapData_ipad" : "StarMapData";
    Log::Error("{} Initialize.", name);
    starMapData = Resources::Load<StarMapData>(name);
    if (!starMapData) {
        Log::Error("{} load fail.", name);
        LoadingScene::GotoScene(PageNumber::P000);
        return;
    }
    starMapData->Setup(LeftBottomPos->Position(), radius * ScreenFactor());
    IsInit = true;
}

LK_COMPONENT(AStarManager);

}  // namespace lk
