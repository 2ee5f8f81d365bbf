/*
 * Exercises the shared panels and their building blocks: settings, coin offer, parent gate,
 * privacy consent, the full-screen base and the wrapping layout. Tests open a panel on the bare
 * stage, tap nodes by name and then look at the requests the recording host took, at one counter
 * of callbacks, and at whether the panel still exists. Opening and closing take time, so steps
 * stand between the actions, and a Ref that has turned null is the sign that a panel is gone.
 */
#include <fstream>
#include <regex>

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/render/particle_system.h"
#include "engine/storage/prefs.h"
#include "foundation/i18n.h"
#include "modules/module_test.h"
#include "modules/panels/base_full_screen_panel.h"
#include "modules/panels/claim_coin_script.h"
#include "modules/panels/icon_text_button.h"
#include "modules/parentgate/parent_control_script.h"
#include "modules/privacy/h5_privacy_policy_script.h"
#include "modules/settings/game_setting_script.h"
#include "modules/settings/wrap_layout.h"

namespace lk {
namespace {

using namespace QORVEL::CommonUI;
using testing::ElementsAre;

class Panels : public ModuleTest {
protected:
    Ref<GameSettingScript> OpenSettings() {
        // A copy, so the changes below do not reach the loaded asset.
        GameSettingConfig config = *Resources::Load<GameSettingConfig>("GameSetting/Configs/GameSettingConfig");
        config.webSite = "https://site";
        config.appId = "7";
        config.followUrl = "https://follow";
        config.contactUrl = "mail";
        config.rateUsUrl = "https://rate";
        config.privacyUrl = "https://privacy";
        const auto panel = GameSettingManager::Show(config);
        panel->OnClosed.Add(Count());
        Step(1);
        return panel;
    }

    // Every action made here raises the same counter, so a test that hooks up two events sees only
    // their sum.
    Action Count() {
        return {kNoOwner, [this] { ++calls; }};
    }

    // Taps the middle of the points of the label that a link covers; false when none does.
    bool TapLinkIn(std::string_view path) {
        const Ref<Node> node = Node::FindActive(path);
        const Ref<Label> text = node->Get<Label>();
        const Vec2 centre = Vec2(page->ToLocal(node->Position())), half = node->Size() / 2.0f;
        std::vector<Vec2> onLink;
        // Walks the label in a grid of 10 units, top row first, and asks for a link at each point.
        // A label of 200 by 50 gives 20 times 5, or 100 points. A link narrower than the grid can
        // slip through.
        for (float y = centre.y + half.y; y > centre.y - half.y; y -= 10) {
            for (float x = centre.x - half.x; x < centre.x + half.x; x += 10) {
                if (text->LinkAt(OnScreen({x, y}))) onLink.emplace_back(x, y);
            }
        }
        if (onLink.empty()) return false;
        // Takes the middle entry of the list and not an average position, which could fall beside
        // a link that wraps over two lines.
        Tap(onLink[onLink.size() / 2]);
        Step(0.3f);
        return true;
    }

