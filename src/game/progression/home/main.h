// The home page: the town with its level map and two shops, and what greets the player there. Its sources are split
// into the map, the greetings and the daily bonus.
#pragma once

#include "engine/render/sprite.h"
#include "game/frame/page/p_base.h"
#include "modules/dailybonus/daily_bonus_rules.h"

namespace lk {

class Hand;

namespace GameEvents {
enum class Guide;
}
namespace QORVEL::MODULE::DailyBonus {
class DailyBonusMainScript;
}

class Main : public PBase {
public:
    PageNumber GetPageNum() const override { return PageNumber::P000; }

    void Describe(Fields& f) override;

private:
    static constexpr const char* kPlayP002Count = "PlayP002Count";
    static constexpr const char* kIsClickDressButton = "IsClickDressButton";

    static bool CameFrom(PageNumber page) { return s_lastGameNumber == page; }

    void SuperAwake() override;
    void SuperStart() override;
    void OnFinishLoading() override;

    // The town (main.cpp)
    void InitBuildings();
    void ClickRestaurant(Ref<Node> building);
    void ClickDressShop(Ref<Node> building);
    Routine LeaveFor(PageNumber page);

    // The level map (main_map.cpp)
    void InitLevels();
    void InitLevel(int level, int celebrated);
    void ClickLevel(int level);
    void ShowLockedNote();
    void ShowNewestSparkles();
    Routine PlayUnlock(int level);
    void LimitScrollView();
    Ref<Node> LevelNode(int level) const { return LevelPatent->Child(level - 1); }
    Ref<Node> LevelIcon(int level) const { return LevelNode(level)->FindDeep("level_icon"); }

    // Gifts, hints and offers (main_greetings.cpp)
    void GetGiftLevel();
    void InitMainGift();
    void MainGift();
    void NewHandTips();
    void GreetFromRestaurant();
    void PointOut(GameEvents::Guide guide);
    void PlayNewHandAnim(Ref<Node> RefHand, Vec3 vet, SortingLayer sortingLayer, int orderLayer);
    // A HUD button's tap hides the hand; the dress shop's tap leaves it pointing until the page goes.
    void EndHint(GameEvents::Guide guide);
    void SendHintFollowed(GameEvents::Guide guide);
    bool& IsHintShowing(GameEvents::Guide guide);

    // The daily bonus (main_daily_bonus.cpp)
    Routine ShowDailyBonus();
    void LendCharacter(Ref<Node> anchor);
    void Claim(int index, QORVEL::MODULE::DailyBonus::ClaimFrom from);
    void ClaimDayGift(int day, bool byVideo);
    void ClaimBox(bool byVideo);
    void CloseDailyBonus();

    // Its children are the levels, in order.
    Ref<Node> LevelPatent;
    Ref<Node> Buildings;
    // What scrolls, and what is kept at its position.
    Ref<Node> ScrollViewCount, FollowScrollViewObjects;
    Ref<Node> MainGameUI, P002ShowPos, UnlockPos, handDressPos;
    std::vector<Ref<Node>> BGs;
    std::vector<Asset<Sprite>> itemIcons, boxGiftIcons;
    // Stands beside the daily bonus panel.
    Ref<Node> dailyShow;

    std::vector<int> GiftLevel;
    // The pointing hand, made the first time that it is wanted, and its component.
    Ref<Node> NewHand;
    Ref<Hand> mHand;
    // Each hint that has been shown on this visit and not yet followed.
    bool CanClickDress = false, CanClickCardGet = false, CanClickCardShow = false;
    Ref<QORVEL::MODULE::DailyBonus::DailyBonusMainScript> dailyBonusMainScript;
    // A video has won something in the open daily bonus panel.
    bool isClickMoreItem = false;
};

}  // namespace lk
