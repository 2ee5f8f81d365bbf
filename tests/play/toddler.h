// A small child alone with the game: the monkey's taps, a second hand, keys, interruptions, and now and then a parent
// who plays properly for a while, so that the taps also fall on what comes after a level.
#pragma once

#include "engine/core/random.h"
#include "playtest/driver.h"

namespace lk {

class Toddler {
public:
    Toddler(playtest::Driver& game, RandomStream& random) : mGame(game), mRandom(random) {}

    // The language, the screen's shape, the channel and the ads.
    static void ChooseDevice(Options& options, RandomStream& random);
    // Before the first step on a new profile: leaves it new, or moves it on to some level, with some savings.
    static void ChooseProgress(RandomStream& random);

    void Play(float seconds);

private:
    void DoSomething();
    void UseBothHands();
    void HoldKey();
    void LookAway();
    void PlayWithTheWorld();
    void GetHelp();
    Vec2 Anywhere();

    playtest::Driver& mGame;
    RandomStream& mRandom;
};

// Plays the level that is under way, if any, to its bill or its loss.
bool FinishesTheLevel(playtest::Driver& game);
// Closes whatever is open and leaves whatever page it is, by taps alone. True once the home page answers a tap.
bool FindsTheWayHome(playtest::Driver& game);

}  // namespace lk
