// The restaurant's page. It dresses the room, offers upgrades, and then drives the guest flow until the level ends.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "engine/input/input.h"
#include "game/frame/input/pointer.h"
#include "game/frame/page/p_base.h"
#include "game/progression/cards/card_item_data.h"
#include "game/restaurant/level/tutorial/p001_guide.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/seating.h"

namespace lk {

class Collider;
class P001Guide;
class UpGradeBase;

class P001 : public PBase {
public:
    PageNumber GetPageNum() const override { return PageNumber::P001; }
    void Describe(Fields& f) override;

    // Guests are coming, or the tutorial has begun.
    bool IsPlaying() const { return !MainLoopCoroutine.IsDone(); }

    // In the order in which the room is dressed, from the back to the front. "Tray" has no objects in the room: the
    // shopkeeper and the HUD show it.
    static constexpr std::array<const char*, 16> UpgradeList{"Wall",   "DTable", "CTable", "Steamer", "Bun", "Counter",
                                                             "Abacus", "BBQS",   "BBQ",    "Table",   "Tea", "Plate",
                                                             "Pastry", "SugarS", "Sugar",  "Tray"};

    // The button that opens the task again.
    Ref<Node> GetTaskTip() const { return task_tip; }
    void SetTaskTipVisible(bool visible) { task_tip->SetActive(visible); }
    // Called as play begins; the shopkeeper has nothing to say then.
    void PlayIdleVoice() {}

    // From creation to the start of play.
    void InitChefUI();
    // The first showing of the upgrade levels.
    Routine Init() { return ShowUpgrade(true); }
    // The first pass dresses the room; a later one shows what was bought in the shop, and then play starts.
    Routine ShowUpgrade(bool isInit);
    Routine ShowUpgradeDialog();
    Routine StartGame();
    void ShowStartGameTxt();
    // A tap on a station sends the shopkeeper there.
    static void onClickManagerRegionDelegate(Ref<Node> clicked) { GuestManager::ManagerWalk(clicked); }
    static Vec3 Vector3DToUI(Vec3 world) { return GameUtil::Vector3DToUI(world); }

    // The tutorial, which a component of its own runs.
    void InitNewGuide();
    Routine NewGuide();
    // The guest of the present lesson pays.
    void GuestChecktOut();
    // The collider of the room under the present tap, if any.
    static Ref<Collider> GetClickCollider(Vec2 tap = Input::PointerPosition());

    // Seconds between two groups of guests.
    int EnterGuestTime = 0;
    // When the last group came in, in whole seconds of the local clock.
    std::int64_t randomGuestTime = 0;
    // Set as the page goes: the level's loop stops at its next cycle.
    bool IsEndMainLoop = false;
    // The running level loop.
    RoutineHandle MainLoopCoroutine;
    // Opens the task popup; set as play starts. The first showing, `isInit`, begins play as it closes.
    Callback<bool> OnTaskTipCallback;

private:
    using Upgradables = std::vector<Ref<UpGradeBase>>;

    // From creation to the start of play (p001.cpp)

    void SuperAwake() override;
    void SuperStart() override;
    void OnFinishLoading() override;
    void SuperDestroy() override;

    void RegisterScene();
    static bool PlayHelperCard(PropCardType card);
    void OpenTaskTip(Action onClosed = {});
    void BeginPlay();

    // Showing the upgrade levels (p001_upgrades.cpp)

    void InitUpgradeList();
    Routine DressRoom();
    Routine UnlockDecorations();
    Routine ShowBoughtUpgrades();
    // `isSpread` waits for a frame with time to spare before each object.
    Routine RefreshUpgrade(std::string key, bool isInit, bool isSpread = false);

    // Play, and its end (p001_loop.cpp)

    Routine MainLoop();
    Routine PlayCycle();
    Routine AdmitGuestsWhenDue();
    void OnLevelEnd(int stars);
    Routine TellClosingStory();

    void OnClickHome() override;
    void OnHomeYesClick() override;
    void OnHomeCloseClick() override;

    // Scene: where guests and the shopkeeper stand

    Places Table01, Table02, Table01FoodPos, Table02FoodPos;
    Ref<Node> Table01BubblePos, Table02BubblePos, TableEatFood02;
    Places CheckOut, CheckOutBubblePos, BillTxtPos;
    Places WaitRegion, StoryRegion;
    // The entrances, which are also the exits.
    Places StartPosList;
    std::vector<CChef> ChefPos;
    std::vector<CManagerWalkRegion> ManagerWalkRegionList;

    // Scene: helpers for laying it out, the stations, and what shows an upgrade level

    Places EditorDeleteObject, EditorHideObject;
    Ref<Node> Pos;
    Ref<Node> TeaBubblePos, BBQTimerPos, BunTimerPos01, BunTimerPos02;
    Ref<Node> BBQFood, BunFood01, BunFood02;
    // Reopen the task; either may be empty.
    Ref<Node> task_tip, task_tip_webgl;
    Upgradables RefUpgradePrFloor, RefUpgradeDTable, RefUpgradeCounter, RefUpgradeCTable, RefUpgradeTable,
        RefUpgradeSteamer, RefUpgradeBun, RefUpgradeAbacus, RefUpgradeBBQ, RefUpgradeTea, RefUpgradePastry,
        RefUpgradeSugarS, RefUpgradeSugar;

    // The pause between two cycles of the level's loop.
    static constexpr Seconds _02Seconds{0.1f};

    int mCurrentLevel = 1;
    // The first guest of the tutorial has paid, on this or an earlier day.
    bool mIsCompleteNewGuide = false;
    // By upgrade key. A station that has not opened yet is missing.
    std::map<std::string, Upgradables, std::less<>> mUpgradeList;
    // The first dressing of the room has ended, with what it had to present; play waits for it.
    bool mCompleteUpgradeInit = false;
    // A station is new in this level, and its food has been announced.
    bool mIsNewFoodShown = false;
    // The tutorial's phase and its hint, which the component that runs the tutorial keeps up.
    NewGuideStep mNewGuideStep = NewGuideStep::NewGuideStory;
    Ref<Hint> mHint;
    Ref<P001Guide> mGuide;
    friend class P001Guide;
};

}  // namespace lk
