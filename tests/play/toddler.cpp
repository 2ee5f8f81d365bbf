/*
 * Plays at random and then brings the game back to a known place. The two static choosers fill in
 * the options and the saved progress from a random stream; Play then draws one action after
 * another, mostly a monkey's taps, until its time is up. The two free functions at the end need no
 * Toddler, just a driver, and try for up to kPatience seconds of game time to finish a level or to
 * reach a home page that answers.
 */
#include "play/toddler.h"

#include <array>

#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/state/pref_keys.h"
#include "game/progression/main_data.h"
#include "playtest/chef_bot.h"
#include "playtest/monkey.h"

namespace lk {

namespace {

using playtest::Driver;

constexpr double kSecondsInADay = 24 * 3600;
// Of a parent, in seconds.
constexpr float kPatience = 900;

// A value listed twice is drawn twice as often. The list must not be empty, and Range must leave
// out its upper bound, or the index could run past the last choice.
template <class T>
T OneOf(RandomStream& random, std::initializer_list<T> choices) {
    return choices.begin()[random.Range(0, static_cast<int>(choices.size()))];
}

// False while a loading scene is up, even if the page already has the right name.
bool IsOn(const Driver& game, PageNumber page) {
    return game.Page() == GameUtil::GetPageName(page) && !LoadingScene::IsLoading;
}

// Stops at the first path that takes the tap, so at most one is tapped and the order of the list
// is the order of preference.
bool TapAnyOf(Driver& game, std::initializer_list<const char*> paths) {
    return std::ranges::any_of(paths, [&](const char* path) { return game.TapOn(path, 0); });
}

// Some popups have no close button, and some must be answered before it works.
void DealWithPopup(Driver& game, RandomStream& random) {
    if (game.Popups().empty() && !Scenes::HeldFor()) return;
    const bool closed =
        random.Value() < 0.8f && TapAnyOf(game, {"no", "close", "close/back", "frame/back", "closeTextBtn", "thanksBtn",
                                                 "cancel", "container/home", "commonUI/home"});
    // Reached by about one call in five through the draw alone, and also when none of the names
    // above could be tapped.
    if (!closed) game.Tap(playtest::SomethingTappable(random));
}

// The conditions run from left to right, so the tap is made only with nothing over the home page.
// On success the book is left open.
bool HomeAnswers(Driver& game) {
    return IsOn(game, PageNumber::P000) && game.Popups().empty() && !Scenes::HeldFor() && game.TapOn("cardShow", 0) &&
           game.StepUntil([&] { return game.IsOpen("IllustratedBook"); }, 1);
}

}  // namespace

void Toddler::ChooseDevice(Options& options, RandomStream& random) {
    const glm::ivec2 size = OneOf<glm::ivec2>(random, {{180, 400}, {240, 320}});
    options.width = size.x;
    options.height = size.y;
    options.language = OneOf(random, {"en", "zh"});
    options.channel = OneOf(random, {"GOOGLE_PLAY", "GOOGLE_PLAY", "GOOGLE_PLAY", "OPPO", "AUDIT"});
    options.ads = OneOf(random, {"none", "demo"});
}

void Toddler::ChooseProgress(RandomStream& random) {
    if (random.Value() < 0.25f) return;
    for (const std::string_view key : {PrefKeys::kLaunchIsFirstGameIn, {"P001IsCompleteNewGuide"}})
        Prefs::SetInt(key, 1);
    // From 2 to kLastLevel, both included. The two keys get the same level.
    const int level = random.Range(2, MainData::kLastLevel + 1);
    for (const char* key : {"MainLevel", "MainDataLockLevel"}) Prefs::SetInt(key, level);
    GameDataManager::SetCoinNumber(OneOf(random, {0, 150, 1000, GameDataManager::MAX_HEART}));
    GameDataManager::SetPearlNumber(OneOf(random, {0, 5, 100}));
}

// Time is checked only between actions, so a long one can run past the end. PlayWithTheWorld does
// not step the game at all, and another action is then drawn at the same moment.
void Toddler::Play(float seconds) {
    for (const double end = mGame.Elapsed() + seconds; mGame.Elapsed() < end;) DoSomething();
}

void Toddler::DoSomething() {
    // These add up to 0.109; the other 0.891 goes to the monkey.
    static constexpr std::array<std::pair<float, void (Toddler::*)()>, 5> kChances{{
        {0.05f, &Toddler::UseBothHands},
        {0.004f, &Toddler::HoldKey},
        {0.02f, &Toddler::LookAway},
        {0.03f, &Toddler::PlayWithTheWorld},
        {0.005f, &Toddler::GetHelp},
    }};
    // One roll picks the action: 0.06 becomes 0.01, then 0.006, then falls below 0 at LookAway.
    float roll = mRandom.Value();
    for (const auto& [chance, act] : kChances) {
        roll -= chance;
        if (roll < 0) return (this->*act)();
    }
    playtest::PlayLikeAMonkey(mGame, mRandom, Time::kDelta);
}

// The second pointer goes down first and up first, so the two presses overlap. In one case out of
// five it is lifted somewhere else than where it landed.
void Toddler::UseBothHands() {
    constexpr int kOtherHand = 1;
    const Vec2 point = playtest::SomethingTappable(mRandom);
    Input::QueuePointerDown(point, kOtherHand);
    mGame.Step(OneOf(mRandom, {0.0f, 0.1f}));
    mGame.Down(playtest::SomethingTappable(mRandom));
    mGame.Step(mRandom.Range(0.0f, 0.3f));
    Input::QueuePointerUp(mRandom.Value() < 0.8f ? point : Anywhere(), kOtherHand);
    mGame.Step(OneOf(mRandom, {0.0f, 0.1f}));
    mGame.Up();
}

void Toddler::HoldKey() {
    const Key key = OneOf(mRandom, {Key::Escape, Key::Menu, Key::F, Key::F});
    Input::QueueKey(key, true);
    mGame.Step(mRandom.Range(0.0f, 1.0f));
    // No step follows, so the release is left for the next action's step.
    Input::QueueKey(key, false);
}

void Toddler::LookAway() {
    // Half the time a press is still under way when the focus goes, and nothing here lifts it.
    if (mRandom.Value() < 0.5f) mGame.Down(playtest::SomethingTappable(mRandom));
    mGame.SetFocused(false);
    mGame.Step(mRandom.Range(0.0f, 0.5f));
    mGame.SetFocused(true);
}

void Toddler::PlayWithTheWorld() {
    using enum VideoMode;
    // These settings stay as they are until the next call draws others.
    mGame.GetGame().GetHost().videoMode = OneOf(mRandom, {Complete, Complete, Cancel, Unready});
    Network::SetReachability(mRandom.Value() < 0.75f ? Reachability::ReachableViaLocalAreaNetwork
                                                     : Reachability::NotReachable);
    if (mRandom.Value() < 0.1f) mGame.GetClock().ShiftDate(OneOf(mRandom, {1, 1, 30, -2}) * kSecondsInADay);
}

void Toddler::GetHelp() {
    // There is no level to help with here, so the parent just lets up to ten seconds pass.
    if (Scenes::HeldFor() || !IsOn(mGame, PageNumber::P001)) return mGame.Step(mRandom.Range(0.0f, 10.0f));
    playtest::PlayLevel(mGame, playtest::Chef::Good, mRandom.Range(10.0f, 240.0f),
                        [this] { return !IsOn(mGame, PageNumber::P001); });
}

Vec2 Toddler::Anywhere() { return Vec2{mRandom.Value(), mRandom.Value()} * Screen::Size(); }

bool FinishesTheLevel(Driver& game) {
    RandomStream random;
    const auto hasLeft = [&] { return !IsOn(game, PageNumber::P001); };
    // The popups are dealt with between slices of ten seconds, as one of them may be what holds
    // the level up.
    for (const double end = game.Elapsed() + kPatience; game.Elapsed() < end; DealWithPopup(game, random)) {
        if (playtest::PlayLevel(game, playtest::Chef::Good, 10, hasLeft)) return true;
    }
    return false;
}

bool FindsTheWayHome(Driver& game) {
    constexpr float kLookSeconds = 0.7f;
    RandomStream random;
    // The step is in the loop's header so that each continue below also gives the game time to
    // react to its tap.
    for (const double end = game.Elapsed() + kPatience; game.Elapsed() < end; game.Step(kLookSeconds)) {
        if (HomeAnswers(game)) return true;
        if (TapAnyOf(game, {"LeaveTip/frame/leave"})) continue;
        // This tap may bring up LeaveTip, which the line above then answers on a later pass.
        if (game.Popups().empty() && TapAnyOf(game, {"commonUI/home"})) continue;
        DealWithPopup(game, random);
        // The tutorial and the dialogues have no way out but through.
        if (IsOn(game, PageNumber::P001) && !game.IsOpen("LeaveTip"))
            playtest::PlayLevel(game, playtest::Chef::Good, 2);
    }
    return false;
}

}  // namespace lk
