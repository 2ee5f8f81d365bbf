#include "game/restaurant/simulation/actors/station_work.h"

#include "game/frame/input/pointer.h"
#include "game/restaurant/level/bubbles/compose_bubble.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/stations/steaming_or_baking_food_base.h"

namespace lk {

namespace {

// False when the tray is full.
bool PutOnTray(FoodTypeName food, Vec3 from) {
    if (ChefUI::Instance->IsUiMaxFood()) {
        ChefUI::Instance->PlayMaxFoodAni();
        return false;
    }
    ChefUI::Instance->AddFood2UI(food, GameUtil::Vector3DToUI(from));
    return true;
}

void AddTeaPiece(Player& shopkeeper, TeaPice piece) {
    const Ref<ChefDataManager> record = ChefDataManager::Instance;
    const Ref<ComposeBubble> bubble = record->mComposeBubble;
    if (!bubble->IsRightOrderPice(piece)) return shopkeeper.PlayAnimation(AnimationName::aniHeadShake);

    record->ShowTeaBubble();
    if (ChefUI::Instance->IsUiMaxFood() && bubble->IsLastPice()) return ChefUI::Instance->PlayMaxFoodAni();

    bubble->AddFoodPice2List(piece);
    bubble->ShowPice({bubble, [record](Vec3 cup) {
                          PutOnTray(FoodTypeName::Tea, cup);
                          record->HideTeaBubble();
                      }});
}

void TendStation(SteamingOrBakingFoodBase& station) {
    using enum SteamingOrBakingFoodStatus;
    switch (station.MFoodStatus) {
        case NotFire: station.Fire(); break;
        case NotGoodFood: break;
        case GoodFood:
            if (PutOnTray(station.mFoodTypeName, station.GetNewFoodPos()->Position())) station.ResetFood();
            break;
        case BurntFood: station.ResetFood(); break;
    }
}

}  // namespace

void WorkStation(Player& shopkeeper, Ref<Node> clicked, Ref<Node> spot) {
    const ChefDataManager& record = *ChefDataManager::Instance;
    const std::optional<FoodTypeName> food = Kitchen::FoodMadeAt(record.GetChefPosName(spot));
    if (!food) return;

    switch (Kitchen::HowMade(*food)) {
        case Kitchen::FoodStatus::ComposeFood:
            AddTeaPiece(shopkeeper, record.GetChefPosNameByManagerWalkRegionList(clicked).Teapice);
            break;
        case Kitchen::FoodStatus::SteamingOrBakingFood:
            record.HideTeaBubble();
            TendStation(*record.StationOf(*food));
            break;
        case Kitchen::FoodStatus::CookedFood:
            record.HideTeaBubble();
            PutOnTray(*food, clicked->Position());
            break;
    }
}

}  // namespace lk
