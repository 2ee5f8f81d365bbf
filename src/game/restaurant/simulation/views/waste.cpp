/*
 * Turns the dishes to the camera and wobbles a warning dot, which starts hidden during the new
 * guide.
 */
#include "game/restaurant/simulation/views/waste.h"

#include "engine/scene/fields.h"
#include "game/frame/util/tween_effects.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"

namespace lk {

namespace {

constexpr float kWobbleStrength = 2;

}  // namespace

void Waste::Describe(Fields& f) {
    f("waste", waste);
    f("warn", warn);
}

void Waste::OnStart() {
    if (waste) waste->SetRotation(ChefDataManager::FacingCamera());
    GuestManager::IsNewGuide() ? HideWarn() : ShowWarn();
}

// Stops the wobble here as well, since the dishes can go while the dot still moves.
void Waste::OnDestroy() { GameUtil::StopNewDotAnim(warn); }

void Waste::ShowWarn() {
    warn->SetActive(true);
    GameUtil::PlayNewDotAnim(warn, kWobbleStrength);
}

void Waste::HideWarn() {
    GameUtil::StopNewDotAnim(warn);
    warn->SetActive(false);
}

LK_COMPONENT(Waste);

}  // namespace lk
