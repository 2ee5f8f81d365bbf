#include "game/restaurant/simulation/stations/steaming_or_baking_food_bun.h"

#include <fmt/core.h>

#include "engine/scene/fields.h"
#include "game/frame/sound/common_sound.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/order_book.h"
#include "game/restaurant/simulation/stations/timer.h"
#include "game/restaurant/simulation/views/effects.h"
#include "game/restaurant/simulation/views/white_light_manager.h"

namespace lk {

namespace {

constexpr const char* kSteamSound = "P001:004";

// What the names of the buns' pictures say about the phase.
std::string_view PhaseMark(SteamingOrBakingFoodStatus phase) {
    using enum SteamingOrBakingFoodStatus;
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

void SteamingOrBakingFoodBun::PauseTimer() { mTimer->PauseTimer(); }

void SteamingOrBakingFoodBun::ToNotFire() {
    SteamingOrBakingFoodBase::ToNotFire();
    Common::StopSoundEffect(kSteamSound);
    DrawBuns();
}

void SteamingOrBakingFoodBun::FromNotGoodToGood() {
    SteamingOrBakingFoodBase::FromNotGoodToGood();
    DrawBuns();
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
    DrawBuns();
    if (!isInit) CelebrateUpgrade();
}

void SteamingOrBakingFoodBun::RefreshSteamer(int level, bool isInit) {
    mSteamerLevel = level;
    ShowStationSprite(Steamer, fmt::format("Steamer0{}", level));
    WhiteLightManager::Instance()->AddObjectToMap(BunType, Steamer);
    if (!isInit) CelebrateUpgrade();
}

void SteamingOrBakingFoodBun::DrawBuns() {
    One->SetActive(mBunLevel < 2);
    Two->SetActive(mBunLevel == 2);
    Three->SetActive(mBunLevel > 2);
    for (const Ref<Node> bun : FoodObject) {
        ShowStationSprite(bun, fmt::format("Bun{}0{}", PhaseMark(MFoodStatus), mBunLevel));
        WhiteLightManager::Instance()->AddObjectToMap(BunType, bun);
    }
    for (const Ref<Node> flower : {hua, hua2, hua3}) {
        if (!flower) continue;
        flower->SetActive(mBunLevel == kTopFoodLevel);
        ShowStationSprite(flower, fmt::format("hua{}", PhaseMark(MFoodStatus)));
    }
}

// The steamer and its buns are often upgraded together, and one sparkle does for both.
void SteamingOrBakingFoodBun::CelebrateUpgrade() {
    if (!mUpgradeEffect) mUpgradeEffect = Celebrate("upgrade_narrow", ParticlesRef);
}

LK_COMPONENT(SteamingOrBakingFoodBun);

}  // namespace lk
