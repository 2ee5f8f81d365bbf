// Situations that the benchmarks and the whole-game tests both play.
#pragma once

#include <span>

#include "game/frame/page/page_number.h"
#include "playtest/driver.h"

namespace lk::playtest {

// Before the first step: the save of a player who has reached the last level, owns every upgrade and wears something
// of every kind.
void SaveAsVeteran();

// Steps until the page is there and the loading overlay has gone. Throws when that does not happen.
void AwaitPage(Driver& driver, PageNumber page);

// What a leak would make grow.
struct Footprint {
    int objects = 0, tweens = 0, routines = 0;
    std::int64_t textureBytes = 0;

    // Draws a picture, since textures reach the device only then.
    static Footprint Of(Driver& driver);
    bool operator==(const Footprint&) const = default;
};

// Goes from page to page as a veteran, and stays on each for a few seconds.
void VisitPages(Driver& driver, std::span<const PageNumber> pages);

// At home after 3 page switches and after 100, which go round home, the restaurant and dress-up and draw each.
std::pair<Footprint, Footprint> FootprintsOfPageSwitches(Driver& driver);

}  // namespace lk::playtest
