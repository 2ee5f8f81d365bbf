// A toddler: random taps and drags anywhere.
#pragma once

#include "engine/core/random.h"
#include "playtest/driver.h"

namespace lk::playtest {

// Its choices come from `random`, not from the game's own source.
void PlayLikeAMonkey(Driver& driver, RandomStream& random, float seconds);

}  // namespace lk::playtest
