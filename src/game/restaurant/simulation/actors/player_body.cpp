// An actor's body: its model, its animations and moods, and the shopkeeper's tray.

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/blueprint.h"
#include "game/dressup/model.h"
#include "game/frame/animation/animator_controller.h"
#include "game/frame/util/scene_objects.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/views/effects.h"
#include "game/restaurant/simulation/views/white_light_manager.h"
#include "game/restaurant/simulation/walking/room.h"

namespace lk {

namespace {

// The layer of aniTray, which plays over layer 0, so that she can carry and walk at once.
constexpr int kTrayLayer = 1;
// She walks half as fast again as a guest.
constexpr float kShopkeeperPace = 3;
// Where the moods and the new outfit's sparkle play, from the anchor over the head.
constexpr Vec3 kEmotionOffset{0, 0, -1};
constexpr Vec3 kDressOffset{0, 0.28f, 1.26f};

// File names without their folders; the body's is also the name of the mesh node in its blueprint.
struct GuestLook {
    std::string body, texture;
};

// The nine common guests share four bodies; each VIP has its own.
GuestLook LookOf(PlayerId id) {
    switch (id) {
        case PlayerId::Guest01: return {"guest01", "guest01_d"};
        case PlayerId::Guest02: return {"guest01", "guest01s_d"};
        case PlayerId::Guest03: return {"guest04", "guest04_d"};
        case PlayerId::Guest04: return {"guest04", "guest04s_d"};
        case PlayerId::Guest05: return {"guest03", "guest03_d"};
        case PlayerId::Guest06: return {"guest03", "guest03s_d"};
        case PlayerId::Guest07: return {"guest03", "guest03s_d2"};
        case PlayerId::Guest08: return {"guest02", "guest02_d"};
        case PlayerId::Guest09: return {"guest02", "guest02s_d"};
        // An id spelled VipX would give vipx and vipx_d, so a new VIP's files must follow its
        // enumerator's name.
        default: return {Strings::ToLower(EnumName(id)), Strings::ToLower(EnumName(id)) + "_d"};
    }
}

}  // namespace

Routine Player::LoadGuest() {
    const GuestLook look = LookOf(_PlayerId());
    const Ref<Node> body = CreateInPlaceOf("Entities/Character/Blueprint/" + look.body, guest_pos);
    ChildrenObjectId = look.body;
    ChildrenObject = body->FindDeep(ChildrenObjectId);
    // The mesh is the key under which ShowWhiteLight and RemoveWhiteLight find the guest later.
    WhiteLightManager::Instance()->AddObjectToMap(ChildrenObject, ChildrenObject,
                                                  "Entities/Character/Texture/" + look.texture);
    if (IsVip()) PlayEffect("vip_show", paritcle_pos);
    AdoptBody(body);
    co_await NextFrame();
}

Routine Player::LoadManager() {
    const float factor = ScreenFactor();
    Log::Error("{}", factor);
    // A screen factor of 1.2 gives her a rate of 3.6.
    playerController->moveRate = kShopkeeperPace * factor;
    model = GameUtil::CreateShopkeeper(guest_pos, false);
    Log::Error("Manager model create model");
    AdoptBody(model->node);
    co_await NextFrame();

    // Needs the animator from AdoptBody, and must be known before RefreshTray, whose new tray
    // hangs from this hand.
    trayParent = animator->node->FindDeep("Bip001 R Hand");
    RefreshTray();
}

void Player::AdoptBody(Ref<Node> body) {
    animatorController = AnimatorController::Get(body);
    animator = body->GetInChildren<Animator>();
    shadow = body->Find("shadow");
}

// Loads a tray only when the level differs from curLevel, which begins at -1 so that the first
// call loads one. The level is noted before the load ends, so a further call at the same level
// starts no second load. Until the new tray arrives mTray is empty, and OnUpdate leaves it alone.
void Player::RefreshTray() {
    const int level = UpgradeData::instance().GetUpgrageLockLevel("Tray");
    if (level == curLevel) return;
    if (mTray) mTray->DestroyNow();
    mTray = nullptr;
    curLevel = level;

    const std::string path = fmt::format("Entities/Decoration/Blueprint/Pr_Tray0{}", level);
    const auto swapTray = [this](const Asset<Blueprint>& blueprint) {
        mTray = blueprint->Instantiate(trayParent);
        // Hidden until a tick finds food on it and shows it together with its animation.
        mTray->SetActive(false);
    };
    GameUtil::LoadBlueprintPromise(path).Then({this, swapTray});
}

void Player::ShowTrayWhileLoaded() {
    const bool isLoaded = ChefUI::Instance->IsHaveFoodInTray();
    // Acts only on a change, so the looping animation is not restarted each tick.
    if (isLoaded == mTray->IsActiveSelf()) return;
    mTray->SetActive(isLoaded);
    // At weight 0 the arm goes back to the animation of layer 0.
    animator->SetLayerWeight(kTrayLayer, isLoaded ? 1 : 0);
    if (isLoaded) PlayAnimation(AnimationName::aniTray, true, {}, kTrayLayer);
}

void Player::PlayAnimation(AnimationName name, bool isLoop, Action onEnd, int layer) {
    if (model) {
        model->PlayAnimation(name, isLoop, onEnd, layer, name == AnimationName::aniIdle01);
    } else if (animatorController && animator) {
        animatorController->PlayeAniamtion(animator, name, onEnd, layer, isLoop);
    } else if (!IsManager()) {
        // A guest without a body has nothing to play, so whatever waits for the end goes on at
        // once.
        onEnd();
    }
}

void Player::PlayIdle() { PlayAnimation(IsManager() ? AnimationName::aniIdle01 : AnimationName::aniIdle, true); }

void Player::PlayWalk() { PlayAnimation(IsManager() ? AnimationName::Walk01 : AnimationName::aniWalk, true); }

void Player::PlayAnimationAndIdle(AnimationName name, AnimationName idle) {
    // Asked again while the clip runs, it lets the clip play on. This compares names, so the
    // enumerator must be spelled like its clip.
    if (animator && animator->CurrentClipName() == EnumName(name)) return;
    PlayAnimation(name, false, {this, [this, idle] { PlayAnimation(idle, true); }});
}

void Player::PlayEmotion(std::string_view effect) {
    RemoveParticles();
    particle = PlayEffect(effect, paritcle_pos_new, kEmotionOffset);
}

void Player::RemoveParticles() {
    if (particle) particle->DestroyNow();
}

// Not kept in particle, so RemoveParticles and a change of mood leave it playing.
void Player::PlayDressParticle() { PlayEffect("upgrade_narrow", paritcle_pos_new, kDressOffset); }

void Player::ShowWhiteLight(float seconds) { WhiteLightManager::Instance()->ShowWhiteLight(ChildrenObject, seconds); }

void Player::RemoveWhiteLight() { WhiteLightManager::Instance()->RemoveObjectFromMap(ChildrenObject); }

}  // namespace lk
