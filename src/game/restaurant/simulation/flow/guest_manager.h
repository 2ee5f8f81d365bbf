// The guest flow: what happens to a guest between the door and the bill. The restaurant page runs its steps in turn,
// ten times a second; each does its work at once and ends a frame later. The state is in ChefDataManager and the
// actors.
#pragma once

#include <string>

#include "game/restaurant/simulation/record/pos_base.h"

namespace lk::GuestManager {

// Called with the stars when the level's bill is closed.
inline Callback<int> OnGameEndCallback;
// The level's story dialogue has started.
inline bool s_IsShowStory = false;
inline bool s_IsGameEnd = false;
// Mishaps since the level's start or the last continue.
inline int BurntBunCount = 0;
inline int BurntBBQCount = 0;
inline int DeleteTrayFoodCount = 0;

// Pausing (guest_manager.cpp). Walks and stations stop for IsPause alone; taps, patience and the flow for all three.

bool IsStory();
bool IsPause();
inline bool IsPauseGame() { return IsStory() || IsPause(); }
bool IsNewGuide();
void PauseGame();
void ResumeGame();

// Admission (admission.cpp)

// Lets the front group of the queue in, if there is room for it.
Routine EnterRandomGuest(Ref<Node> entrance);
// Moves those who wait on to places that have come free.
Routine CheckWaitRegion();
// Carries out the MustVIP cards that have been played.
Routine ReplaceMustVip();

// Serving (serving.cpp)

// Sends the shopkeeper to the station, table or counter that was tapped.
void ManagerWalk(Ref<Node> clickFoodPos);
void ManagerWalk(ChefToPosName spot, Ref<Node> clickFoodPos, ToDestinationState reason, Ref<Player> clickPlayer);
void OnClickPlayerCallback(Ref<Player> guest);
PlayerInRegion GetGuestInRegion(Ref<Player> guest);

// Whether the tray holds something for the guests at a place, and who of them would get nothing.
struct TrayCheck {
    bool hasFood = false;
    Players unserved;
};
TrayCheck IsHaveFoodInTable(PlayerInRegion table);
TrayCheck IsHaveFoodInCheckOut();
bool IsHaveCheckOutGuest();

// A food's picture for the room or a bubble; empty for FoodTypeName::None.
Ref<Node> CreateFood(FoodTypeName food, Ref<Node> parent, bool isSpecialFood = false);
// Flies a guest's whole order from the tray to its table, `secondsApart` after each other; then its party eats.
void ServeWholeOrderAtTable(Ref<Player> leader, float secondsApart);
Routine CheckTableRegion();

// Checkout (checkout.cpp)

// Serves the take-out guest who was tapped, or takes payment from all who wait to pay.
Routine CheckCheckOutRegion(Places exits);
// Books a guest's coins and pearls, and shows them flying. The tutorial pays no bonuses.
enum class Bonuses { No, Yes };
void CollectPayment(Ref<Player> guest, Bonuses bonuses);
int GetFoodMoney(FoodTypeName food);
// The decorations' bonus, in percent.
float GetDecorateRatio();
// The guest's whole party leaves.
void DiveAwayGuest(Ref<Player> guest, Places exits);

// The upgrade that the level's special guest is waiting for. No item when there is none, or it has been bought.
struct SpecialDemand {
    std::string item;
    // -1 before the guest's first visit.
    int level = -1;
};
SpecialDemand GetSpecialGuestKey();

// Failure and the end (failure.cpp)

// The leaders whose patience has run out and who have not been sent away yet.
Players GetBleedToZeroGuest();
Routine CheckBleedToZeroGuest(Places exits);
// True when a limit of the level has been reached; the game is then paused and the lose popup open.
bool CheckGameFail(int level);
void ResetGameFailData();
// The level has a failure limit.
bool IsTaskLevel(int level);
Routine CheckGameEnd();

// The tutorial's guests, and stories (story.cpp)

// One take-out guest who wants a sugar treat.
Routine EnterNewGuideGuest01(Ref<Node> entrance);
// Two VIPs who want tea and a bun.
Routine EnterNewGuideGuest02(Ref<Node> entrance);
// Opens the shopkeeper's welcome, and does not wait for its end.
Routine ShowNewGuideStoryBubble(Action onComplete);
// Puts the shopkeeper on clear floor, facing the player, for a speech.
void StageManagerForSpeech();
// Opens the story's dialogue once its party has arrived.
Routine ShowStoryBubble();
// Moves the story party on after its dialogue. CheckWaitRegion tries again for as long as there is no room.
void CheckStoryRegion();

}  // namespace lk::GuestManager
