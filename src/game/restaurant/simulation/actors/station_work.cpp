/*
 * Carries out one visit of the shopkeeper to a station, started by the DoFood state. The spot
 * where she stands tells which food is made there, and the way it is made picks the branch: tea is
 * put together piece by piece, a steamer or oven advances by one step, and cooked food goes
 * straight to the tray. Food from all three reaches the tray through PutOnTray, which refuses it
 * when the tray is full.
 */
#include "game/restaurant/simulation/actors/station_work.h"

#include "game/frame/input/pointer.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"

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

// A piece out of its turn only makes her shake her head.
void AddTeaPiece(Player& shopkeeper, const Kitchen& kitchen, TeaPice piece) {
    if (!kitchen.IsRightOrderPice(piece)) return shopkeeper.PlayAnimation(AnimationName::aniHeadShake);
    kitchen.ShowTeaBubble();
    // Only the last piece needs room on the tray, since it completes the tea. Earlier pieces are
    // accepted even when the tray is full.
    if (ChefUI::Instance->IsUiMaxFood() && kitchen.IsLastPice()) return ChefUI::Instance->PlayMaxFoodAni();

    const auto takeTea = [](Vec3 cup) {
        PutOnTray(FoodTypeName::Tea, cup);
        ChefDataManager::Instance->HideTeaBubble();
    };
    kitchen.AddFoodPice2List(piece);
    kitchen.ShowPice({ChefDataManager::Instance, takeTea});
}

// One visit does one thing: it lights a cold station, takes food that is done, or throws out burnt
// food. Food that is not done yet is left alone.
void TendStation(const Kitchen& kitchen, FoodTypeName food) {
    using enum SteamingOrBakingFoodStatus;
    switch (kitchen.GetFoodStatus(food)) {
        case NotFire: kitchen.Fire(food); break;
        case NotGoodFood: break;
        case GoodFood: {
            // A station without the spot where its food comes out keeps the food.
            const Ref<Node> out = kitchen.GetNewFoodPos(food);
            // The station is emptied only once the tray has taken the food, so a full tray leaves
            // it where it is.
            if (out && PutOnTray(food, out->Position())) kitchen.ResetFood(food);
            break;
        }
        case BurntFood: kitchen.ResetFood(food); break;
    }
}

}  // namespace

void WorkStation(Player& shopkeeper, Ref<Node> clicked, Ref<Node> spot) {
    const ChefDataManager& record = *ChefDataManager::Instance;
    const std::optional<FoodTypeName> food = Kitchen::FoodMadeAt(record.GetChefPosName(spot));
    if (!food) return;

    switch (Kitchen::HowMade(*food)) {
        case Kitchen::FoodStatus::ComposeFood:
            // The clicked node, not the spot, tells which tea piece was meant.
            AddTeaPiece(shopkeeper, record, record.GetChefPosNameByManagerWalkRegionList(clicked).Teapice);
            break;
        case Kitchen::FoodStatus::SteamingOrBakingFood:
            record.HideTeaBubble();
            TendStation(record, *food);
            break;
        case Kitchen::FoodStatus::CookedFood:
            record.HideTeaBubble();
            PutOnTray(*food, clicked->Position());
            break;
    }
}

}  // namespace lk
