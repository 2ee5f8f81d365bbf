/*
 * Follows popups from opening to destruction and checks what they share with the rest of the
 * frame: the sorting order, the banner and the home button. Show puts a PlainPopup on a kit
 * blueprint, and the tests then step time past its opening or closing, since a popup takes no
 * orders in between. The later tests cover dialogs built by the game itself and the faults raised
 * when content or a button is missing. Those end with Faults::Forget, as their faults are
 * intended.
 */
#include "engine/core/faults.h"
#include "engine/render/particle_system.h"
#include "game/frame/frame_test.h"
#include "game/frame/input/clicks.h"
#include "game/frame/popups/game_setting_util.h"
#include "game/frame/popups/module_popups.h"
#include "game/frame/popups/popup_window_factory.h"
#include "game/frame/util/particles.h"

namespace lk {
namespace {

// Makes two protected members public so that the tests can set them; the binding of the close
// button is all it adds.
struct PlainPopup : PopupWindowBase {
    using PopupWindowBase::SetButtonToDelay;
    using PopupWindowBase::useHomeExit;

    void OnCreate() override { BindCloseButton(); }
};

struct MisspeltPopup : PopupWindowBase {
    void OnCreate() override { BindCloseButton("clsoe"); }
};

class PopupTest : public FrameTest {
protected:
    static Ref<PlainPopup> Show(bool useHomeExit = false) {
        const auto popup = GameUtil::InstantiateDump("kit/popup", Node::FindActive("PopupUI"))->Add<PlainPopup>();
        // Set before Show, so that the opening already knows whether the home button should close
        // this popup.
        popup->useHomeExit = useHomeExit;
        popup->Show();
        return popup;
    }
    static int OrderOf(Ref<PlainPopup> popup) { return popup->node->Get<Canvas>()->sorting.order; }
};

TEST_F(PopupTest, IsDeafWhileOpeningAndClosesInSteps) {
    OpenPage();
    const auto popup = Show();
    int closed = 0;
    popup->OnClose = {kNoOwner, [&] { ++closed; }};
    const Ref<Node> close = popup->node->FindDeep("close");

    Tap(close);
    // Neither the tap nor a direct Hide counts during the opening: both are dropped, not kept for
    // later.
    popup->Hide();
    EXPECT_EQ(popup->State(), WindowState::StartShow);
    Step(0.2f);
    Tap(close);
    EXPECT_EQ(popup->State(), WindowState::StartHide);
    Step(0.28f);
    // Closing takes time: 0.28 s after the tap the callback has not run, and by 0.4 s the popup is
    // destroyed and the callback has run exactly once.
    EXPECT_EQ(closed, 0);
    Step(0.12f);
    EXPECT_FALSE(popup);
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, StacksAboveTheOthersWithItsChildren) {
    OpenPage();
    const auto first = Show(), second = Show();
    const auto effect = Node::Create("effect", second->node)->Add<ParticleSystem>();
    // An order relative to the popup: once the popup stands at 100, the effect is moved to 100 +
    // 10 = 110 and becomes the popup's highest order.
    effect->sorting.order = 10;
    Step(0.3f);
    EXPECT_EQ(std::tuple(OrderOf(first), OrderOf(second), effect->sorting.order, second->GetCurrentPopMaxOrder()),
              std::tuple(50, 100, 110, 110));

    first->Hide();
    Step(0.5f);
    // Popups are 50 apart. Closing the lower one does not hand its place out again, because the
    // next would then open beneath the one still at 100.
    EXPECT_EQ(PopupWindowBase::curMaxSortingOrder, 150);
    EXPECT_EQ(OrderOf(Show()), 150);
}

TEST_F(PopupTest, TheBannerComesBackOnlyWhenNothingIsOpen) {
    OpenPage();
    const auto popup = Show();
    // Counts as a second open popup beside the one on screen, so hiding either alone must not
    // bring the banner back.
    GameUtil::OnQVPopupOpen();
    Step(0.3f);
    EXPECT_EQ(host.actions.back(), kHideBanner);
    popup->Hide();
    Step(0.7f);
    EXPECT_EQ(host.actions.back(), kHideBanner);
    GameUtil::OnQVPopupClose();
    Step(0.2f);
    EXPECT_EQ(host.actions.back(), kShowBanner);
}

TEST_F(PopupTest, AnEarlyHomeTapDoesNotTrapThePlayer) {
    const auto page = OpenPage();
    const auto popup = Show(true);
    // The popup is still opening and ignores this tap. The button must stay for another try, else
    // the player would have no way out.
    Tap(Hud()->homeButton);
    Step(0.5f);
    ASSERT_TRUE(Hud()->homeButton->IsActive());

    Tap(Hud()->homeButton);
    Step(0.5f);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(Hud()->homeButton->IsActive());
    // The popup used up the tap, so it did not pass through to the page.
    EXPECT_EQ(page->homeClicks, 0);
}

TEST_F(PopupTest, TheHomeButtonGoesBackToThePopupBeneathAndThenToThePage) {
    const auto page = OpenPage<PageNumber::P002>();
    const auto lower = Show(true), upper = Show(true);
    Step(0.3f);
    // With the upper popup gone, the home button has to serve the lower one again before it serves
    // the page.
    upper->Hide();
    Step(0.5f);
    Tap(Hud()->homeButton);
    Step(0.5f);
    EXPECT_FALSE(lower);
    Tap(Hud()->homeButton);
    EXPECT_EQ(page->homeClicks, 1);
}

// Each call asks again (a tap cannot reach home under the dialog), and each dialog answers for itself.
TEST_F(PopupTest, EveryCallOnHomeOpensTheLeaveDialog) {
    // BarePage only counts home clicks, so this page keeps the base class's answer and makes it
    // callable.
    struct Page : PBase {
        using PBase::OnClickHome;
        PageNumber GetPageNum() const override { return PageNumber::P002; }
    };
    const Ref<Page> page = GameUtil::InstantiateDump("kit/stage", {})->Add<Page>();
    Step(0.5f);
    const auto dialogs = [] {
        return std::ranges::count_if(PopupWindowBase::GetOpenedWind(),
                                     [](Ref<PopupWindowBase> popup) { return popup->Type().name == "LeaveTip"; });
    };
    for (int calls = 1; calls <= 2; ++calls) {
        page->OnClickHome();
        Step(0.5f);
        EXPECT_EQ(dialogs(), calls);
    }
    for (int left = 1; left >= 0; --left) {
        // The last in the list is the newest dialog, which lies on top and can be tapped. One
        // answer closes one dialog: from two to one, then to none.
        Tap(PopupWindowBase::GetOpenedWind().back()->node->FindDeep("stay"));
        Step(0.5f);
        EXPECT_EQ(dialogs(), left);
    }
    // Two dialogs were open, so touch must be given back completely and not stay blocked by one of
    // them.
    EXPECT_TRUE(PBase::IsSceneTouchEable());
}

// Only the channel hides the panel's own buttons: on "OPPO" home stays, though it does nothing there.
TEST_F(PopupTest, TheSettingsPanelKeepsItsOwnButtons) {
    host.channel = "OPPO";
    OpenPage();
    GameSettingUtil::Show();
    Step(0.5f);
    const Ref<Node> panel = Node::FindActive("PopupUI_S");
    ASSERT_TRUE(panel);
    for (const char* button : {"home", "show", "logout"}) {
        const Ref<Node> found = panel->FindDeep(button);
        // Looks first whether the button exists, so that a missing one fails under its name
        // instead of through an empty handle.
        EXPECT_TRUE(found && found->IsActive()) << button;
    }
    for (const char* button : {"rateus", "follow"}) EXPECT_FALSE(panel->FindDeep(button)->IsActive()) << button;
}

TEST_F(PopupTest, TheFactoryAnswersNoneForWhatDoesNotLoad) {
    OpenPage();
    EXPECT_TRUE(PopupWindowFactory::Open("WatchAds"));
    EXPECT_FALSE(PopupWindowFactory::Create<PlainPopup>());
    // This blueprint exists, as Show uses it, but PlainPopup is added to it in code, so there is
    // none to hand back.
    EXPECT_FALSE(PopupWindowFactory::Create<PlainPopup>("kit/popup"));
    EXPECT_FALSE(PopupWindowFactory::Create<PlainPopup>("no/such"));
    EXPECT_EQ(Faults::Count(), 3);
    Faults::Forget();
}

// Missing content is one fault, and what would have been done with it is skipped.
TEST_F(PopupTest, AMissingBlueprintIsOneFaultAndAnEmptyHandle) {
    OpenPage();
    const Ref<Node> root = Node::FindActive("PopupUI");
    EXPECT_FALSE(GameUtil::InstantiateDump("no/such", root));
    EXPECT_FALSE(GameUtil::PlayParticleFromResourceNew("no/such", root, {}, false));
    EXPECT_FALSE(GameUtil::InstantiateDumpByResourcesNew("no/such", root));
    EXPECT_THAT(Faults::First(), testing::Contains(testing::HasSubstr("There is no blueprint no/such")));
    // One fault for each of the three calls: none of them goes on to work with the empty handle
    // and raise a second one.
    EXPECT_EQ(Faults::Count(), 3);
    Faults::Forget();
}

// Else a misspelt name gives a popup that cannot be closed, and says nothing.
TEST_F(PopupTest, AButtonThatIsNotThereIsAFault) {
    OpenPage();
    // The popup is never shown: adding the component runs OnCreate, and that alone raises the
    // first fault. The click event on no node is the second.
    GameUtil::InstantiateDump("kit/popup", Node::FindActive("PopupUI"))->Add<MisspeltPopup>();
    GameUtil::AddClickEvent(nullptr, [] {});
    EXPECT_THAT(Faults::First(), testing::Contains(testing::HasSubstr("has no button clsoe")));
    EXPECT_EQ(Faults::Count(), 2);
    Faults::Forget();
}

TEST_F(PopupTest, ADelayedButtonAppearsAWhileAfterTheOpening) {
    OpenPage();
    const auto popup = Show();
    const Ref<Node> close = popup->node->FindDeep("close");
    popup->SetButtonToDelay(close);
    // Asks for the node's own flag, which does not depend on whether its parents are active.
    EXPECT_FALSE(close->IsActiveSelf());
    Step(1);
    EXPECT_FALSE(close->IsActiveSelf());
    // Makes 2.5 s in all, so the button has to appear somewhere between 1 and 2.5 s.
    Step(1.5f);
    EXPECT_TRUE(close->IsActiveSelf());
}

}  // namespace
}  // namespace lk
