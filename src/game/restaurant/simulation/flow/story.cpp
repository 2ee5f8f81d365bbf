// The tutorial's guests and welcome, and the dialogue that opens a story level.

#include "engine/core/log.h"
#include "game/restaurant/level/dialogue/p001_talk.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/flow/placement.h"
#include "platform/bridge/kd_application.h"

namespace lk::GuestManager {

namespace {

// Clear floor in the middle of the room.
constexpr Vec3 kSpeechPlace{1.46f, 0, 1.04f};
constexpr float kSpeechLean = 20;
constexpr float kSpeechTurnSeconds = 0.2f;

// Does not fall back to the waiting area: without room for the whole group, no guest is made and
// the routine ends.
Routine AdmitForLesson(CGuest group, Foods order, Ref<Node> entrance) {
    Log::Error("客人数量：{}", group.GuestIdList.size());
    if (const auto room = RoomFor(group.GuestStatus, group.GuestIdList.size())) {
        // Every member gets the same order, so each of the two VIPs asks for both foods.
        co_await Admit(group, *room, entrance, [order](Player&) { return order; });
    }
}

void OpenStoryDialogue(const Players& party) {
    Log::Error("GuestManager.s_IsShowStory = true");
    // Both flags are set as the dialogue opens, because ShowStoryBubble runs again at the next
    // steps and would otherwise open another one over it.
    s_IsShowStory = true;
    party.front()->IsShowStoryBubble = true;
    const Ref<P001_Talk> talk = P001_Talk::Create(Actors().GameUI);
    talk->TalkDelegate.Add(ChefDataManager::Instance, [] { ChefDataManager::OnStoryCompleteCallback(); });
    talk->ShowBox(party.front()->bubble_pos, party.size() > 1 ? party[1]->bubble_pos : nullptr);
}

}  // namespace

Routine EnterNewGuideGuest01(Ref<Node> entrance) {
    return AdmitForLesson(GuestQueue::GetNewGuideCommonGuest(), {FoodTypeName::Sugar}, entrance);
}

Routine EnterNewGuideGuest02(Ref<Node> entrance) {
    return AdmitForLesson(GuestQueue::GetNewGuideVipGuest(), {FoodTypeName::Tea, FoodTypeName::Bun01}, entrance);
}

void StageManagerForSpeech() {
    // The turn takes time, while the move below happens at once.
    Tweens::Rotate(Shopkeeper()->node, Euler(kSpeechLean, 0, 0), kSpeechTurnSeconds);
    Shopkeeper()->node->SetLocalPosition(kSpeechPlace);
}

Routine ShowNewGuideStoryBubble(Action onComplete) {
    co_await Until(KDApplication::HasTimeInFrame);
    const Ref<Node> shopkeeper = Shopkeeper()->node;
    // Place and facing are captured before StageManagerForSpeech changes them; read any later,
    // they would bring her back to the speech place instead of her work.
    const auto returnToWork = [=, place = shopkeeper->LocalPosition(), facing = shopkeeper->Rotation()] {
        shopkeeper->SetLocalPosition(place);
        Tweens::Rotate(shopkeeper, facing, kSpeechTurnSeconds);
        onComplete();
    };
    StageManagerForSpeech();
    const Ref<P001_Talk> talk = P001_Talk::Create(Actors().GameUI);
    talk->TalkDelegate.Add(shopkeeper, returnToWork);
    talk->ShowBox(Shopkeeper()->bubble_pos);
}

Routine ShowStoryBubble() {
    const Players party = Record().GetStoryPlayerList();
    // Only the first of the party has to have arrived; the others may still be walking.
    if (!party.empty() && party.front()->HasArrived() && !party.front()->IsShowStoryBubble && !s_IsShowStory) {
        OpenStoryDialogue(party);
    }
    co_await NextFrame();
}

void CheckStoryRegion() {
    const Players party = Record().GetStoryPlayerList();
    if (party.empty()) return;
    std::optional<Placement> room = RoomOrWait(party.front()->mGuestStatus, party.size());
    // Set while neither the wanted area nor the waiting area has room, and cleared by the first
    // try that succeeds.
    Record().IsStoryPartyStranded = !room;
    if (!room) return;
    // Even a lone story guest takes a seat, not the middle of the settee.
    room->center = nullptr;
    room->Send(party);
}

}  // namespace lk::GuestManager
