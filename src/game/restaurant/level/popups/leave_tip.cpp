#include "game/restaurant/level/popups/leave_tip.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "game/frame/analytics/game_events.h"
#include "game/frame/hud/common_ui.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"

namespace lk {

LK_COMPONENT(LeaveTip);

void LeaveTip::Describe(Fields& f) {
    PopupWindowBase::Describe(f);
    f("noBtn", noBtn);
    f("yesBtn", yesBtn);
    f("loss", loss);
    f("coins", coins);
    f("pearls", pearls);
    f("missTip", missTip);
    f("lossTip", lossTip);
}

void LeaveTip::OnCreate() {
    CommonUI::Instance->SetHomeSorting(SortingLayer::Default);
    BindButton(noBtn, {this, &LeaveTip::Stay});
    BindButton(yesBtn, {this, &LeaveTip::Leave});
    ShowWhatIsLost();
}

// A level pays only at its bill, so what it has earned so far goes with it.
void LeaveTip::ShowWhatIsLost() {
    const Ref<ChefDataManager> level = ChefDataManager::Instance;
    const bool losesEarnings = level && (level->mCurLevelAddCoin > 0 || level->mCurLevelPearl > 0);
    loss->SetActive(losesEarnings);
    lossTip->SetActive(losesEarnings);
    missTip->SetActive(!losesEarnings);
    if (!losesEarnings) return;
    // Each that is at stake, side by side, and one alone in the middle.
    const std::array stakes{std::pair{coins, level->mCurLevelAddCoin}, std::pair{pearls, level->mCurLevelPearl}};
    const bool both = std::ranges::all_of(stakes, [](const auto& stake) { return stake.second > 0; });
    for (const auto& [label, amount] : stakes) {
        const Ref<Node> counter = label->node->Parent();
        counter->SetActive(amount > 0);
        label->SetText(std::to_string(amount));
        if (!both) counter->SetLocalPosition({0, counter->LocalPosition().y, counter->LocalPosition().z});
    }
}

void LeaveTip::Stay() {
    CommonUI::Instance->homeButton->SetActive(true);
    GameEvents::TrackClickButton(GameEvents::Button::LeaveNo);
    Hide(0, false);
    CommonUI::Instance->RestoreHomeSorting();
    onCloseClick();
}

void LeaveTip::Leave() {
    GameEvents::TrackClickButton(GameEvents::Button::LeaveYes);
    Hide(0, false);
    onYesClick();
}

}  // namespace lk
