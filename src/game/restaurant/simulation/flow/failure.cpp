// Guests who run out of patience, a level that fails and may be continued, and a level's natural end.

#include "engine/core/log.h"
#include "game/frame/config/level_tables.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/page/p_base.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/util/scene_objects.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/achievements/achievement_manager.h"
#include "game/restaurant/level/hud/chef_ui.h"
#include "game/restaurant/level/level_report.h"
#include "game/restaurant/level/popups/end_game.h"
#include "game/restaurant/level/popups/game_lose.h"
#include "game/restaurant/level/popups/pop_up_bill.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "game/restaurant/simulation/flow/placement.h"

namespace lk::GuestManager {

namespace {

constexpr float kGoHomeDelay = 0.5f;
// A continue refills the guests who have at most this share of their patience left.
constexpr float kRefillBelow = 0.75f;

// What one failure check found, which the lose popup's two actions hold on to.
struct GameFail {
    GameFailType gameFailType = GameFailType::None;
    bool IsGameFail = false;
};

GameFailType CauseOfFailure(const GuestConfig& row) {
    const auto reaches = [](auto count, int limit) { return limit > 0 && count >= limit; };
    if (reaches(std::ssize(GetBleedToZeroGuest()), row.NotBleedTo0)) return GameFailType::NotBleedTo0;
    if (reaches(BurntBunCount, row.NotBurntBun)) return GameFailType::NotBurntBun;
    if (reaches(BurntBBQCount, row.NotBurntBBQ)) return GameFailType::NotBurntBbq;
    if (reaches(DeleteTrayFoodCount, row.NotDeleteTrayFood)) return GameFailType::NotDeleteTrayFood;
    return GameFailType::None;
}

void GiveUp(GameFailType cause) {
    // The guest who failed the level was never sent away, and so has not been counted.
    if (cause == GameFailType::NotBleedTo0) ++Record().TimeOutGuestCount;
    ReportLevelEnd(LevelOutcome::Lost);
    PBase::SetSceneTouchEnable(false);
    GameUtil::DelayCall(kGoHomeDelay, [] { LoadingScene::GotoScene(PageNumber::P000); });
}

void RefillImpatientGuests() {
    for (const Ref<Player> guest : Actors().GetAllGuestPlayers()) {
        if (guest->IsShowGuestBubble && !guest->IsHideBubble() &&
            guest->GetBleed() <= guest->GetMaxBleed() * kRefillBelow) {
            guest->ResetBleed();
        }
    }
}

// Only the cause is mended, so a second limit that has been reached fails the level again.
void Continue(GameFailType cause) {
    ++Record().BringBackLifeCount;
    switch (cause) {
        case GameFailType::None: break;
        case GameFailType::NotBleedTo0: RefillImpatientGuests(); break;
        case GameFailType::NotBurntBun:
            Record().SteamingOrBakingFoodAllNoFail(FoodTypeName::Bun01);
            Record().SteamingOrBakingFoodAllNoFail(FoodTypeName::Bun02);
            BurntBunCount = 0;
            break;
        case GameFailType::NotBurntBbq:
            Record().SteamingOrBakingFoodAllNoFail(FoodTypeName::BBQ);
            BurntBBQCount = 0;
            break;
        case GameFailType::NotDeleteTrayFood: DeleteTrayFoodCount = 0; break;
    }
    ResumeGame();
}

void ClearScreenForBill() {
    ChefUI::Instance->SetPropsVisible(false);
    ChefUI::Instance->Hide();
    GameUtil::Hide("task_tip", Actors().GameUI);

    CommonUI& hud = *CommonUI::Instance;
    hud.homeButton->SetActive(false);
    hud.SetCountersActive(true);
    hud.SetCountersSorting(SortingLayer::PopupUI3);
    hud.SetCoinClickEnable(false);
    hud.SetPearlClickEnable(false);
}

// The bill's notes keep the look of its template unless the level has a task or a special guest.
void OpenBill() {
    const Ref<PopUpBill> bill = PopupWindowFactory::Open<PopUpBill>();
    if (IsTaskLevel(Record().level)) {
        bill->ShowTaskTip(true);
        bill->ShowSpecailGuestTip(false);
    } else if (!GetSpecialGuestKey().item.empty()) {
        bill->ShowTaskTip(false);
        bill->ShowSpecailGuestTip(true);
    }
}

void EndLevel() {
    Log::Error("GuestManager.CheckGameEnd: the level has ended");
    s_IsGameEnd = true;
    PauseGame();
    ClearScreenForBill();
    const Ref<Node> cheer = GameUtil::InstantiateDump("UI/P001_Chef/UI/EndGame.blueprint", Actors().GameUI);
    cheer->Get<EndGame>()->RefreshTxt(Record().level, {ChefDataManager::Instance, &OpenBill});
}

}  // namespace

Players GetBleedToZeroGuest() {
    if (Record().IsCheckBleed) return {};
    Players guests = Actors().GetAllGuestPlayers();
    std::erase_if(guests, [](Ref<Player> guest) { return !IsActiveLeader(guest) || guest->GetBleed() > 0; });
    return guests;
}

Routine CheckBleedToZeroGuest(Places exits) {
    for (const Ref<Player> guest : GetBleedToZeroGuest()) {
        guest->IsCompleteGuest = true;
        Record().IsCheckBleed = true;
        ++Record().TimeOutGuestCount;
        AchievementManager::Instance().IncreaseDoneNum(AchievementKey::kGuestLost);
        Record().AddDirty2Table(Record().GetTablePlayerInRegionPos(guest));
        guest->PlayAnimation(AnimationName::aniAngry02, false,
                             {guest, [guest, exits] { DiveAwayGuest(guest, exits); }});
        Record().IsCheckBleed = false;
    }
    co_await NextFrame();
}

bool CheckGameFail(int level) {
    const GameFailType cause = CauseOfFailure(GuestConfigByte::At(level));
    const GameFail failure{.gameFailType = cause, .IsGameFail = cause != GameFailType::None};
    if (!failure.IsGameFail) return false;

    PauseGame();
    const Ref<GameLose> popup = PopupWindowFactory::Create<GameLose>();
    popup->OnCloseCallback = {ChefDataManager::Instance, [failure] { GiveUp(failure.gameFailType); }};
    popup->OnGetfreeCallback = {ChefDataManager::Instance, [failure] { Continue(failure.gameFailType); }};
    popup->Show(SortingLayer::PopupUI4);
    return true;
}

void ResetGameFailData() { BurntBunCount = BurntBBQCount = DeleteTrayFoodCount = 0; }

bool IsTaskLevel(int level) {
    const GuestConfig* row = GuestConfigByte::Tem(level);
    return row && row->IsTaskLevel();
}

Routine CheckGameEnd() {
    Actors().RemoveEndLeaveGuest();
    // The queue is topped up as guests go in: an empty queue alone would end a long level before the rest had come.
    const bool allHaveCome = Record().GetNeedEnterGuestCount() == 0 && !Record().HasMoreToQueue();
    if (allHaveCome && Actors().GetAllGuestPlayersCount() == 0 && !s_IsGameEnd) EndLevel();
    co_await NextFrame();
}

}  // namespace lk::GuestManager
