// The fixture of the tests that start on the home page.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/frame/page/loading_scene.h"
#include "game/frame/page/p_base.h"
#include "game/frame/state/game_data_manager.h"
#include "game/frame/state/pref_keys.h"
#include "game/frame/state/vn_game_manager_tessel.h"
#include "game/frame/util/values.h"
#include "game/progression/cards/card_element.h"
#include "host/desktop_host.h"
#include "play/event_log.h"
#include "play/play_test.h"
#include "playtest/chef_bot.h"

// Waits until the object can be tapped, and taps it; the test ends here if it cannot.
#define TAP(game, path) ASSERT_TRUE((game).TapOn(path)) << "cannot tap " << (path)

namespace lk {

class HomeTest : public PlayTest {
protected:
    using Saved = std::map<std::string, Prefs::Value>;

    // Launches to the home page. A new profile has passed the tutorial and seen its gift; `saved` is stored on top.
    void AtHome(const Saved& saved, const std::function<void(Driver&)>& play,
                std::source_location from = std::source_location::current()) {
        Launch(
            [&](Driver& game) {
                if (!Prefs::HasKey("MainLevel")) {
                    Prefs::SetInt(PrefKeys::kLaunchIsFirstGameIn, 1);
                    for (const char* key : {"P001IsCompleteNewGuide", "GiftUnlock1"}) Prefs::SetInt(key, 1);
                    for (const char* key : {"MainLevel", "MainDataLockLevel"}) Prefs::SetInt(key, 2);
                }
                for (const auto& [key, value] : saved) Prefs::Set(key, value);
                ASSERT_TRUE(Reaches(game, "Main"));
                play(game);
            },
            from);
    }

    static bool Reaches(Driver& game, std::string_view page) {
        const bool arrived = game.StepUntil([&] { return game.Page() == page && !LoadingScene::IsLoading; });
        game.Step(0.5f);
        return arrived;
    }
    static bool Opens(Driver& game, std::string_view popup) {
        return game.StepUntil([&] { return game.IsOpen(popup); });
    }
    static bool Closes(Driver& game, std::string_view popup) {
        return game.StepUntil([&] { return !game.IsOpen(popup); });
    }
    // Three quick taps on the same spot.
    static bool Hammer(Driver& game, std::string_view path) {
        std::optional<playtest::ScreenObject> target;
        if (!game.StepUntil([&] { return (target = game.Find(path)) && target->tappable; })) return false;
        for (int i = 0; i < 3; ++i) game.Tap(target->rect.Center());
        return true;
    }
    static void SetVideos(Driver& game, VideoMode mode) { game.GetGame().GetHost().videoMode = mode; }
    static void SitThroughVideo(Driver& game) { game.Step(12); }

    // Goes into the restaurant and leaves again at once.
    static void LookIn(Driver& game) {
        TAP(game, "Food");
        ASSERT_TRUE(Opens(game, "Upgrade"));
        TAP(game, "frame/start");
        ASSERT_TRUE(Closes(game, "Upgrade"));
        ASSERT_TRUE(playtest::PlayLevel(game, playtest::Chef::Idle, 30, [&] {
            const auto home = game.Find("home");
            return home && home->tappable;
        }));
        TAP(game, "home");
        TAP(game, "frame/leave");
        ASSERT_TRUE(Reaches(game, "Main"));
    }

    // Turns the face-down cards, and waits until all have flown into the book.
    static bool Collect(Driver& game) {
        const auto isOver = [] { return Scenes::FindAll<CardElement>().empty() && PBase::IsSceneTouchEable(); };
        if (!game.StepUntil([] { return !Scenes::FindAll<CardElement>().empty(); })) return false;
        game.Step(1);
        for (const Ref<CardElement> card : Scenes::FindAll<CardElement>()) {
            if (card->IsFaceDown() && !Hammer(game, card->node->Parent()->name + "/" + card->node->name)) return false;
        }
        return game.StepUntil(isOver);
    }

    // Swipes the wardrobe's bar at that height, onwards and then back, until the cell is in reach.
    static Vec2 ScrollTo(Driver& game, const std::string& name, float barY) {
        for (int swipe = 0; swipe < 40; ++swipe) {
            if (const auto cell = game.Find(name); cell && cell->tappable) return cell->rect.Center();
            const float step = swipe < 15 ? -150 : 150;
            game.Drag({540 - step, barY}, {540 + step, barY}, 0.6f);
            game.Step(2);
        }
        ADD_FAILURE() << "cannot reach " << name;
        return {};
    }
    // Opens the item's category, and answers where its cell is.
    static Vec2 CellOf(Driver& game, const std::string& key) {
        game.Tap(ScrollTo(game, "tab_" + GameUtil::CategoryOf(key), 590));
        game.Step(1.5f);
        return ScrollTo(game, key, 280);
    }
    static void Choose(Driver& game, const std::string& key) {
        game.Tap(CellOf(game, key));
        game.Step(0.6f);
    }

    static bool Owns(const std::string& item) { return VNGameManagerTessel::isItemGetted(item); }
    static int Coins() { return GameDataManager::GetCoinNumber(); }
    static int Pearls() { return GameDataManager::GetPearlNumber(); }
};

}  // namespace lk
