// The level map of the home page.

#include "engine/render/particle_system.h"
#include "engine/storage/prefs.h"
#include "game/frame/input/clicks.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/sound/common_sound.h"
#include "game/frame/state/data_manager_shortcuts.h"
#include "game/frame/util/device.h"
#include "game/frame/util/tween_effects.h"
#include "game/progression/home/main.h"
#include "game/progression/home/unlock_tips.h"
#include "game/progression/main_data.h"
#include "game/progression/rewards.h"

namespace lk {

namespace {

// The highest level whose unlocking the player has seen.
constexpr const char* kCelebratedLevel = "MainDataLockLevel";
constexpr Sorting kOnTheMap{SortingLayer::Game, 100};
// The level number that a sign holds for its tap.
constexpr const char* kIndex = "index";

// Where the map rests for the levels up to `lastLevel`, and how long it takes to get there.
struct ScrollStop {
    int lastLevel;
    float x, seconds;
};

// For the twenty signs of the town picture.
constexpr std::array<ScrollStop, 5> kScrollStops{{
    {6, 540, 0.8f},
    {8, 214, 0.96f},
    {13, -134, 1.2f},
    {15, -355, 1.44f},
    {20, -800, 1.6f},
}};

// How far the map may be scrolled either way.
std::pair<float, float> ScrollBounds() {
    return GameUtil::IsIpad() ? std::pair(-950.0f, 870.0f) : std::pair(-1100.0f, 950.0f);
}

// A sign past the picture's twenty stands at the road's end, which the map shows when it goes as far as it may.
ScrollStop StopFor(int level) {
    if (level > kScrollStops.back().lastLevel) return {level, ScrollBounds().first, kScrollStops.back().seconds};
    return *std::ranges::find_if(kScrollStops, [level](const ScrollStop& stop) { return level <= stop.lastLevel; });
}

int NewestLevel() { return MainData::instance().GetMainLevel(); }

}  // namespace

// Back from the restaurant with a level newly open, the map goes to it and celebrates it. The newest level's look is
// left to the template until then.
void Main::InitLevels() {
    const bool isBackFromLevel = CameFrom(PageNumber::P001);
    if (!isBackFromLevel) ShowNewestSparkles();
    const int celebrated = Prefs::GetInt(kCelebratedLevel);
    for (int level = 1; level <= LevelPatent->ChildCount(); ++level) InitLevel(level, celebrated);
    if (!isBackFromLevel) return;
    if (Prefs::GetInt(kCelebratedLevel, 1) == NewestLevel()) {
        ShowNewestSparkles();
    } else {
        Start(PlayUnlock(NewestLevel()));
    }
}

void Main::InitLevel(int level, int celebrated) {
    const int newest = NewestLevel();
    const bool isOpen = level <= newest;
    const Ref<Node> icon = LevelIcon(level);
    DataManagerShortcuts::SaveUserData(icon, kIndex, level);
    const bool isAwaitingItsEffect = level == newest && newest != celebrated && newest != 1;
    if (!isAwaitingItsEffect) icon->Child(0)->SetActive(isOpen);
    const auto click = [=, this] {
        isOpen ? ClickLevel(DataManagerShortcuts::GetUserData<int>(icon, kIndex).value_or(level)) : ShowLockedNote();
    };
    GameUtil::AddClickEvent(icon, {this, click});
    Rewards::ShowStars(LevelNode(level)->FindDeep("star"), MainData::instance().GetMainLevelStar(level));
}

void Main::ClickLevel(int level) {
    Rewards::PlayEffect("Main/click_level", LevelIcon(level), {SortingLayer::PopupUI3, 100});
    GameUtil::PlayQAction(LevelIcon(level), 1.05f);
    MainData::instance().LevelLock = level;
    FKUtils::s_FKLevelStartSource = FKLevelStartSource::ClickLevel;
    Start(LeaveFor(PageNumber::P001));
}

void Main::ShowLockedNote() {
    if (const auto note = PopupWindowFactory::Create<UnlockTips>("", UnlockPos))
        note->Show(SortingLayer::PopupUI1, false);
}

void Main::ShowNewestSparkles() {
    if (const Ref<Node> sparkles = Rewards::PlayEffect("Main/show_newlevel", LevelNode(NewestLevel()), kOnTheMap)) {
        sparkles->Find("an")->Get<ParticleSystem>()->sorting.order = kOnTheMap.order - 1;
    }
}

Routine Main::PlayUnlock(int level) {
    SetSceneTouchEnable(false);
    Prefs::SetInt(kCelebratedLevel, level);
    const ScrollStop stop = StopFor(level);
    co_await Tweens::AnchoredMove(ScrollViewCount, {stop.x, ScrollViewCount->AnchoredPosition().y}, stop.seconds);
    Rewards::PlayEffect("Main/unlock_level", LevelNode(level), kOnTheMap);
    co_await Seconds(0.8f);

    SetSceneTouchEnable(true);
    LevelNode(level)->FindDeep("Light")->SetActive(true);
    Common::PlaySoundEffect("Common:043");
    ShowNewestSparkles();
}

void Main::LimitScrollView() {
    const auto [least, most] = ScrollBounds();
    const Vec2 position = ScrollViewCount->AnchoredPosition();
    ScrollViewCount->SetAnchoredPosition({std::clamp(position.x, least, most), position.y});
    FollowScrollViewObjects->SetPosition(ScrollViewCount->Position());
}

}  // namespace lk
