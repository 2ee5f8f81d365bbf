/*
 * A level's row in the guest table becomes one reward, either coins or pearls. Show and Pay both
 * branch on the same isCoins, so the picture and number on screen match what is credited and
 * tracked.
 */
#include "game/restaurant/level/popups/task_reward.h"

#include "engine/ui/label.h"
#include "game/frame/analytics/fk_utils.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/util/dynamic_sprites.h"

namespace lk {

TaskReward TaskReward::Of(int level) {
    const GuestConfig& row = GuestConfigByte::At(level);
    // Coins win: a row with 50 coins and 3 pearls gives {true, 50}. Pearls are used only when the
    // coin field is 0 or less.
    return row.TaskRewardCion > 0 ? TaskReward{true, row.TaskRewardCion} : TaskReward{false, row.TaskRewardPearl};
}

void TaskReward::Show(Ref<Node> icon, Label& number) const {
    GameUtil::SetDynamicSprite(icon, "UI/Common/commonui_Atlas", isCoins ? "coin" : "pearl");
    number.SetText(fmt::format("+{}", amount));
}

void TaskReward::Pay() const {
    if (isCoins) {
        CommonUI::Instance->AddCoin(amount);
        FKUtils::TrackAddCoin(FKUtils::GetCoinType::Task, amount);
    } else {
        CommonUI::Instance->AddPearl(amount);
        FKUtils::TrackAddPearl(FKUtils::GetPearlType::Task, amount);
    }
}

}  // namespace lk
