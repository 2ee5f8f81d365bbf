// The fixture of the tests that play the restaurant.
#pragma once

#include "engine/render/object_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/state/pref_keys.h"
#include "game/progression/main_data.h"
#include "game/progression/upgrades/upgrade_data.h"
#include "game/restaurant/level/p001.h"
#include "play/play_test.h"
#include "playtest/chef_bot.h"
#include "playtest/monkey.h"

namespace lk {

class RestaurantTest : public PlayTest {
protected:
    using Chef = playtest::Chef;

    static constexpr float kLongestLevel = 600;

    void UseShape(ScreenShape shape) {
        if (shape == ScreenShape::Tablet) UseTablet();
    }

    // Launches straight into a level, as a player who has just reached it and has never bought an upgrade.
    void Enter(int level, const std::function<void(Driver&)>& play,
               std::source_location from = std::source_location::current()) {
        Launch(
            [&](Driver& game) {
                Prefs::SetInt(PrefKeys::kLaunchIsFirstGameIn, 0);
                Prefs::SetInt("P001IsCompleteNewGuide", 1);
                Prefs::SetInt("MainLevel", level);
                Prefs::SetInt(PrefKeys::kPastryIntroduced, level > UpgradeData::kPastryLevel);
                Prefs::SetInt(PrefKeys::kGrillIntroduced, level > UpgradeData::kGrillLevel);
                MainData::instance().LevelLock = level;
                play(game);
            },
            from);
    }

    // A thing of the room flashes to say that it is the one to tap.
    static bool IsShining(std::string_view thing) {
        const Ref<Node> found = Node::FindActive("GameView")->FindDeep(thing);
        return std::ranges::any_of(found->GetAllInChildren<ObjectRenderer>(), [](Ref<ObjectRenderer> drawn) {
            return std::ranges::any_of(drawn->materials, [](const Asset<Material>& material) {
                return material && material->GetFloat("_ShinyFreq") > 0;
            });
        });
    }
    static bool PlayUntil(Driver& game, Chef chef, const std::function<bool()>& test) {
        playtest::PlayLevel(game, chef, kLongestLevel, test);
        return test();
    }
    // Gets through the popups before play.
    static bool StartPlay(Driver& game) {
        return PlayUntil(game, Chef::Idle, [] {
            const Ref<P001> page = Scenes::FindFirst<P001>();
            return page && page->IsPlaying();
        });
    }
    static bool PlayTo(Driver& game, Chef chef, std::string_view popup) {
        return playtest::PlayLevel(game, chef, kLongestLevel) && game.IsOpen(popup);
    }
    // The monkey may leave the level, or lose it; then it is opened again.
    static bool FinishesAfterAMonkey(Driver& game, int level, int seed) {
        RandomStream random(seed);
        const auto hasLeft = [&] { return LoadingScene::IsLoading || game.Page() != "P001_Chef"; };
        for (const double end = game.Elapsed() + 60; game.Elapsed() < end;) {
            playtest::PlayLikeAMonkey(game, random, 0.1f);
            if (hasLeft()) playtest::OpenLevel(game, level);
        }
        if (!playtest::PlayLevel(game, Chef::Good, kLongestLevel, hasLeft)) return false;
        if (hasLeft()) playtest::OpenLevel(game, level);
        return playtest::PlayLevel(game, Chef::Good, kLongestLevel);
    }
    static bool ReachesHome(Driver& game) {
        return game.StepUntil([&] { return game.Page() == "Main"; });
    }
};

}  // namespace lk