    int calls = 0;
};

TEST_F(Panels, ATapThatReachesBothOfTheCloseButtonsReactionsClosesOnce) {
    const auto panel = OpenSettings();
    TapOn("closeBtn");
    // Gone already after the short wait that TapOn makes.
    EXPECT_FALSE(panel);
    EXPECT_EQ(calls, 1);
}

TEST_F(Panels, TheSettingsButtonsReachTheBridgeAndTheAwardsCloseThePanel) {
    const auto panel = OpenSettings();
    // The order matters: the last button closes the panel, and the others need it open.
    for (const char* button : {"follow", "contactus", "rateus", "privacy", "show"}) TapOn(button);
    // The award request joins the app id and the site's address with the path of the award page.
    EXPECT_THAT(host.Take(), ElementsAre("1 https://follow", "2 mail", "23 ,,https://rate,0", "1 https://privacy|||1",
                                         "29 7|https://site/award/award_show.action"));
    EXPECT_TRUE(StepUntil([&] { return !panel; }));
}

TEST_F(Panels, APanelClosedWhileItOpensNeverBecomesReady) {
    const auto panel = ClaimCoinManager::Show(true, nullptr, 50, {}, {}, page);
    panel->OnClosed.Add(Count());
    Step(0.4f);
    panel->Close();
    Step(0.15f);
    // The opening would have finished about now. The mask that keeps taps out is still up and the
    // button is absent, so the opening did not carry on behind the close.
    EXPECT_TRUE(panel->maskLayer->IsActive());
    EXPECT_FALSE(Node::FindActive("getBtn"));
    EXPECT_TRUE(StepUntil([&] { return !panel; }));
    EXPECT_EQ(calls, 1);
}

TEST_F(Panels, TheCoinOfferNeedsAReadyVideoExceptInReview) {
    std::vector<int> results;
    const auto panel =
        ClaimCoinManager::Show(false, nullptr, 50, {kNoOwner, [&](int result) { results.push_back(result); }});
    panel->OnRewardVideoNotReadyClick = Count();
    Step(1);
    TapOn("getBtn");
    // No video was declared ready, so the tap goes to the callback and no request reaches the
    // host.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(host.Take().empty());

    // On this channel the same button asks for the video without its being ready. The panel stays
    // open after either ending, which is why the loop can tap twice.
    SetChannel("AUDIT");
    for (const bool rewarded : {true, false}) {
        TapOn("getBtn");
        EndVideo(rewarded);
    }
    EXPECT_THAT(host.Take(), ElementsAre("51 claimCoinKey", "51 claimCoinKey"));
    EXPECT_THAT(results, ElementsAre(1, 0));
}

TEST_F(Panels, TheGateReportsOnlyTheRightDigitsInOrder) {
    const auto gate = ParentControlManager::Show(false, {kNoOwner, Count()});
    Step(1);
    std::vector<int> digits;
    // The gate names its digits in words. Each word is matched against the translations of 0 to 9
    // to learn which keys to press.
    for (const std::string& word : Strings::SplitNonEmpty(Node::FindActive("targetTexts")->Get<Label>()->Text(), " ")) {
        for (int digit = 0; digit < 10; ++digit) {
            if (I18N::Get("NUM_" + std::to_string(digit)) == word) digits.push_back(digit);
        }
    }
    ASSERT_EQ(digits.size(), 3u);
    // The first round gets the last digit wrong, with the remainder turning a 9 into a 0. The
    // second enters the right three, which also shows that a failed try leaves nothing behind in
    // the entry.
    for (const int error : {1, 0}) {
        // Checked at the start of both rounds, so the wrong entry must not have reported.
        EXPECT_EQ(calls, 0);
        for (const int digit : {digits[0], digits[1], (digits[2] + error) % 10}) TapOn("keys/" + std::to_string(digit));
        Step(0.5f);
    }
    EXPECT_FALSE(gate);
    EXPECT_EQ(calls, 1);

    ParentControlManager::Show(true, {kNoOwner, Count()});
    Step(1);
    TapOn("close");
    EXPECT_FALSE(Node::FindActive("ParentControl"));
    // Leaving by the close button does not count as passing.
    EXPECT_EQ(calls, 1);
}

TEST_F(Panels, ConsentNeedsTheTickAndIsAskedForOnlyOnce) {
    H5PrivacyPolicyManager::Show("Noodles", Count(), {});
    Step(1);
    EXPECT_THAT(Node::FindActive("contentTxt")->Get<Label>()->Text(), testing::HasSubstr("Noodles"));
    ASSERT_TRUE(TapLinkIn("contentTxt"));
    EXPECT_EQ(Node::FindActive("policy")->Get<CanvasGroup>()->alpha, 1);
    TapOn("close");

    TapOn("agreeBtn");
    // Agreeing without the tick changes nothing.
    EXPECT_FALSE(H5PrivacyPolicyManager::IsUserConfirm());
    TapOn("toggle");
    TapOn("agreeBtn");
    Step(0.2f);
    EXPECT_EQ(Prefs::GetInt("UserConfirmPrivacyPolicy"), 1);
    H5PrivacyPolicyManager::Show("Noodles", Count(), {});
    // The second call goes straight to the callback: one count for the consent just given, one for
    // this, and no panel.
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Node::FindActive("H5PrivacyPolicy"));
}

// The blocks of a policy page that ships with the game, as plain text: its headings, paragraphs and list items.
std::vector<std::string> ShippedPolicy(std::string_view language) {
    // Any language but zh gets the English page.
    const std::string page = language == "zh" ? "privacy_policy_zh.html" : "privacy_policy.html";
    std::ifstream file(Engine::Get().Options().packageFolder + "/Docs/" + page);
    const std::string html{std::istreambuf_iterator<char>(file), {}};
    // The back reference ends a block at the closing tag of its own kind, and [\s\S] is used
    // because a dot does not match line breaks. A block within another is taken as part of the
    // outer one.
    const std::regex block(R"(<(h2|p|li)>([\s\S]*?)</\1>)"), tag("<[^>]*>"), space(R"(\s+)");
    std::vector<std::string> blocks;
    for (auto match = std::sregex_iterator(html.begin(), html.end(), block); match != std::sregex_iterator(); ++match) {
        // Tags go first, then each run of white space becomes one space, so line breaks in the
        // page's source make no difference.
        const std::string text = std::regex_replace(std::regex_replace((*match)[2].str(), tag, ""), space, " ");
        blocks.push_back(std::string(Strings::Trim(text)));
    }
    return blocks;
}

// The consent's policy page is the whole policy, in the player's language, and leads to no page outside.
TEST_F(Panels, ThePolicyPageHoldsTheWholeShippedPolicy) {
    for (const char* language : {"en", "zh"}) {
        // Set before the panel is shown, as its texts are chosen by language.
        Resources::SetLanguage(language);
        H5PrivacyPolicyManager::Show("Noodles", {}, {});
        Step(1);
        ASSERT_TRUE(TapLinkIn("contentTxt"));
        std::vector<std::string> shown;
        for (const Ref<Label> label :
             Node::FindActive("H5PrivacyPolicy")->FindDeep("scroll")->GetAllInChildren<Label>()) {
            EXPECT_FALSE(Strings::Contains(label->Text(), "<link")) << label->Text();
            // The text's height at the label's width must fit in the label, with one unit allowed
            // for rounding.
            EXPECT_LE(label->PreferredSize(label->node->Size().x).y, label->node->Size().y + 1) << "clipped";
            const std::string text = label->PlainText();
            // List items are shown with a bullet that the page's source lacks. The length is
            // counted in bytes, as substr needs: the bullet takes three in UTF-8 and the space
            // one.
            shown.push_back(text.starts_with("• ") ? text.substr(std::string_view("• ").size()) : text);
        }
        const std::vector<std::string> policy = ShippedPolicy(language);
        // A page that could not be read gives no blocks; without this line an empty panel would
        // pass as equal.
        ASSERT_GT(policy.size(), 20u);
        EXPECT_EQ(shown, policy) << language;
        // The panel of one language has to be gone before the next opens, or the lookups by name
        // could find the old one.
        Node::FindActive("H5PrivacyPolicy")->Destroy();
        Step(0.1f);
    }
}

TEST_F(Panels, AnIconButtonKeepsWhatItIsNotGiven) {
    const Ref<Node> node = Box(page, {200, 200});
    const auto button = node->Add<IconTextButton>();
    button->icon = node->Add<Image>();
    button->btnName = Box(node, {200, 50})->Add<Label>();
    const auto sprite = Resources::Load<Sprite>("UI/Kit/kit_Atlas/close");
    button->Set(sprite, "SKIP", Count(), 40);
    // An empty sprite, text and action leave the earlier ones in place, and with no text the size
    // of 90 is not taken either.
    button->Set({}, "", {}, 90);
    TapOn("box");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(button->icon->sprite, sprite);
    EXPECT_EQ(button->btnName->Text(), I18N::Get("SKIP"));
    EXPECT_EQ(button->btnName->style.size, 40);
}

TEST_F(Panels, RefusingConsentQuits) {
    H5PrivacyPolicyManager::Show("Noodles", Count(), {});
    Step(1);
    TapOn("disagreeBtn");
    EXPECT_TRUE(engine->IsQuitRequested());
    // Refusing stores no consent, so the question comes again at the next start.
    EXPECT_FALSE(H5PrivacyPolicyManager::IsUserConfirm());
}

// The smallest panel on the full-screen base. It finds its canvas and group on its own node and
// hands them over with the background and content nodes before the base's OnCreate runs, because
// the base does its fitting there.
struct Fitted : BaseFullScreenPanel {
    void OnCreate() override {
        RootCanvas = node->Get<Canvas>();
        ContainerCanvasGroup = node->Get<CanvasGroup>();
        BgImgNode = Node::Create("bg", node);
        EntityNode = Node::Create("content", node);
        BaseFullScreenPanel::OnCreate();
    }
};

// A panel designed for that shape, on the test's narrow screen.
Ref<Fitted> FittedPanel(Vec2 referenceSize) {
    const Ref<Node> root = Node::Create("panel");
    // Canvas and group come before Fitted, which looks them up as it is created.
    root->Add<Canvas>()->referenceSize = referenceSize;
    root->Add<CanvasGroup>();
    return root->Add<Fitted>();
}

TEST_F(Panels, AFullScreenPanelFitsTheScreenCountsLocksAndCallsBackOnce) {
    const auto panel = FittedPanel({1350, 2400});
    const Ref<Node> root = panel->node;
    // Only the background grows to cover the screen; the content keeps its scale.
    EXPECT_FLOAT_EQ(panel->BgImgNode->LocalScale().x, 1.25f);
    EXPECT_EQ(panel->EntityNode->LocalScale().x, 1);

    panel->RegisterOnEndOpen(Count());
    panel->Open();
    Step(0.6f);
    // The callback registered above was used up by the first opening, so a second opening does not
    // call it.
    panel->Open(false);
    EXPECT_EQ(calls, 1);

    // An unlock ahead of any lock is not saved up: the lock that follows still blocks, and a
    // single unlock lifts it.
    panel->UnlockTouch();
    panel->LockTouch();
    EXPECT_FALSE(panel->ContainerCanvasGroup->interactable);
    panel->UnlockTouch();
    EXPECT_TRUE(panel->ContainerCanvasGroup->interactable);
    panel->Close();
    EXPECT_TRUE(StepUntil([&] { return !root; }));
}

TEST_F(Panels, AParticleOfAFullScreenPanelShrinksWithItsBackgroundOnly) {
    // The blueprint's own scale is 1.3. A panel designed wider than the screen grows its background by 1.25.
    const std::pair<Vec2, float> cases[] = {{{1350, 2400}, 1.3f / 1.25f}, {{900, 2400}, 1.3f}};
    for (const auto& [designed, scale] : cases) {
        const auto panel = FittedPanel(designed);
        const Ref<ParticleSystem> particle =
            panel->LoadParticle("Particles/Partical_Blueprint/Common/click02", panel->EntityNode);
        EXPECT_FLOAT_EQ(particle->scale, scale) << designed.x;
        // It hangs under the content, whose own scale is 1 in both cases, though its size follows
        // the background.
        EXPECT_EQ(particle->node->Parent(), panel->EntityNode);
        panel->node->DestroyNow();
    }
}

TEST_F(Panels, TheWrappingLayoutBreaksAlignsAndFitsItsLines) {
    using enum WrapLayout::Anchor;
    // The container is 110 wide with 5 of padding, which leaves 100 for a line. In the first case
    // 45 + 10 + 45 fills it exactly and the third child wraps to 5 + 30 + 10 = 45, below the
    // taller of the two. Centred, a line of 60 leaves 40 over and so starts at 5 + 20 = 25. In
    // columns, 40 + 10 + 40 leaves 10 over, so the first child starts at 15, and the narrower
    // child moves right by 10 within its column.
    const struct {
        const char* what;
        WrapLayout::Constraint constraint;
        WrapLayout::Anchor alignment;
        std::vector<Vec2> sizes, corners;
        Vec2 fitted;
    } cases[] = {
        {"an exact fit", {}, UpperLeft, {{45, 20}, {45, 30}, {45, 20}}, {{5, 5}, {60, 5}, {5, 45}}, {110, 70}},
        {"too wide a child", {}, UpperLeft, {{150, 20}, {10, 20}}, {{5, 5}, {5, 35}}, {110, 60}},
        {"centred", {}, MiddleCenter, {{20, 10}, {30, 30}}, {{25, 15}, {55, 5}}, {110, 40}},
        {"columns",
         WrapLayout::Constraint::FixedHeight,
         LowerRight,
         {{20, 40}, {30, 40}, {20, 40}},
         {{15, 15}, {5, 65}, {45, 65}},
         {70, 110}},
        {"no children", {}, UpperLeft, {}, {}, {110, 10}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const Ref<Node> container = Box(page, {110, 110});
        // With the pivot in the upper left, a child's anchored position is the corner given in the
        // table.
        for (const Vec2& size : each.sizes) Box(container, size)->SetPivot({0, 1});
        // Neither this inactive child nor the ignored one below may take up room. Both come after
        // the measured children, so the indices still match the corners.
        Box(container, {50, 50})->SetActive(false);
        const auto layout = container->Add<WrapLayout>();
        layout->ignoreList = {Box(container, {50, 50})};
        layout->padding = {5, 5, 5, 5};
        layout->spacing = {10, 10};
        layout->constraint = each.constraint;
        layout->childAlignment = each.alignment;
        Tick(2);
        EXPECT_EQ(container->Size(), each.fitted);
        // The table counts y downwards and the nodes count it upwards, hence the change of sign.
        for (int i = 0; const Vec2& corner : each.corners)
            EXPECT_EQ(container->Child(i++)->AnchoredPosition() * Vec2(1, -1), corner);
    }
}

}  // namespace
}  // namespace lk
