// A parent finds the privacy policy from the settings panel, as a page of the installed package, in the player's
// language.
#include <filesystem>

#include "engine/engine.h"
#include "engine/os/os.h"
#include "host/host_overlay.h"
#include "platform/bridge/qv_native_action.h"
#include "play/home_test.h"

namespace lk {
namespace {

// The parameter is the language code given to the game before it starts.
class Privacy : public HomeTest, public testing::WithParamInterface<const char*> {};

TEST_P(Privacy, TheSettingsOpenTheShippedPolicyInThePlayersLanguage) {
    options.game.language = GetParam();
    AtHome({}, [](Driver& game) {
        std::vector<std::string> links;
        // Added before the taps, so that no request is missed. Calls with other codes are ignored.
        game.GetGame().GetHost().OnCall.Add(kNoOwner, [&](int code, const std::string& text) {
            if (code == QVNativeAction::ACTION_VOID_OPENURL) links.push_back(text);
        });
        TAP(game, "setting");
        TAP(game, "privacy");
        game.Step(1);
        // Wrapped in std::string so that == compares the text and not two pointers.
        const std::string page = std::string(GetParam()) == "zh" ? "privacy_policy_zh.html" : "privacy_policy.html";
        const std::string file = Engine::Get().Options().packageFolder + "/Docs/" + page;
        // Exactly one link is accepted: a second request from the same tap would fail as surely as
        // none.
        EXPECT_THAT(links, testing::ElementsAre(Os::FileUrl(file) + "|||1"));
        // The link alone would look right even if the page were not in the package.
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
    });
}

// Parents and Terms open their own pages as Privacy does, and a button whose link is empty is not shown at all.
TEST_P(Privacy, TheParentsAndTermsPagesShipBesideThePolicyAndNoButtonLeadsNowhere) {
    options.game.language = GetParam();
    AtHome({}, [](Driver& game) {
        const std::string ending = std::string(GetParam()) == "zh" ? "_zh.html" : ".html";
        std::vector<std::string> links;
        game.GetGame().GetHost().OnCall.Add(kNoOwner, [&](int code, const std::string& text) {
            if (code == QVNativeAction::ACTION_VOID_OPENURL) links.push_back(text);
        });
        TAP(game, "setting");
        game.Step(1);
        // Looked for only once the panel has been opened. Before that the buttons could be absent
        // for another reason.
        for (const char* empty : {"rateus", "follow"}) EXPECT_FALSE(game.Find(empty)) << empty;
        // The first pair spells out its type and the second takes it over. In Chinese the first
        // page becomes for_parents_ios_zh.html.
        for (const auto& [button, page] : {std::pair{"forparents", "for_parents_ios"}, {"userterms", "terms_of_use"}}) {
            // Emptied for each button, so that the check below sees this button's link alone.
            links.clear();
            TAP(game, button);
            game.Step(1);
            const std::string file = Engine::Get().Options().packageFolder + "/Docs/" + page + ending;
            EXPECT_THAT(links, testing::ElementsAre(Os::FileUrl(file) + "|||1"));
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
            // A notice still open is closed before the next button is tapped. With none showing,
            // there is nothing to do.
            if (const Ref<HostOverlay> notice = HostOverlay::Current()) notice->Close(true);
            game.Step(0.5f);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(, Privacy, testing::Values("en", "zh"));

}  // namespace
}  // namespace lk
