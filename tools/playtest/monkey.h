// A toddler: random taps and drags anywhere.
#pragma once

#include "engine/core/random.h"
#include "playtest/driver.h"

namespace lk::playtest {

// Toddlers aim, too; blind taps alone would seldom get past a small button. Any point when nothing can be tapped.
Vec2 SomethingTappable(RandomStream& random);

// Its choices come from `random`, not from the game's own source.
void PlayLikeAMonkey(Driver& driver, RandomStream& random, float seconds);

}  // namespace lk::playtest
