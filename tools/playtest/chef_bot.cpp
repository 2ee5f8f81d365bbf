/*
 * Plays levels by looking at the screen again and again and tapping, with the driver stepping the
 * game's time in between. OpenLevel waits for the home page, lets TapOnMap find and tap the sign,
 * and waits for the restaurant. PlayLevel then asks a Bot for the next tap, which comes from
 * popups first, then the tutorial's hand, then the serving plan. Times are the driver's elapsed
 * seconds, so a level takes as many game seconds however fast the machine is.
 */
#include "playtest/chef_bot.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/os/screen.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/page/p_base.h"
#include "game/frame/popups/popup_window_base.h"
#include "game/progression/main_data.h"
#include "game/restaurant/level/p001.h"
#include "game/restaurant/level/tutorial/hint.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/flow/guest_manager.h"
#include "playtest/serving_plan.h"

namespace lk::playtest {

namespace {

constexpr float kGlanceSeconds = 0.1f;
// For finding a level's sign on the map; a greeting on the way home may take some seconds to get through.
constexpr float kPatience = 60, kDragSeconds = 0.6f, kSettleSeconds = 1;
// A sign nearer than this share of the screen's width to either side is dragged further in.
constexpr float kReachMargin = 0.1f;
// The daily bonus's signs, day1 to day5.
constexpr int kBonusDays = 5;

struct Pace {
    float secondsBetweenTaps;
    // From noticing that the shopkeeper has stopped to the next tap.
    float reactionSeconds;
};

// Good and Idle share the default. Young's reaction time is never used, as IsShopkeeperFree lets
// that chef through before reading it.
Pace PaceOf(Chef chef) {
    switch (chef) {
        case Chef::Slow: return {2.5f, 1.2f};
        case Chef::Young: return {2, 0};
        default: return {1, 0.4f};
    }
}

bool IsLevelOver() {
    return std::ranges::any_of(PopupWindowBase::GetOpenedWind(), [](Ref<PopupWindowBase> popup) {
        const std::string_view name = popup->Type().name;
        // A popup that is still opening does not count yet.
        return (name == "PopUpBill" || name == "GameLose") && popup->State() == WindowState::ShowComplete;
    });
}

std::optional<Vec2> Fingertip() {
    for (const Ref<Hint> hint : Scenes::FindAll<Hint>()) {
        if (const Ref<Hand> hand = hint->node->GetInChildren<Hand>())
            return Vec2(CameraOf(*hint->node)->WorldToScreen(hand->node->Position()));
    }
    return std::nullopt;
}

// How far the centre of a node on a canvas lies to the right of the screen's, if it is out of reach sideways.
std::optional<float> SidewaysOffScreen(std::string_view path) {
    const Ref<Node> node = Node::FindActive(path);
    const Ref<Camera> camera = node ? CameraOf(*node) : nullptr;
    if (!camera) return std::nullopt;
    const float x = ScreenRect(*node, node->LocalRect(), *camera).Center().x;
    const float width = Screen::Size().x;
    if (x >= kReachMargin * width && x <= (1 - kReachMargin) * width) return std::nullopt;
    return x - width / 2;
}

// What leads on from a popup, a pause or a dialogue.
std::optional<Vec2> WayOn(const Driver& driver) {
    // The order is the priority: the first path that is there and tappable wins, even if several
    // are open.
    for (const char* path :
         {"Upgrade/frame/start", "LeaveTip/frame/stay", "start_icon", "close", "close/back", "Dialog/mask"}) {
        if (const auto button = driver.Find(path); button && button->tappable) return button->rect.Center();
    }
    const Ref<CommonUI> hud = CommonUI::Instance;
    return hud && hud->homeIsClose ? TapPointOf(hud->homeButton) : std::nullopt;
}

bool WaitForPage(Driver& driver, PageNumber page) {
    const auto isThere = [&] { return driver.Page() == GameUtil::GetPageName(page) && !LoadingScene::IsLoading; };
    // An ad on the way holds the game until it is closed.
    while (driver.StepUntil([&] { return isThere() || Scenes::HeldFor(); }) && Scenes::HeldFor()) {
        if (!driver.TapOn("close")) return false;
    }
    return isThere();
}

class Bot {
public:
    Bot(const Driver& driver, Chef chef) : mDriver(driver), mChef(chef) {}

    // Cheap, unlike NextTap, which searches the whole screen.
    void WatchShopkeeper() {
        // PlayLevel has to call this at every glance, also between taps, or the reaction time
        // would be counted from too early a moment.
        if (IsShopkeeperWalking()) mLastSeenWalking = mDriver.Elapsed();
    }

    std::optional<Vec2> NextTap() const {
        // Comes before the checks for loading and pausing, because a popup or dialogue may be the
        // very thing that holds the game, and has to be tapped away.
        if (const auto point = WayOn(mDriver)) return point;
        if (LoadingScene::IsLoading || Scenes::HeldFor()) return std::nullopt;
        const Ref<P001> page = Scenes::FindFirst<P001>();
        if (!page || !page->IsPlaying() || GuestManager::IsPauseGame()) return std::nullopt;
        // Comes before the check for Idle, so that chef follows the tutorial too and only then
        // leaves the guests waiting.
        if (GuestManager::IsNewGuide()) return Fingertip();
        if (mChef == Chef::Idle || !IsShopkeeperFree()) return std::nullopt;

        std::vector<Ref<Node>> targets = ThingsWorthTapping(mChef == Chef::Young);
        // While she is on her way, the youngest already taps what comes after.
        if (mChef == Chef::Young && IsShopkeeperWalking() && targets.size() > 1) targets.erase(targets.begin());
        for (const Ref<Node> target : targets) {
            // The targets are in order of preference, and one that is covered gives way to the
            // next.
            if (const auto point = TapPointOf(target)) return point;
        }
        return std::nullopt;
    }

private:
    static bool IsShopkeeperWalking() {
        const Ref<Player> shopkeeper =
            PlayerManager::Instance ? PlayerManager::Instance->GetPlayer(PlayerId::Manager) : nullptr;
        // Walking means that she has been given an end point and is not there yet; before the page
        // has a manager she counts as standing.
        return shopkeeper && shopkeeper->playerController->EndPos && !shopkeeper->HasArrived();
    }

