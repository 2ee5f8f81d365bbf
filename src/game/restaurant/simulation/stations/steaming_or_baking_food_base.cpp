/*
 * Runs a batch through its phases, with a dial as the clock. Init builds the dial and subscribes
 * to its events, so it must come before any other call that uses the dial. Fire starts the clock,
 * the dial's events move the status on to good and then burnt, and ResetFood brings the station
 * back to unlit. Derived stations override the phase handlers to add looks and sounds, and call
 * the base version first so that the status is already new.
 */
#include "game/restaurant/simulation/stations/steaming_or_baking_food_base.h"

#include "engine/scene/fields.h"
#include "game/frame/config/upgrade_tables.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/stations/timer.h"
#include "game/restaurant/simulation/views/effects.h"

namespace lk {

namespace {

using enum SteamingOrBakingFoodStatus;

constexpr float kCrossSeconds = 0.1f;

}  // namespace

void SteamingOrBakingFoodBase::Describe(Fields& f) {
    f("FoodObject", FoodObject);
    f("mFoodTypeName", mFoodTypeName);
    f("NewFoodPos", NewFoodPos);
    f("ParticlesRef", ParticlesRef);
    f("cha", cha);
}

void SteamingOrBakingFoodBase::Init(Ref<Node> dialAnchor) {
    dialAnchor->SetActive(false);
    _mTimer = CreateInPlaceOf("UI/P001_Chef/UI/Timing.blueprint", dialAnchor)->Get<Timer>();
    _mTimer->node->SetActive(false);
    ToNotFire();

    // The handlers are virtual, so a call through these member pointers reaches the override of
    // the derived station.
    _mTimer->fromNotGoodToGood.Add(this, &SteamingOrBakingFoodBase::FromNotGoodToGood);
    _mTimer->fromGoodToBurnt.Add(this, &SteamingOrBakingFoodBase::FromGoodToBurnt);
    _mTimer->fromToAllBurnt.Add(this, &SteamingOrBakingFoodBase::FromAllBurnt);
    _mTimer->foodNearToBurnt.Add(this, [this] { FoodNearToBurnt.Raise(mFoodTypeName); });
}

void SteamingOrBakingFoodBase::Fire() {
    ++ChefDataManager::Instance->ClickNeedBunAndBBQCount;
    MFoodStatus = NotGoodFood;
    if (FireParticles) FireParticles->DestroyNow();
    // The zones are set before the start, because starting adds up their lengths for the pointer's
    // speed.
    RefreshTimerBg();
    StartTimer();
}

void SteamingOrBakingFoodBase::StartTimer() {
    if (_mTimer->node->IsActiveSelf()) return;
    _mTimer->node->SetActive(true);
    _mTimer->StartTimer();
}

void SteamingOrBakingFoodBase::RefreshTimerBg() {
    const UpgradelItemsConfig* tool =
        UpgradelItemsConfigByte::Tem(UpgradeData::instance().GetUpgradeLockLevelKey(ToolItem()));
    // Without an entry for the tool's level, no time is saved and the full cooking time applies.
    _mTimer->RefreshBg(tool ? static_cast<float>(tool->time) : 0);
}

void SteamingOrBakingFoodBase::StopTimer() { _mTimer->StopTimer(); }

void SteamingOrBakingFoodBase::ResetFood() {
    _mTimer->node->SetActive(false);
    _mTimer->Reset();
    // The status has to be read before ToNotFire overwrites it, or the cross would never show.
    if (cha && MFoodStatus == BurntFood) {
        cha->SetActive(true);
        After(kCrossSeconds, {this, [this] { cha->SetActive(false); }});
    }
    ToNotFire();
}

void SteamingOrBakingFoodBase::NoFail() {
    _mTimer->ResetToGoodTime();
    // Applied at once, without waiting for the dial's next update.
    FromNotGoodToGood();
}

void SteamingOrBakingFoodBase::ToNotFire() {
    MFoodStatus = NotFire;
    if (Particles) Particles->DestroyNow();
    if (FireParticles) FireParticles->DestroyNow();
}

void SteamingOrBakingFoodBase::FromNotGoodToGood() {
    MFoodStatus = GoodFood;
    // This can run twice for one batch, once from NoFail and once from the dial, so the earlier
    // effect is removed before a new one plays.
    if (Particles) Particles->DestroyNow();
    Particles = PlayEffect("bun_all", ParticlesRef);
}

void SteamingOrBakingFoodBase::FromGoodToBurnt() { MFoodStatus = BurntFood; }

}  // namespace lk
