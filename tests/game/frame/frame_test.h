// The fixture of the frame's tests: the real content, a native layer that keeps a record, and a bare page.
#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/frame/hud/common_ui.h"
#include "game/frame/page/p_base.h"
#include "game/frame/util/scene_objects.h"
#include "platform/bridge/native_host.h"
#include "platform/bridge/qv_native.h"
#include "platform/bridge/qv_native_action.h"
#include "support/engine_test.h"

namespace lk {

class FrameTest : public EngineTest {
protected:
    // Stands in for the platform: what is performed is recorded in order, while a query is
    // answered without leaving a trace in actions.
    struct Host : NativeHost {
        std::string channel = "GOOGLE_PLAY";
        std::vector<int> actions;

        void Perform(int action, const std::string&) override { actions.push_back(action); }
        std::string Query(int action, const std::string&) override { return action == kAskChannel ? channel : ""; }
        long Count(int action) const { return std::ranges::count(actions, action); }
    };

    // The number is a template argument so that a test can pick the page the HUD believes it is
    // on. Home clicks are counted in place of the base class's own answer.
    template <PageNumber Number>
    struct BarePage : PBase {
        int homeClicks = 0;

        PageNumber GetPageNum() const override { return Number; }
        void OnClickHome() override { ++homeClicks; }
    };

    static constexpr int kAskChannel = 126, kShowBanner = 12, kHideBanner = 13;

    // Set in the constructor because it runs before SetUp; a derived fixture can still replace the
    // folder in its own constructor.
    FrameTest() { options.packageFolder = kPackage; }

    void SetUp() override {
        EngineTest::SetUp();
        // Attached before QVNative starts, so that calls made during the start already reach this
        // host.
        NativeHost::Attach(host);
        QVNative::Instance().Start("");
    }

    template <PageNumber Number = PageNumber::P000>
    Ref<BarePage<Number>> OpenPage() {
        const Ref<BarePage<Number>> page = GameUtil::InstantiateDump("kit/stage", {})->Add<BarePage<Number>>();
        Step(0.5f);
        return page;
    }

    void Tap(Vec2 point) {
        Input::QueuePointerDown(point);
        Input::QueuePointerUp(point);
        Tick(2);
    }
    // Taps the place where the node is drawn, not the node itself, so whatever lies on top there
    // gets the tap.
    void Tap(Ref<Node> node) { Tap(Vec2(CameraOf(*node)->WorldToScreen(node->Position()))); }

    static Ref<CommonUI> Hud() { return CommonUI::Instance; }

    Host host;
};

}  // namespace lk
