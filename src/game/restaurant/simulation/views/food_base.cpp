/*
 * Draws a food from the parts that its subclass lists in Parts. RefreshIcon hides and registers
 * the parts, lets Arrange settle positions and levels, then waits for the sheet, after which Draw
 * asks Parts again and shows the result. OnCreate runs the first refresh, and a change to
 * IsSpecailFood needs another. The registered nodes are also those that ShowWhiteLight lights and
 * OnDestroy takes out of the highlighter.
 */
#include "game/restaurant/simulation/views/food_base.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "game/frame/util/dynamic_sprites.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/simulation/record/order_book.h"
#include "game/restaurant/simulation/views/effects.h"
#include "game/restaurant/simulation/views/white_light_manager.h"

namespace lk {

namespace {

constexpr float kCrossSeconds = 0.2f;

}  // namespace

void FoodBase::Describe(Fields& f) {
    f("IsUI", IsUI);
    f("cha", cha);
}

void FoodBase::OnCreate() {
    DefaultIcon = node->FindDeep("default");
    if (cha) cha->SetActive(false);
    RefreshIcon();
}

void FoodBase::OnDestroy() {
    const Ref<WhiteLightManager> highlights = WhiteLightManager::Instance();
    if (!highlights) return;
    for (const Ref<Node> part : mRegistered) highlights->RemoveObjectFromMap(part);
}

std::string FoodBase::Sheet() const { return "UI/P001_Chef/UI/p001_icon_Atlas"; }

std::string FoodBase::AtFoodLevel(std::string_view prefix) const {
    const std::string item = UpgradeItemOf(GetFoodTypeName());
    // A negative level falls back to the food's own upgrade level, while 0 counts as a level. At
    // level 3 the prefix icon_Sugar0 gives icon_Sugar03.
    const int wanted = IsSpecailFood ? SpecialFoodLevel(item) : -1;
    return wanted >= 0 ? fmt::format("{}{}", prefix, wanted) : AtLevelOf(item, prefix);
}

std::string FoodBase::AtLevelOf(const std::string& item, std::string_view prefix) {
    return fmt::format("{}{}", prefix, UpgradeData::instance().GetUpgrageLockLevel(item));
}

void FoodBase::RefreshIcon() {
    mRegistered.clear();
    for (const Part& part : Parts()) {
        part.node->SetActive(false);
        WhiteLightManager::Instance()->AddObjectToMap(mRegistered.emplace_back(part.node));
    }
    // Must come before Draw, because Tea settles here the level that its sprite names use. The
    // loop above needs only the nodes.
    Arrange();
    WhenSheetLoaded(Sheet(), {this, &FoodBase::Draw});
}

void FoodBase::Draw() {
    if (DefaultIcon) DefaultIcon->SetActive(false);
    for (const Part& part : Parts()) {
        part.node->SetActive(part.isShown);
        GameUtil::SetDynamicSprite(part.node, Sheet(), part.sprite, true, true);
    }
}

void FoodBase::PlayMaxFoodAni() { GameUtil::PlayQAction(node, 1.2f, 0.4f); }

void FoodBase::ShowWhiteLight(Color color) {
    for (const Ref<Node> part : mRegistered) {
        WhiteLightManager::Instance()->ShowWhiteLight(part, WhiteLightManager::kTapSeconds, color);
    }
}

void FoodBase::PlayDeleteCha(bool showCha, Action onShown) {
    if (showCha && cha) cha->SetActive(true);
    // The wait is the same 0.2 s without the cross, so callers keep one timing.
    GameUtil::DelayCall(kCrossSeconds, onShown);
}

}  // namespace lk