    bool IsShopkeeperFree() const {
        // If Slow last saw her walking at 10.0, the next tap may come from 11.2 on.
        return mChef == Chef::Young || mDriver.Elapsed() >= mLastSeenWalking + PaceOf(mChef).reactionSeconds;
    }

    // Held by reference, so the driver has to outlive the bot.
    const Driver& mDriver;
    Chef mChef;
    double mLastSeenWalking = 0;
};

}  // namespace

bool GetPastDailyBonus(Driver& driver) {
    if (!driver.IsOpen("DailyBonusMainScript")) return false;
    // If the button cannot be tapped, all five days are tried without asking which is due. True
    // only means that the bonus was open, so callers step on and ask again until it has gone.
    if (!driver.TapOn("thanksBtn", 0)) {
        for (int day = 1; day <= kBonusDays; ++day) driver.TapOn(fmt::format("day{}/blockBg", day), 0);
    }
    return true;
}

bool PlayLevel(Driver& driver, Chef chef, float seconds, const std::function<bool()>& stop) {
    Bot bot(driver, chef);
    // The first tap waits out a full interval too.
    double nextTap = driver.Elapsed() + PaceOf(chef).secondsBetweenTaps;
    for (const double end = driver.Elapsed() + seconds; driver.Elapsed() < end; driver.Step(kGlanceSeconds)) {
        if (IsLevelOver() || (stop && stop())) return true;
        bot.WatchShopkeeper();
        if (driver.Elapsed() < nextTap) continue;
        const std::optional<Vec2> point = bot.NextTap();
        // A tap at 20.0 lets Good tap again at 21.0. When there is nothing to tap, the time stays
        // as it is and the bot looks again at the next glance. Idle waits the full interval even
        // then, which spares it most of the costly searches.
        if (point || chef == Chef::Idle) nextTap = driver.Elapsed() + PaceOf(chef).secondsBetweenTaps;
        if (point) driver.Tap(*point);
    }
    return false;
}

void OpenLevel(Driver& driver, int level) {
    if (!WaitForPage(driver, PageNumber::P000)) throw std::runtime_error("not on the home page");
    if (level < 1 || level > MainData::instance().GetMainLevel()) throw std::runtime_error("that level is locked");
    // Failing here lists the open popups and the page, since something in the way of the sign is a
    // likely cause.
    if (!TapOnMap(driver, level)) {
        throw std::runtime_error("the level's sign cannot be reached; open: " + Strings::Join(driver.Popups(), ", ") +
                                 " on " + driver.Page());
    }
    if (!WaitForPage(driver, PageNumber::P001)) throw std::runtime_error("the level did not open");
}

bool TapOnMap(Driver& driver, int level) {
    // Levels have at least two digits in the path: 7 gives "levels/level07/level_icon".
    const std::string path = fmt::format("levels/level{:02}/level_icon", level);
    for (const double end = driver.Elapsed() + kPatience; driver.Elapsed() < end; driver.Step(kGlanceSeconds)) {
        if (const auto sign = driver.Find(path); sign && sign->tappable) {
            driver.Tap(sign->rect.Center());
            return true;
        }
        // Continuing still goes through the loop's step, so the tap takes effect before the next
        // look.
        if (GetPastDailyBonus(driver)) continue;
        if (const auto point = WayOn(driver)) {
            driver.Tap(*point);
        } else if (const auto off = SidewaysOffScreen(path); off && PBase::IsSceneTouchEable()) {
            // Half a screen at most, slowly, so that the map hardly glides on.
            const Vec2 middle = Screen::Size() / 2.0f;
            // On a screen 1000 wide, an offset of 800 is cut to 500 and halved to 250. The finger
            // then goes from 750 to 250 and pulls the map 500 to the left; what is left of the way
            // takes another round.
            const Vec2 drag(std::clamp(*off, -middle.x, middle.x) / 2, 0);
            driver.Drag(middle + drag, middle - drag, kDragSeconds);
            // Lets the map come to rest, or the next offset would be measured while it still
            // moves.
            driver.Step(kSettleSeconds);
        }
    }
    return false;
}

std::optional<Vec2> TapPointOf(Ref<Node> node) {
    const std::optional<ScreenObject> object = Inspect(node);
    if (!object) return std::nullopt;
    if (object->tappable) return object->rect.Center();
    // With the centre covered, tries four points 30% of the size away from it: 60 pixels above and
    // below for a height of 200. One counts only if the ray meets this very node and no part of
    // the interface lies over it.
    for (const Vec2& aside : {Vec2(0, -0.3f), Vec2(0, 0.3f), Vec2(-0.3f, 0), Vec2(0.3f, 0)}) {
        Vec2 point = object->rect.Center() + aside * object->rect.Size();
        const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(point));
        if (hit && hit->node == node && !EventSystem::HitTest(point)) return point;
    }
    return std::nullopt;
}

}  // namespace lk::playtest
