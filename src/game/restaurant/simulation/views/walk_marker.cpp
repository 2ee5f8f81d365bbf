/*
 * Looks up in each late update where a tap is sending the shopkeeper, and calls Point when that
 * has changed. The component's node takes the position and the pop while arrow takes the bob, so
 * the movements do not disturb each other. During a pause the last target is kept.
 */
#include "game/restaurant/simulation/views/walk_marker.h"

#include "engine/scene/fields.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/walking/player_controller.h"

namespace lk {

LK_COMPONENT(WalkMarker);

namespace {

// World units above the tapped thing's own point, and towards the camera, so that furniture never hides it.
constexpr Vec3 kAbove{0, 2, -1.5f};
constexpr float kPopSeconds = 0.25f, kBobSeconds = 0.45f, kBobHeight = 0.18f;

// Only these reasons raise the arrow, so a new errand that a tap can start has to be added here.
bool IsTappedErrand(ToDestinationState reason) {
    using enum ToDestinationState;
    return reason == EnterManagerToFood || reason == EnterManagerCheckOut || reason == EnterManagerTakeOutFood ||
           reason == EnterManagerTable01 || reason == EnterManagerTable02;
}

}  // namespace

void WalkMarker::Describe(Fields& f) { f("arrow", arrow); }

void WalkMarker::OnCreate() {
    arrow->SetActive(false);
    // Started once and looped for good: 0.45 s each way, so a full bob takes 0.9 s.
    Tweens::LocalMoveY(arrow, kBobHeight, kBobSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo)
        .SetTarget(this);
}

Ref<Node> WalkMarker::Destination() {
    const Ref<Player> shopkeeper =
        PlayerManager::Instance ? PlayerManager::Instance->GetPlayer(PlayerId::Manager) : nullptr;
    if (!shopkeeper || shopkeeper->HasArrived() || !IsTappedErrand(shopkeeper->mToDestinationState)) return {};
    // A tapped food comes before a tapped guest, and the end of the walk serves when neither is
    // set.
    if (shopkeeper->ClickFoodPos) return shopkeeper->ClickFoodPos;
    if (const Ref<Player> guest = shopkeeper->ClickPlayer) return guest->bubble_pos;
    return shopkeeper->playerController->EndPos;
}

void WalkMarker::OnLateUpdate() {
    const Ref<Node> destination = GuestManager::IsPause() ? mDestination : Destination();
    // Comes before the move below, so that the arrow is over a new target in the same frame.
    if (destination != mDestination) Point(destination);
    if (mDestination) node->SetPosition(mDestination->Position() + kAbove);
}

void WalkMarker::Point(Ref<Node> destination) {
    mDestination = destination;
    // An older pop would go on scaling the same node against the new one.
    mPop.Kill();
    arrow->SetActive(bool(destination));
    if (!destination) return;
    node->SetLocalScale(0.2f);
    mPop = Tweens::Scale(node, 1, kPopSeconds).SetEase(Ease::OutBack).SetTarget(this);
}

}  // namespace lk
