/*
 * Manages the chef's tray: takes cooked food in, answers whether an order can be met, and lets
 * food go to a guest or into the bin. mFoodList is the state behind it all, and its index doubles
 * as the slot number, so the foods fill the slots from 0 without gaps. AddFood2UI appends at the
 * first free slot; RemoveFoodFromUI erases at once and lets CloseUpTray move the pictures up once
 * the removal animation has ended. The full-tray alarm and its hint run beside this, guarded by
 * IsPlayTip.
 */
#include "game/frame/analytics/game_events.h"
#include "game/frame/input/clicks.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/level/hud/floating_notes.h"
#include "game/restaurant/level/tutorial/hint.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/views/food_base.h"
#include "game/restaurant/simulation/views/white_light_manager.h"
#include "game/restaurant/simulation/walking/room.h"

namespace lk {

namespace {

constexpr const char* kTrayHighlight = "MaxTrayRedUI";
constexpr Color kAlarmRed{0.8f, 0.29f, 0.29f};

// Tray levels up to 1 give 2 slots, level 2 gives 4, and anything higher gives 5.
int SlotsAtLevel(int trayLevel) { return trayLevel <= 1 ? 2 : trayLevel == 2 ? 4 : 5; }

// Bun01 and Bun02 count as one food on the tray, so anything compared with its contents goes
// through here first.
FoodTypeName OnTray(FoodTypeName food) { return food == FoodTypeName::Bun02 ? FoodTypeName::Bun01 : food; }

// Feeds the counts that ReportLevelDetails sends. Food made during the tutorial is left out.
void CountCooked(FoodTypeName food) {
    ChefDataManager& level = *ChefDataManager::Instance;
    if (level.IsNewGuide) return;
    switch (Kitchen::HowMade(food)) {
        case Kitchen::FoodStatus::CookedFood: ++level.CompleteNeedSugarAndPastryCount; break;
        case Kitchen::FoodStatus::ComposeFood: ++level.CompleteNeedTeaCount; break;
        case Kitchen::FoodStatus::SteamingOrBakingFood: ++level.CompleteNeedBunAndBBQCount; break;
    }
}

}  // namespace

void ChefUI::WireTray() {
    const Ref<WhiteLightManager> lights = WhiteLightManager::Instance();
    lights->AddObjectToMap(kTrayHighlight, tray);
    for (int index = 0; const Ref<Node> slot : mFoodPosList) {
        lights->AddObjectToMap(kTrayHighlight, slot);
        for (const Ref<Node> lock : slot->Children()) lights->AddObjectToMap(kTrayHighlight, lock);
        // The index is captured by value; a reference would see the loop's later counts.
        GameUtil::AddClickEvent(slot, {this, [this, index] { OnClickSlot(index); }});
        ++index;
    }
    RefreshUI();
}

// Only ever takes locks away, so it can be called again after the tray level has risen. At level 2
// the locks of slots 0 to 3 go and slot 4 keeps its own.
void ChefUI::RefreshUI() {
    MaxFoodNum = SlotsAtLevel(UpgradeData::instance().GetUpgrageLockLevel("Tray"));
    for (int index = 0; index < MaxFoodNum; ++index) {
        for (const Ref<Node> lock : GetSlot(index)->Children()) lock->SetActive(false);
    }
}

void ChefUI::OnClickSlot(int index) {
    if (!mIsTrayTappable) return;
    if (const Ref<Node> lock = GetSlot(index)->Find("unlock"); lock && lock->IsActiveSelf()) {
        GameUtil::PlayQAction(lock);
        Common::PlaySoundEffect("Common:button");
        ShowLevelTip();
    } else {
        // A tap on an open but empty slot gives an index past the end of mFoodList, which
        // RemoveFoodFromUI ignores.
        RemoveFoodFromUI(index, true, true);
    }
}

void ChefUI::ShowLevelTip() { ShowFadingTip(level_tip, 30); }

Foods ChefUI::TrayFoods() const {
    Foods foods;
    for (const Ref<FoodBase> view : mFoodList) foods.push_back(view->GetFoodTypeName());
    return foods;
}

// Compares amounts, not mere presence: an order of Bun01 and Bun02 needs two Bun01 on the tray, so
// a single one fails with 1 >= 2. An empty order is always met.
bool ChefUI::IsHaveAllFood(const Foods& foods) const {
    const Foods held = TrayFoods();
    return std::ranges::all_of(foods, [&](FoodTypeName food) {
        return std::ranges::count(held, OnTray(food)) >= std::ranges::count(foods, OnTray(food), OnTray);
    });
}

// Picks the first match in the order of `foods`, not in the order of the tray.
FoodTypeName ChefUI::HaveFood(const Foods& foods) const {
    const auto found = std::ranges::find_if(foods, [this](FoodTypeName food) { return IsHaveFood(food); });
    return found == foods.end() ? FoodTypeName::None : *found;
}

// With several of the same food the one in the lowest slot is chosen; -1 means that there is none.
int ChefUI::GetFoodIndex(FoodTypeName food) const {
    const auto found = std::ranges::find(mFoodList, OnTray(food), &FoodBase::GetFoodTypeName);
    return found == mFoodList.end() ? -1 : static_cast<int>(found - mFoodList.begin());
}

void ChefUI::AddFood2UI(FoodTypeName food, Vec3 from) {
    if (IsUiMaxFood()) return PlayMaxFoodAni();
    if (food == FoodTypeName::None) return;

    // The foods are packed from slot 0, so the size of the list is the index of the first free
    // slot.
    const Ref<Node> slot = mFoodPosList.at(mFoodList.size());
    const Ref<Node> picture =
        GameUtil::InstantiateDump("UI/P001_Chef/Food/Food_ui/" + UpgradeItemOf(food) + "_ui.blueprint", slot->Parent());
    const Ref<FoodBase> view = picture ? picture->Get<FoodBase>() : nullptr;
    if (!view) return;

    constexpr float kDishScale = 0.7f;
    // Counted only once the picture has loaded, so that a food that never reaches the tray is not
    // reported as made.
    CountCooked(food);
    picture->SetLocalPosition(slot->LocalPosition());
    if (food != FoodTypeName::Tea) picture->SetLocalScale(kDishScale);
    mFoodList.push_back(view);
    ThrowOntoTray(view, from);
}

// A copy does the flying, so that the food itself can already be served or moved to another slot.
void ChefUI::ThrowOntoTray(Ref<FoodBase> view, Vec3 from) {
    constexpr float kSeconds = 0.3f, kStartScale = 0.3f;
    const Ref<Node> flyer = view->node->Clone(view->node->Parent());
    // Hidden after the clone is taken, because a clone of an inactive node would be inactive too.
    view->node->SetActive(false);
    flyer->SetPosition({from.x, from.y, 0});
    flyer->SetLocalScale(kStartScale);
    Tweens::Jump(flyer, view->node->Position(), 1, 1, kSeconds);
    Tweens::Scale(flyer, 1, kSeconds).OnComplete({flyer, [flyer, view] {
                                                      flyer->DestroyNow();
                                                      // The food may have been served or thrown away, and
                                                      // destroyed, during the 0.3 seconds of the flight.
                                                      if (!view) return;
                                                      view->node->SetActive(true);
                                                      view->ShowWhiteLight(WhiteLightManager::kNoTint);
                                                  }});
}

void ChefUI::PlayMaxFoodAni() {
    for (const Ref<FoodBase> view : mFoodList) view->ShowWhiteLight(kAlarmRed);
    Common::PlaySoundEffectOneShot("P001:009");
    WhiteLightManager::Instance()->ShowWhiteLight(kTrayHighlight, 0.5f, kAlarmRed);
    // Further taps while the hint is up repeat the flash and the sound, but neither restart the
    // hint nor its timer.
    if (!IsPlayTip) ShowTrayHint();
}

// Needs at least one food on the tray, since it reads the position of mFoodList.back().
void ChefUI::ShowTrayHint() {
    constexpr float kSeconds = 5;
    hint->Refresh(tray->Position() + Vec3(0, 0.5f, 0) * ScreenFactor(), "13", 0.8f, mFoodList.back()->node->Position());
    hint->RefreshHintHand(70, 1);
    hint->SetHandLayer(SortingLayer::PopupUI1);
    IsPlayTip = true;
    mTrayHint = After(kSeconds, {this, &ChefUI::HideTrayHint});
}

void ChefUI::HideTrayHint() {
    // Without this, the timer of a hint that was hidden early could cut the next one short.
    mTrayHint.Stop();
    IsPlayTip = false;
    if (hint) hint->Hide();
}

void ChefUI::FoodFlyToPos(FoodTypeName food, Vec3 to, float seconds, Action onLanded) {
    const int index = GetFoodIndex(food);
    // When the tray has no such food, onLanded is not called.
    if (index < 0) return;
    const Ref<Node> dish = mFoodList[index]->node;
    // Passing false for isDeleteFood keeps the node alive for the flight; the tween's end destroys
    // it instead. It is not counted as a discard either.
    RemoveFoodFromUI(index, false, false);
    Tweens::Move(dish, to, seconds).OnComplete({dish, [dish, onLanded] {
                                                    dish->Destroy();
                                                    if (onLanded) Common::PlaySoundEffect("Common:041");
                                                    onLanded();
                                                }});
}

// showCha marks a food thrown away by the player, which is counted and reported; isDeleteFood says
// whether the node is destroyed when the animation ends. An index outside the list changes
// nothing.
void ChefUI::RemoveFoodFromUI(int index, bool showCha, bool isDeleteFood) {
    if (index < 0 || index >= std::ssize(mFoodList)) return;
    HideTrayHint();
    if (showCha) {
        ++mDeleteFoodCount;
        ++GuestManager::DeleteTrayFoodCount;
        GameEvents::TrackClickButton(GameEvents::Button::DiscardFood);
        Common::PlaySoundEffect("P001:012");
    }

    // This reference keeps hold of the view after the erase, for the animation that follows.
    const Ref<FoodBase> view = mFoodList[index];
    mFoodList.erase(mFoodList.begin() + index);
    view->ShowWhiteLight(WhiteLightManager::kNoTint);
    view->PlayDeleteCha(showCha, {this, [this, view, isDeleteFood] {
                                      if (view && isDeleteFood) view->node->Destroy();
                                      CloseUpTray();
                                  }});
}

void ChefUI::RemoveFoodFromUI(const Foods& foods, bool showCha) {
    for (const FoodTypeName food : foods) RemoveFoodFromUI(food, showCha);
}

// Restores the match of list index and slot: after the food in slot 1 of four is removed, those in
// slots 2 and 3 move to 1 and 2.
void ChefUI::CloseUpTray() {
    for (int index = 0; const Ref<FoodBase> view : mFoodList)
        view->node->SetLocalPosition(GetSlot(index++)->LocalPosition());
}

}  // namespace lk
