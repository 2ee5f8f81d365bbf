/*
 * Checks whether a claim is due, then builds the panel from the blueprint for its orientation and
 * binds the request to it.
 */
#include "modules/dailybonus/daily_bonus_manager.h"

#include "engine/core/log.h"
#include "foundation/helpers/vessa_helper.h"

namespace lk {

Ref<DailyBonusMainScript> DailyBonusManager::Show(QORVEL::MODULE::DailyBonus::Request request) {
    if (!QORVEL::MODULE::DailyBonus::C::IsShouldClaimed(request.coins)) {
        Log::Info("daily gift NOT ready for claim !");
        return {};
    }
    // Copied before Bind, which takes the request by move. A refused call returns earlier and so
    // leaves the last panel's tuning as it was.
    ItemIconFitScale = request.itemIconFitScale;
    GiftItemIconFitScale = request.giftItemIconFitScale;
    BoxThanksBtnDelayShowTime = request.boxThanksBtnDelayShowTime;
    ThanksBtnDelayShowTime = request.thanksBtnDelayShowTime;
    IsNeedPlayVoice = request.isNeedPlayVoice;
    const char* blueprint = request.isLandscape ? "DailyBonusPanel" : "DailyBonusPanel_Portrait";
    const auto panel = VessaHelper::InstantiateBlueprint(blueprint)->Get<DailyBonusMainScript>();
    panel->Bind(std::move(request));
    return panel;
}

}  // namespace lk
