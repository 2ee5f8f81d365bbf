/*
 * Runs the level as a loop with a short pause between cycles, and handles its end. A cycle does
 * one thing: the tutorial, a story bubble, or a round of guest flow in which GuestManager's checks
 * run in turn and a new group may then come in. OnLevelEnd reports and records the result and goes
 * home, by way of the closing story if the last level was won.
 */
#include "game/frame/config/level_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/util/device.h"
#include "game/frame/util/values.h"
#include "game/progression/main_data.h"
#include "game/restaurant/level/dialogue/p001_talk.h"
#include "game/restaurant/level/level_report.h"
#include "game/restaurant/level/level_result.h"
#include "game/restaurant/level/p001.h"
#include "game/restaurant/level/tutorial/p001_guide.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"

namespace lk {

namespace {

void GoHome() { LoadingScene::GotoScene(PageNumber::P000); }

}  // namespace

// The starting stamp is a small number, not a time of day. With an interval of 20 it is 20, so the
// clock minus the stamp is far above 20 and AdmitGuestsWhenDue does not hold the first group back.
Routine P001::MainLoop() {
    // The first group comes in at once.
    randomGuestTime = EnterGuestTime;
    while (!IsEndMainLoop && !GuestManager::s_IsGameEnd) {
        if (GuestManager::IsNewGuide()) {
            co_await NewGuide();
        } else if (GuestManager::IsStory() && !GuestManager::s_IsShowStory) {
            co_await GuestManager::ShowStoryBubble();
        } else if (!GuestManager::IsPauseGame() && !GuestManager::CheckGameFail(mCurrentLevel)) {
            // A paused game skips the round, and CheckGameFail with it, but the loop keeps turning
            // and so notices the resume by itself.
            co_await PlayCycle();
        }
        co_await _02Seconds;
    }
}

Routine P001::PlayCycle() {
    co_await GuestManager::CheckBleedToZeroGuest(StartPosList);
    co_await GuestManager::CheckWaitRegion();
    co_await GuestManager::CheckTableRegion();
    co_await GuestManager::CheckCheckOutRegion(StartPosList);
    co_await GuestManager::CheckGameEnd();
    // Without this return a new group could walk into a level that has just ended.
    if (GuestManager::s_IsGameEnd) co_return;
    co_await GuestManager::ReplaceMustVip();
    co_await AdmitGuestsWhenDue();
}

// The interval is of the local clock, so it runs on during pauses. A clock that is set back starts it again, or the
// guests would wait for the old time to come round before the level could go on.
Routine P001::AdmitGuestsWhenDue() {
    const std::int64_t now = GameUtil::GetTimeStampL();
    if (now < randomGuestTime) randomGuestTime = now;
    if (now - randomGuestTime < EnterGuestTime) co_return;
    // Stamped before the group is let in, so the time that its entrance takes counts towards the
    // next interval.
    randomGuestTime = now;
    if (!StartPosList.empty()) co_await GuestManager::EnterRandomGuest(GameUtil::SortRandom(StartPosList).front());
}

void P001::OnLevelEnd(int stars) {
    const bool isWon = stars > 0;
    ReportLevelEnd(isWon ? LevelOutcome::Won : LevelOutcome::Lost, stars);
    ReportLevelDetails();
    LevelResult::Record(mCurrentLevel, stars);

    if (isWon && mCurrentLevel == MainData::kLastLevel) {
        Start(TellClosingStory());
    } else {
        After(2, GoHome);
    }
}

Routine P001::TellClosingStory() {
    const Ref<Player> shopkeeper = PlayerManager::Instance->GetPlayer(PlayerId::Manager);
    ChefDataManager::Instance->IsLastLevelStory = true;
    shopkeeper->WalkTo(ChefDataManager::Instance->GetChefPos(ChefToPosName::Bill),
                       ToDestinationState::EnterManagerEndStory);
    // The request is dropped if she is on her way there already.
    shopkeeper->mToDestinationState = ToDestinationState::EnterManagerEndStory;
    co_await Until{[shopkeeper] { return shopkeeper->HasArrived(); }};
    co_await Seconds(6);

    // LevelLock holds the story's row just while the talk is up; the played level must be put back
    // before the page goes.
    MainData::instance().LevelLock = MainData::kClosingStoryRow;
    GuestManager::StageManagerForSpeech();
    const Ref<P001_Talk> talk = P001_Talk::Create(GameUI);
    talk->ShowBox(shopkeeper->bubble_pos);
    CommonUI::Instance->jump->SetActive(false);
    // PopUpBill::CloseWindow switches scene touch off, so it has to come back on for the talk.
    SetSceneTouchEnable(true);
    co_await Until{[talk] { return !talk; }};
    co_await Seconds(1);

    MainData::instance().LevelLock = mCurrentLevel;
    GoHome();
}

void P001::OnClickHome() {
    PBase::OnClickHome();
    GuestManager::PauseGame();
}

void P001::OnHomeCloseClick() { GuestManager::ResumeGame(); }

void P001::OnHomeYesClick() {
    ReportLevelEnd(LevelOutcome::Left);
    GoHome();
}

}  // namespace lk
