// Our other games, as the player meets them.
#include <mutex>

#include "engine/audio/audio_listener.h"
#include "engine/core/strings.h"
#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "foundation/i18n.h"
#include "foundation/widgets/web_image.h"
#include "modules/promote/promote_manager.h"
#include "modules/promote/promote_ui_manager.h"
#include "play/home_test.h"
#include "stand_in/stand_in.h"
#include "support/captured_sound.h"
#include "support/loopback_server.h"

namespace lk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Promotion : public HomeTest {
protected:
    // A launch with the stand-in running beside it.
    void WithService(const std::function<void(Driver&)>& play) {
        Launch([&](Driver& game) {
            // Declared before the server, so it is destroyed after it: the callback's owner is
            // still there while the server goes down.
            StandIn standIn;
            standIn.onRequest = [this](const httplib::Request& request) {
                const std::scoped_lock lock(mutex);
                // Requests for other paths are left out, so an exact match on the list counts
                // reports alone.
                if (request.path == "/v2/promo") reports.push_back(request.body);
            };
            LoopbackServer server;
            standIn.Serve(server);
            Settings().PromoteUrl = server.Start();
            Prefs::SetInt(PrefKeys::kLaunchIsFirstGameIn, 1);
            ASSERT_TRUE(Reaches(game, "Main"));
            play(game);
        });
    }

    // The gate shows digits as words. Each word is turned back into its key by comparing it with
    // the translations NUM_0, NUM_1 and so on: a word that equals NUM_3 is found at the fourth try
    // and taps keys/3. The search ends only at a match, so the words must be digit names in the
    // game's current language.
    static void PassTheGate(Driver& game) {
        ASSERT_TRUE(Opens(game, "ParentControlScript"));
        game.Step(1);
        for (const std::string& word : Strings::SplitNonEmpty(game.Find("targetTexts")->text, " ")) {
            char digit = '0';
            while (I18N::Get(std::string("NUM_") + digit) != word) ++digit;
            TAP(game, std::string("keys/") + digit);
            game.Step(0.3f);
        }
    }

    std::mutex mutex;
    std::vector<std::string> reports;
};

TEST_F(Promotion, WithoutAServiceThereIsNoButton) {
    AtHome({}, [](Driver&) { EXPECT_FALSE(Node::FindActive("VNMoreGameBtn")); });
}

TEST_F(Promotion, TheButtonLeadsThroughTheGateToThePageAndBack) {
    options.game.language = "zh";
    WithService([](Driver& game) {
        game.Step(1);
        EXPECT_NE(Node::FindActive("zh/icon")->Get<WebImage>()->texture->name, "qvmoregame_button_default");
        TAP(game, "zh/icon");
        // The first visit is turned back at the gate, and must leave no popup behind. The second
        // one passes it.
        TAP(game, "ParentControl/container/close");
        game.Step(2);
        EXPECT_TRUE(game.Popups().empty());

        TAP(game, "zh/icon");
        PassTheGate(game);
        ASSERT_TRUE(game.StepUntil([] { return static_cast<bool>(Scenes::HeldFor()); }));
        EXPECT_THAT(game.Popups(), ElementsAre("PromoteUIScript"));
        // The rows whose icons were cached when it was asked to open.
        EXPECT_GT(Node::FindActive("tableRoot")->ChildCount(), 0);
        TAP(game, "P2/frame/close");
        ASSERT_TRUE(Closes(game, "PromoteUIScript"));
        TAP(game, "commonUI/setting");
        EXPECT_TRUE(Opens(game, "GameSettingScript"));
    });
}

// The developer's option opens the page as the button would be there to: once the list has come, with its rows.
TEST_F(Promotion, TheDevelopersPageOpensOnceTheListHasCome) {
    options.game.dev = "more-games";
    // Set before the launch, so the list cannot arrive early. The page staying shut for five
    // seconds shows that it waits for the data and not for a time.
    Network::SetReachability(Reachability::NotReachable);
    WithService([](Driver& game) {
        game.Step(5);
        EXPECT_FALSE(game.IsOpen("PromoteUIScript"));
        Network::SetReachability(Reachability::ReachableViaLocalAreaNetwork);
        ASSERT_TRUE(game.StepUntil([] { return QVPromote::PromoteManager::Instance()->IsEntryDataReady(); }));
        ASSERT_TRUE(Opens(game, "PromoteUIScript"));
        // Every game of the list, each with its row.
        EXPECT_TRUE(game.StepUntil([] {
            // The row container may not be there yet, hence the check before it is counted.
            const Ref<Node> rows = Node::FindActive("tableRoot");
            return rows && std::ssize(QVPromote::PromoteManager::Instance()->GetTables()) == rows->ChildCount();
        }));
    });
}

TEST_F(Promotion, BothInterstitialsPlayAndTheirReportsAreSentAfterARestart) {
    WithService([](Driver& game) {
        game.Step(10);
        // With the network gone before the first show, the reports have to outlast this launch and
        // go out in the next.
        Network::SetReachability(Reachability::NotReachable);
        ASSERT_TRUE(QVPromote::PromoteUIManager::ShowInterstitial());
        TAP(game, "container/download");
        ASSERT_TRUE(Closes(game, "InterstitialPicPanel"));

        ASSERT_TRUE(AudioDevice::OpenCapture());
        ASSERT_TRUE(QVPromote::PromoteUIManager::ShowInterstitial());
        game.Step(1);
        // The listener is silent while the capture still hears something: the film's sound does
        // not depend on the game's volume.
        EXPECT_EQ(AudioListener::volume, 0);
        EXPECT_GT(TakeLoudness(), kAudible);
        EXPECT_FALSE(game.Find("skipBtn"));
        game.Step(1.5f);
        EXPECT_TRUE(game.Find("skipBtn"));
        EXPECT_EQ(game.Find("timeText")->text, "2");
        TAP(game, "closeBtn");
        ASSERT_TRUE(Closes(game, "InterstitialVideoPanel"));
        EXPECT_EQ(AudioListener::volume, 1);
    });
    WithService([this](Driver& game) {
        game.Step(11);
        const std::scoped_lock lock(mutex);
        // Three reports in this order and no more. The film was closed without a download, so a
        // second click would fail the match.
        EXPECT_THAT(reports,
                    ElementsAre(AllOf(HasSubstr("\"show\""), HasSubstr("org.lanternkitchen.panda")),
                                HasSubstr("\"click\""), AllOf(HasSubstr("\"show\""), HasSubstr("rabbit-trailer"))));
    });
}

}  // namespace
}  // namespace lk
