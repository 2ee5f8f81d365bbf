/*
 * Renders small UI scenes over a black background and reads single pixels back through RedAt, so
 * whatever red it finds was drawn by the nodes under test.
 */
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_clip.h"
#include "stage_test.h"

namespace lk {
namespace {

class CanvasDrawingTest : public StageTest {
protected:
    int RedAt(Vec2 at) {
        CameraOf(*page)->background = Color{0, 0, 0};
        const Pixels picture = Renderer::Capture(270, 600);
        // The capture is a quarter of the 1080 by 2400 screen, hence the division. Its rows start
        // at the top while screen y grows upward, hence the flip in the index.
        const glm::ivec2 pixel(OnScreen(at) / 4.0f);
        return picture.rgba[((picture.height - 1 - pixel.y) * picture.width + pixel.x) * 4];
    }
};

TEST_F(CanvasDrawingTest, ANestedCanvasInheritsTheFadeAndTheClip) {
    const Ref<Node> window = Box(page, {200, 200}), sheet = Box(window, {800, 800});
    window->Add<RectClip>();
    window->Add<CanvasGroup>()->alpha = 0.5f;
    sheet->Add<Canvas>()->sorting.order = 5;
    sheet->Add<Image>();
    // Half of white over black gives about 128. At x 120 the sheet still reaches, but the window's
    // clip ends at 100.
    EXPECT_NEAR(RedAt({80, 80}), 128, 2);
    EXPECT_EQ(RedAt({120, 80}), 0);
}

TEST_F(CanvasDrawingTest, TextInTheWorldIsDrawnWithItsOutlineAndHitWhereItStands) {
    const Ref<Node> sign = Node::Create("sign");
    sign->layer = Layer::UI;
    const Ref<Canvas> canvas = sign->Add<Canvas>();
    canvas->world = true;
    sign->SetLocalScale(0.1f);
    sign->SetPosition({2, 3, 0});
    const Ref<Label> label = Box(sign, {})->Add<Label>();
    label->SetText("I");
    label->SetRaycastTarget(true);
    label->outline = 0.1f;
    Tick();
    // One world unit is 100 page units here, so the sign at (2, 3) is looked for at (200, 300).
    EXPECT_EQ(RedAt({200, 300}), 255);
    EXPECT_NEAR(RedAt({255, 300}), 90, 2);
    EXPECT_EQ(RedAt({300, 300}), 0);
    EXPECT_EQ(EventSystem::HitTest(OnScreen({200, 300})), label->node);
}

}  // namespace
}  // namespace lk
