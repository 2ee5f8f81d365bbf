// The one record of the level that is being played. It lives in the restaurant's scene, so every level starts afresh.
#pragma once

#include "engine/core/event.h"
#include "game/restaurant/simulation/record/guest_queue.h"
#include "game/restaurant/simulation/record/kitchen.h"
#include "game/restaurant/simulation/record/order_book.h"
#include "game/restaurant/simulation/record/seating.h"

namespace lk {

// What a helper card that has been accepted will do, and where its icon flies first.
struct CardEffect {
    Vec3 position{0};
    Action effect;
};

class ChefDataManager : public Component, public Seating, public GuestQueue, public OrderBook, public Kitchen {
public:
    static inline Ref<ChefDataManager> Instance;
    // The running level's onStoryCompleteCallback, for the dialogue to call at its end.
    static inline Callback<> OnStoryCompleteCallback;

    // Degrees by which the camera looks down, and so the tilt of whatever faces it.
    static constexpr float SCameraRotation = 33.8f;
    static Quat FacingCamera() { return Euler(SCameraRotation, 0, 0); }

    void OnCreate() override {
        Instance = this;
        OnStoryCompleteCallback = {this, &ChefDataManager::onStoryCompleteCallback};
    }

    // Set-up, once `level` is set.
    void InitRandomGuestArray();
    void InitManagerRegion(std::vector<CManagerWalkRegion> regions);

    // The level's row of the table; null when it has none.
    const GuestConfig* Row() const;
    static bool IsHaveGuestInScene(PlayerId id);

    // Stories

    bool IsStoryLevel() const;
    // The story party is queued and there are spots enough for it, so its dialogue will come.
    bool CanStoryPartyEnter() const;
    // The free story spots, when the guest leads the level's story and it has not been told yet.
    std::optional<Places> IsStoryGuest(PlayerId id, int count) const;
    // Those who came in to the story spots, leader first.
    Players GetStoryPlayerList() const;
    void onStoryCompleteCallback();

    // Helper cards. None, or false, when the card has nothing to work on and stays in the player's hand.

    std::optional<CardEffect> SteamingOrBakingFoodNoFail() const;
    std::optional<CardEffect> SteamingOrBakingFoodFastFinish() const;
    std::optional<CardEffect> ResetPatience() const;
    bool MustVIP();

    // The level's earnings, which reach the balances when its bill is closed.

    void AddCoin(int coins) { mCurLevelAddCoin += coins; }
    void AddPearl(int pearls) { mCurLevelPearl += pearls; }
    int GetAddCoin() const { return mCurLevelAddCoin; }
    int GetAddPearl() const { return mCurLevelPearl; }
    int mCurLevelAddCoin = 0;
    int mCurLevelPearl = 0;
    // From the bill's opening on: the save keeps the earnings until the balances hold them, so a quit loses nothing.
    bool mIsEarningsBooked = false;

    int level = 0;
    bool IsPause = false;
    bool IsNewGuide = false;
    // From the story party's entrance to the end of its dialogue.
    bool IsStory = false;
    // The story party has had its say but found no room yet.
    bool IsStoryPartyStranded = false;
    // The closing story runs, for which the shopkeeper walks although the level is paused.
    bool IsLastLevelStory = false;
    // MustVIP cards that have been played but not yet carried out.
    int nMustVipCount = 0;
    // While patience is checked or refilled, and while the MustVIP cards are carried out; each keeps the other of
    // its pair away.
    mutable bool IsCheckBleed = false;
    bool IsMustVip = false;

    // Raised with the station, table or counter that was tapped.
    Event<Ref<Node>> OnClickManagerRegionDelegate;

    // Reported at the level's end, together with the order book's counts.
    int ClickNeedBunAndBBQCount = 0;
    int CompleteNeedSugarAndPastryCount = 0;
    int CompleteNeedTeaCount = 0;
    int CompleteNeedBunAndBBQCount = 0;
    int BringBackLifeCount = 0;
    int TimeOutGuestCount = 0;

private:
    void OnClickManagerRegion(const CManagerWalkRegion& region);
};

}  // namespace lk
