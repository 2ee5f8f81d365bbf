// The level map of the home page.

#include "engine/os/screen.h"
#include "engine/render/particle_system.h"
#include "engine/storage/prefs.h"
#include "game/frame/input/clicks.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/sound/common_sound.h"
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

// Where the map rests for the levels up to `lastLevel`, and how long it takes to get there.
struct ScrollStop {
    int lastLevel;
    float x, seconds;
};

constexpr std::array<ScrollStop, 5> kScrollStops{{
    {6, 540, 0.8f},
    {8, 214, 0.96f},
    {13, -134, 1.2f},
    {15, -355, 1.44f},
    {MainData::kLastLevel, -800, 1.6f},
}};

// How near the right edge of the screen the newest sign may rest, from its centre.
constexpr float kSignClearOfEdge = 130;

// How far the map may be scrolled either way.
std::pair<float, float> ScrollBounds() {
    return GameUtil::IsIpad() ? std::pair(-950.0f, 870.0f) : std::pair(-1100.0f, 950.0f);
}

// The last stop serves every level after the stop before it. A level beyond the twentieth rests there too, unless its
// sign would be out of sight: then the map goes as much further as it may. A saved level that the map does not hold
// has no sign to bring into sight.
ScrollStop StopFor(int level, Ref<Node> levelNode) {
    const auto found = std::find_if(kScrollStops.begin(), kScrollStops.end() - 1,
                                    [level](const ScrollStop& stop) { return level <= stop.lastLevel; });
    ScrollStop stop = *found;
    if (found == kScrollStops.end() - 1 && levelNode) {
        const float inSight = Screen::Size().x / 2 - kSignClearOfEdge - levelNode->LocalPosition().x;
        stop.x = std::max(std::min(stop.x, inSight), ScrollBounds().first);
    }
    return stop;
}

int NewestLevel() { return MainData::instance().GetMainLevel(); }

}  // namespace

void Main::InitLevels() {
    for (int level = 1; level <= LevelPatent->ChildCount(); ++level) InitLevel(level);

    const int celebrated = Prefs::GetInt(kCelebratedLevel, 1);
    const bool unlocks = CameFrom(PageNumber::P001) && celebrated != NewestLevel();
    // The player finds the map where they have got to.
    const int shown = unlocks ? celebrated : NewestLevel();
    ScrollViewCount->SetAnchoredPosition({StopFor(shown, LevelNode(shown)).x, 0});
    LimitScrollView();
    if (unlocks) {
        mUnlocking = Start(PlayUnlock(NewestLevel()));
    } else {
        MarkNewestLevel();
    }
}

void Main::InitLevel(int level) {
    const bool isOpen = level <= NewestLevel();
    const Ref<Node> icon = LevelIcon(level);
    icon->Child(0)->SetActive(isOpen);
    GameUtil::AddClickEvent(icon, {this, [=, this] { isOpen ? ClickLevel(level) : ShowLockedNote(); }});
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

void Main::MarkNewestLevel() {
    const Ref<Node> level = LevelNode(NewestLevel());
    level->FindDeep("Light")->SetActive(true);
    StandMascotAsideFrom(level, NewestLevel() > 1 ? LevelNode(NewestLevel() - 1) : Ref<Node>{});
    if (const Ref<Node> sparkles = Rewards::PlayEffect("Main/show_newlevel", level, kOnTheMap)) {
        sparkles->Find("an")->Get<ParticleSystem>()->sorting.order = kOnTheMap.order - 1;
    }
}

// The mascot hops over its pin on the side away from the level before, so as to keep clear of that level's stars; where
// the pins stand nearly one above the other it would leave the screen first, and the stars are drawn over it. A gift's
// bubble on its side steps out beyond it.
void Main::StandMascotAsideFrom(Ref<Node> level, Ref<Node> before) {
    constexpr float kLeast = 40, kClearOfStars = 110, kBubbleX = 104, kBubbleBeyondMascot = 150;
    const float dx = before ? before->LocalPosition().x - level->LocalPosition().x : -kClearOfStars;
    const float x = dx <= 0 ? std::max(kLeast, dx + kClearOfStars) : std::min(-kLeast, dx - kClearOfStars);
    const auto setX = [](Ref<Node> part, float at) {
        const Vec3 was = part->LocalPosition();
        part->SetLocalPosition({at, was.y, was.z});
    };
    setX(level->FindDeep("mascot"), x);
    if (const Ref<Node> bubble = level->FindDeep("bubble_item"))
        setX(bubble, std::max(kBubbleX, x + kBubbleBeyondMascot));
}

Routine Main::PlayUnlock(int level) {
    SetSceneTouchEnable(false);
    Prefs::SetInt(kCelebratedLevel, level);
    const Ref<Node> openLook = LevelIcon(level)->Child(0);
    openLook->SetLocalScale(0.0f);

    const ScrollStop stop = StopFor(level, LevelNode(level));
    co_await Tweens::AnchoredMove(ScrollViewCount, {stop.x, 0}, stop.seconds);
    // The loading overlay must not hide the best part.
    co_await Until([this] { return mHasLoaded; });
    Rewards::PlayEffect("Main/unlock_level", LevelNode(level), kOnTheMap);
    co_await Seconds(0.8f);

    Tweens::Scale(openLook, 1, 0.4f).SetEase(Ease::OutBack);
    Common::PlaySoundEffect("Common:043");
    MarkNewestLevel();
    SetSceneTouchEnable(true);
}

void Main::LimitScrollView() {
    const auto [least, most] = ScrollBounds();
    const Vec2 position = ScrollViewCount->AnchoredPosition();
    ScrollViewCount->SetAnchoredPosition({std::clamp(position.x, least, most), position.y});
    FollowScrollViewObjects->SetPosition(ScrollViewCount->Position());
}

}  // namespace lk
