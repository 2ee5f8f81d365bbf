// The fixture of the tests that play the restaurant.
#pragma once

#include "engine/storage/prefs.h"
#include "game/frame/state/pref_keys.h"
#include "game/progression/main_data.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "play/play_test.h"
#include "playtest/chef_bot.h"

namespace lk {

class RestaurantTest : public PlayTest {
protected:
    using Chef = playtest::Chef;

    static constexpr float kLongestLevel = 600;

    // Launches straight into a level, as a player who has just reached it and has never bought an upgrade.
    void Enter(int level, const std::function<void(Driver&)>& play) {
        Launch([&](Driver& game) {
            Prefs::SetInt(PrefKeys::kLaunchIsFirstGameIn, 0);
            Prefs::SetInt("P001IsCompleteNewGuide", 1);
            Prefs::SetInt("MainLevel", level);
            Prefs::SetInt(PrefKeys::kPastryIntroduced, level > UpgradeData::kPastryLevel);
            Prefs::SetInt(PrefKeys::kGrillIntroduced, level > UpgradeData::kGrillLevel);
            MainData::instance().LevelLock = level;
            play(game);
        });
    }

    static bool PlayUntil(Driver& game, Chef chef, const std::function<bool()>& test) {
        playtest::PlayLevel(game, chef, kLongestLevel, test);
        return test();
    }
    static bool PlayTo(Driver& game, Chef chef, std::string_view popup) {
        return playtest::PlayLevel(game, chef, kLongestLevel) && game.IsOpen(popup);
    }
    static bool ReachesHome(Driver& game) {
        return game.StepUntil([&] { return game.Page() == "Main"; });
    }
};

}  // namespace lk
