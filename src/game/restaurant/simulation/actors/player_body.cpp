// An actor's body: its model, its animations and moods, and the shopkeeper's tray.

#include <fmt/core.h>

#include "engine/animation/animator.h"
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

namespace lk {

namespace {

constexpr int kTrayLayer = 1;
// Guests carry no tray. Their legs sit there under whatever the rest of them plays, so that a clip's end waits for
// the clip alone.
constexpr int kSeatLayer = 1;
constexpr float kSitDownSeconds = 0.35f;
// Getting up is quicker, since the walk has begun.
constexpr float kStandUpSeconds = 0.2f;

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
        default: return {Strings::ToLower(EnumName(id)), Strings::ToLower(EnumName(id)) + "_d"};
    }
}

}  // namespace

Routine Player::LoadGuest() {
    const GuestLook look = LookOf(mPlayerId);
    const Ref<Node> body = CreateInPlaceOf("Entities/Character/Blueprint/" + look.body, guest_pos);
    ChildrenObject = body->FindDeep(look.body);
    WhiteLightManager::Instance()->AddObjectToMap(ChildrenObject, ChildrenObject,
                                                  "Entities/Character/Texture/" + look.texture);
    if (IsVip()) PlayEffect("vip_show", paritcle_pos);
    AdoptBody(body);
    co_await NextFrame();
}

Routine Player::LoadManager() {
    model = GameUtil::CreateShopkeeper(guest_pos, false);
    AdoptBody(model->node);
    co_await NextFrame();

    trayParent = animator->node->FindDeep("Bip001 R Hand");
    RefreshTray();
}

void Player::AdoptBody(Ref<Node> body) {
    animator = body->GetInChildren<Animator>();
    shadow = body->Find("shadow");
}

void Player::RefreshTray() {
    const int level = UpgradeData::instance().GetUpgrageLockLevel("Tray");
    if (level == mTrayLevel) return;
    mTrayLevel = level;

    const std::string path = fmt::format("Entities/Decoration/Blueprint/Pr_Tray0{}", level);
    const auto swapTray = [this](const Asset<Blueprint>& blueprint) {
        if (mTray) mTray->DestroyNow();
        mTray = blueprint->Instantiate(trayParent);
        mTray->SetActive(false);
    };
    GameUtil::LoadBlueprintPromise(path).Then({this, swapTray});
}

void Player::ShowTrayWhileLoaded() {
    const bool isLoaded = ChefUI::Instance->IsHaveFoodInTray();
    if (isLoaded == mTray->IsActiveSelf()) return;
    mTray->SetActive(isLoaded);
    animator->SetLayerWeight(kTrayLayer, isLoaded ? 1 : 0);
    if (isLoaded) PlayAnimation(AnimationName::aniTray, true, {}, kTrayLayer);
}

void Player::PlayAnimation(AnimationName name, bool isLoop, Action onEnd, int layer) {
    if (model) {
        model->PlayAnimation(name, isLoop, onEnd, layer, name == AnimationName::aniIdle01);
    } else if (animator) {
        AnimatorController::PlayeAniamtion(animator, name, onEnd, layer, isLoop);
    } else if (!IsManager()) {
        onEnd();
    }
}

void Player::PlayIdle() { PlayAnimation(IsManager() ? AnimationName::aniIdle01 : AnimationName::aniIdle, true); }

void Player::PlayWalk() { PlayAnimation(IsManager() ? AnimationName::Walk01 : AnimationName::aniWalk, true); }

void Player::PlayAnimationAndIdle(AnimationName name, AnimationName idle) {
    if (animator && animator->CurrentClipName() == EnumName(name)) return;
    // By then the actor may have been sent on, and must not be stopped in mid-stride.
    const auto resume = [this, name, idle] {
        if (animator && animator->CurrentClipName() == EnumName(name)) PlayAnimation(idle, true);
    };
    PlayAnimation(name, false, {this, resume});
}

void Player::Sit(bool isSeated) {
    if (IsManager() || !animator) return;
    if (isSeated && animator->CurrentClipName(kSeatLayer).empty()) {
        animator->SetLayerSilent(kSeatLayer, true);
        PlayAnimation(AnimationName::aniSit, true, {}, kSeatLayer);
    }
    animator->SetLayerWeight(kSeatLayer, isSeated ? 1 : 0, isSeated ? kSitDownSeconds : kStandUpSeconds);
}

void Player::PlayEmotion(std::string_view effect) {
    RemoveParticles();
    particle = PlayEffect(effect, paritcle_pos_new);
}

void Player::RemoveParticles() {
    if (particle) particle->DestroyNow();
}

void Player::PlayDressParticle() { PlayEffect("upgrade_narrow", paritcle_pos); }

void Player::ShowWhiteLight(float seconds) { WhiteLightManager::Instance()->ShowWhiteLight(ChildrenObject, seconds); }

void Player::RemoveWhiteLight() { WhiteLightManager::Instance()->RemoveObjectFromMap(ChildrenObject); }

}  // namespace lk
