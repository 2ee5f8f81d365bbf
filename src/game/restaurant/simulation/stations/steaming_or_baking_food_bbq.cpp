/*
 * Adds a turning roast, flames and sounds to the cooking station. The roast is a model that loads
 * in the background, so the phase handlers do their base work first and leave the roast alone
 * while there is none. Once it arrives, PlaceRoast paints it for the phase that holds at that
 * moment. The roast and the grill have separate levels: the first picks the model and its
 * textures, the second the stick and the grill's sprites.
 */
#include "game/restaurant/simulation/stations/steaming_or_baking_food_bbq.h"

#include <fmt/core.h>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/fields.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/util/scene_objects.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/views/effects.h"
#include "game/restaurant/simulation/views/white_light_manager.h"

namespace lk {

namespace {

constexpr const char* kCoalsSound = "P001:010";
constexpr const char* kSizzleSound = "P001:001";
constexpr float kSecondsPerTurn = 10;

// What the names of the roast's textures say about the phase.
int PhaseNumber(SteamingOrBakingFoodStatus phase) {
    using enum SteamingOrBakingFoodStatus;
    // Unlit and cooking share number 1. A roast of level 1 thus goes from `Pr_BBQ_a01_d` to
    // `Pr_BBQ_a02_d` when good and `Pr_BBQ_a03_d` when burnt.
    return phase == GoodFood ? 2 : phase == BurntFood ? 3 : 1;
}

}  // namespace

void SteamingOrBakingFoodBBQ::Describe(Fields& f) {
    SteamingOrBakingFoodBase::Describe(f);
    f("Stick", Stick);
    f("BBQRef", BBQRef);
    f("BBQS", BBQS);
    f("BBQS_S", BBQS_S);
}

void SteamingOrBakingFoodBBQ::Fire() {
    SteamingOrBakingFoodBase::Fire();
    // Kept in the base class's field, so that the base ToNotFire puts the flames out. The base
    // Fire has already removed any earlier ones.
    FireParticles = PlayEffect("fire", BBQS);
    if (!BBQ) return;
    Common::PlaySoundEffect(kCoalsSound);
    Common::PlaySoundEffect(kSizzleSound);
    SpinRoast();
}

void SteamingOrBakingFoodBBQ::ToNotFire() {
    SteamingOrBakingFoodBase::ToNotFire();
    Common::StopSoundEffect(kSizzleSound);
    Common::StopSoundEffect(kCoalsSound);
    // Init also comes through here, possibly before a roast has loaded.
    if (!BBQ) return;
    PaintRoast();
    // The spin ends before the roast goes back to its placeholder; a live tween would go on
    // turning it afterwards.
    mSpin.Kill();
    TakePlaceOf(BBQ, BBQRef);
}

void SteamingOrBakingFoodBBQ::FromNotGoodToGood() {
    SteamingOrBakingFoodBase::FromNotGoodToGood();
    Common::PlaySoundEffect("P001:002");
    if (BBQ) PaintRoast();
}

void SteamingOrBakingFoodBBQ::FromGoodToBurnt() {
    SteamingOrBakingFoodBase::FromGoodToBurnt();
    ++GuestManager::BurntBBQCount;
    if (!BBQ) return;
    Common::PlaySoundEffect("P001:011");
    PaintRoast();
    // The burnt roast stops at whatever angle it has reached, and returns to its placeholder only
    // in ToNotFire.
    mSpin.Kill();
}

// A damaged saved level would name no letter; it takes the nearest.
std::string SteamingOrBakingFoodBBQ::RoastName() const {
    // Levels count from 1 and letters from 0: level 3 reads index 2 and gives `Pr_BBQ_c`, while 0
    // gives `a` and 9 gives `e`.
    return fmt::format("Pr_BBQ_{}", _ch[std::clamp(mBBQLevel, 1, static_cast<int>(_ch.size())) - 1]);
}

void SteamingOrBakingFoodBBQ::RefreshBBQ(int level, bool isInit) {
    mBBQLevel = level;
    if (BBQ) BBQ->DestroyNow();
    // `isInit` is captured by value, because the load may finish after this call has returned.
    const auto place = [this, isInit](const Asset<Blueprint>& roast) { PlaceRoast(*roast, isInit); };
    GameUtil::LoadBlueprintPromise("Entities/Character/Blueprint/" + RoastName() + "01").Then({this, place});
}

void SteamingOrBakingFoodBBQ::PlaceRoast(const Blueprint& roast, bool isInit) {
    // Of two refreshes in quick succession, the later roast replaces the earlier.
    if (BBQ) BBQ->DestroyNow();
    BBQ = roast.Instantiate(BBQRef->Parent());
    meshRendererBBQ = BBQ->GetInChildren<MeshRenderer>();
    TakePlaceOf(BBQ, BBQRef);
    if (!isInit) Celebrate("upgrade_narrow", BBQ);

    // Registered with its raw look, and then given the look of the phase.
    const Ref<WhiteLightManager> highlights = WhiteLightManager::Instance();
    // The entry of the roast that was just replaced goes before the new one is added under the
    // same key.
    highlights->RemoveObjectFromMap(ChefToPosName::BBQ);
    highlights->AddObjectToMap(ChefToPosName::BBQ, BBQ, fmt::format("Entities/Character/Texture/{}01_d", RoastName()));
    PaintRoast();
}

void SteamingOrBakingFoodBBQ::PaintRoast() {
    ShowModelTexture(BBQ, fmt::format("Entities/Character/Texture/{}0{}_d", RoastName(), PhaseNumber(MFoodStatus)));
}

void SteamingOrBakingFoodBBQ::SpinRoast() {
    // The guard keeps a second lighting from stacking another spin on a running one. Linear easing
    // makes the loops join without a jerk, at 360 / 10 = 36 degrees a second.
    if (!mSpin) mSpin = Tweens::RotateBy(BBQ, {360, 0, 0}, kSecondsPerTurn).SetEase(Ease::Linear).SetLoops(kForever);
}

void SteamingOrBakingFoodBBQ::RefreshBBQS(int level, bool isInit) {
    mBBQSLevel = level;
    // Two grill levels share a stick: level 4 shows `stick02_d` with `Grill04`, and level 5 shows
    // `stick03_d` with `Grill05`.
    const int stick = level == 1 || level == 2 ? 1 : level == 3 || level == 4 ? 2 : 3;
    ShowModelTexture(Stick, fmt::format("Entities/Character/Texture/stick0{}_d", stick));
    ShowStationSprite(BBQS, fmt::format("Grill0{}", level));
    ShowStationSprite(BBQS_S, fmt::format("Grill0{}_s", level));
    // On the roast, which may still be on its way.
    if (!isInit) Celebrate("upgrade_narrow", BBQ);
}

void SteamingOrBakingFoodBBQ::PlayParticle() { Celebrate("upgrade_long02", node); }

LK_COMPONENT(SteamingOrBakingFoodBBQ);

}  // namespace lk
