/*
 * Shows a steamer and its buns on top of the cooking station. Each change of phase or bun level
 * ends in DrawBuns, which picks the pictures from the current phase and level, so the handlers
 * must let the base class set the status before they draw. The pictures come from a sheet that may
 * still be loading, and the buns stay hidden until it is there. Upgrades to the steamer and to the
 * buns arrive separately but share one sparkle.
 */
#include "game/restaurant/simulation/stations/steaming_or_baking_food_bun.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/dynamic_sprites.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/order_book.h"
#include "game/restaurant/simulation/stations/timer.h"
#include "game/restaurant/simulation/views/effects.h"
#include "game/restaurant/simulation/views/white_light_manager.h"

namespace lk {

namespace {

constexpr const char* kSteamSound = "P001:004";
// While an upgrade's sparkle by this name plays, no other starts.
constexpr const char* kUpgradeEffectName = "UpgradeBunPartilce";

// What the names of the buns' pictures say about the phase.
std::string_view PhaseMark(SteamingOrBakingFoodStatus phase) {
    using enum SteamingOrBakingFoodStatus;
    // The mark goes between `Bun` and the level: at level 3 the pictures are `Bun03` while unlit
    // or cooking, `BunM03` when good and `BunB03` when burnt.
    return phase == GoodFood ? "M" : phase == BurntFood ? "B" : "";
}

}  // namespace

void SteamingOrBakingFoodBun::Describe(Fields& f) {
    SteamingOrBakingFoodBase::Describe(f);
    f("Steamer", Steamer);
    f("One", One);
    f("Two", Two);
    f("Three", Three);
    f("BunType", BunType);
    f("hua", hua);
    f("hua2", hua2);
    f("hua3", hua3);
}

void SteamingOrBakingFoodBun::Fire() {
    SteamingOrBakingFoodBase::Fire();
    Common::PlaySoundEffect(kSteamSound);
}

void SteamingOrBakingFoodBun::PauseTimer() { _mTimer->PauseTimer(); }

void SteamingOrBakingFoodBun::ToNotFire() {
    SteamingOrBakingFoodBase::ToNotFire();
    Common::StopSoundEffect(kSteamSound);
    DrawBuns();
}

void SteamingOrBakingFoodBun::FromNotGoodToGood() {
    SteamingOrBakingFoodBase::FromNotGoodToGood();
    DrawBuns();
    // Called after the redraw has been requested, when the status already reads GoodFood.
    OnFoodToGood();
}

void SteamingOrBakingFoodBun::FromGoodToBurnt() {
    SteamingOrBakingFoodBase::FromGoodToBurnt();
    DrawBuns();
    OnFoodToBurnt();
    Common::PlaySoundEffect("P001:011");
    ++GuestManager::BurntBunCount;
}

void SteamingOrBakingFoodBun::RefreshBun(int level, bool isInit) {
    mBunLevel = level;
    // Only the look changes here; a batch that is cooking keeps its phase and its time.
    DrawBuns();
    if (!isInit) CelebrateUpgrade();
}

void SteamingOrBakingFoodBun::RefreshSteamer(int level, bool isInit) {
    mSteamerLevel = level;
    ShowStationSprite(Steamer, fmt::format("Steamer0{}", level));
    // The steamer is registered under the same key as its buns, so the key stands for the whole
    // station.
    WhiteLightManager::Instance()->AddObjectToMap(BunType, Steamer);
    if (!isInit) CelebrateUpgrade();
}

// The buns are out of sight while their pictures may still be on the way, so that none shows an old look meanwhile.
void SteamingOrBakingFoodBun::DrawBuns() {
    // The three conditions exclude one another, so exactly one of the groups is active: level 1
    // shows One, level 2 shows Two, and level 3 or higher shows Three.
    One->SetActive(mBunLevel < 2);
    Two->SetActive(mBunLevel == 2);
    Three->SetActive(mBunLevel > 2);
    for (const Ref<Node> flower : {hua, hua2, hua3}) {
        if (flower) flower->SetActive(mBunLevel == kTopFoodLevel);
    }
    for (const Ref<Node> bun : FoodObject) {
        bun->SetActive(false);
        WhiteLightManager::Instance()->AddObjectToMap(BunType, bun);
    }
    // Phase and level are read when the callback runs, not when it is requested. If the batch
    // turns good while the sheet loads, an earlier request still draws the good picture, and
    // several waiting requests all draw the same state.
    WhenSheetLoaded(kStationSheet,
                    {node, [this] {
                         const std::string_view mark = PhaseMark(MFoodStatus);
                         for (const Ref<Node> bun : FoodObject) {
                             GameUtil::SetDynamicSprite(bun, kStationSheet, fmt::format("Bun{}0{}", mark, mBunLevel));
                             bun->SetActive(true);
                         }
                         for (const Ref<Node> flower : {hua, hua2, hua3}) {
                             // Flowers below the top level were switched off above and need no
                             // picture.
                             if (flower && flower->IsActiveSelf())
                                 GameUtil::SetDynamicSprite(flower, kStationSheet, fmt::format("hua{}", mark));
                         }
                     }});
}

// The steamer and its buns are often upgraded together, and one sparkle does for both.
void SteamingOrBakingFoodBun::CelebrateUpgrade() {
    // The running effect is recognised by its name alone, so the name given on the next line must
    // stay the one searched for here.
    if (node->FindDeep(kUpgradeEffectName)) return;
    if (const Ref<Node> effect = Celebrate("upgrade_narrow", Steamer)) effect->name = kUpgradeEffectName;
}

LK_COMPONENT(SteamingOrBakingFoodBun);

}  // namespace lk
