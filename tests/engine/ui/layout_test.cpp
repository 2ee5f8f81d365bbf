/*
 * Checks the numbers that UI layout and mesh building produce, without rendering a picture. The
 * tests of sizes and positions build nodes under the stage's page, change a setting and Tick
 * before they read the result. The link, fault and mesh tests ask a label or an image directly and
 * need no Tick.
 */
#include "engine/ui/image_mesh.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "stage_test.h"

namespace lk {
namespace {

using LayoutTest = StageTest;

TEST_F(LayoutTest, ARootCanvasFillsItsCameraOnEitherScreen) {
    // A tablet screen is 3 by 4. Match 1 keeps the height of 2400 and gives a width of 2400 * 0.75
    // = 1800, while match 0 keeps the width of 1080 and gives a height of 1080 / 0.75 = 1440.
    const struct {
        ScreenShape shape;
        float match;
        Vec2 size;
    } cases[] = {{ScreenShape::Phone, 1, {1080, 2400}},
                 {ScreenShape::Tablet, 1, {1800, 2400}},
                 {ScreenShape::Tablet, 0, {1080, 1440}}};
    for (const auto& [shape, match, size] : cases) {
        Screen::shape = shape;
        page->GetInParents<Canvas>()->match = match;
        CameraOf(*page)->node->SetPosition({3, 4, -10});
        Tick();
        EXPECT_EQ(page->Size(), size);
        EXPECT_LT(glm::length(OnScreen(size / 2.0f) - Screen::Size()), 0.1f);
    }
}

TEST_F(LayoutTest, GroupsArrangeTheirActiveChildren) {
    // With padding and spacing of 10, the row is 10 + 100 + 10 + 80 + 10 + 60 + 10 = 280 wide, and
    // its last child is centred at 140 - 10 - 30 = 100. The grid's cells are 100 by 60, the
    // largest active width and height, so two columns take 2 * 100 + 30 = 230. The inactive box of
    // 500 adds nothing.
    const struct {
        Arrangement arrange;
        Vec2 size, last;
    } cases[] = {{Arrangement::Row, {280, 80}, {100, 0}},
                 {Arrangement::Column, {120, 200}, {0, -60}},
                 {Arrangement::Grid, {230, 150}, {-55, -35}}};
    const Ref<LayoutGroup> group = Box(page, {})->Add<LayoutGroup>();
    Box(group->node, {100, 50});
    Box(group->node, {500, 500})->SetActive(false);
    Box(group->node, {80, 50});
    const Ref<Node> last = Box(group->node, {60, 60});
    group->spacing = Vec2(10);
    group->padding = {10, 10, 10, 10};
    group->columns = 2;
    group->fitWidth = group->fitHeight = true;
    for (const auto& each : cases) {
        group->arrange = each.arrange;
        Tick();
        EXPECT_EQ(group->node->Size(), each.size);
        EXPECT_EQ(Vec2(last->LocalPosition()), each.last);
    }
}

TEST_F(LayoutTest, ALongLabelShrinksIntoItsButtonAndGrowsItsBubble) {
    const Ref<Node> button = Kit("button", page), bubble = Kit("speech", page);
    for (const Ref<Label> label : page->GetAllInChildren<Label>())
        label->SetText("Your guests are getting hungry, so tap the steamer now!");
    Tick();
    const Ref<Node> label = button->FindDeep("label");
    EXPECT_LE(page->ToLocal(label->ToWorld({label->LocalRect().Max().x, 0, 0})).x, 190);
    EXPECT_LE(bubble->Size().x, 760);
    EXPECT_GT(bubble->Size().y, 190);
}

TEST_F(LayoutTest, ALinkIsFoundUnderItsOwnWordsOnly) {
    const Ref<Label> label = Kit("body", page)->Get<Label>();
    label->SetText("Please read\n<link=policy>隐私政策</link>");
    // The two lines stand about the middle, so -30 is on the link's line and 30 on the one above
    // it.
    EXPECT_EQ(label->LinkAt(OnScreen({0, -30})), "policy");
    EXPECT_FALSE(label->LinkAt(OnScreen({0, 30})));
    EXPECT_FALSE(label->LinkAt(OnScreen({200, -30})));
}

TEST_F(LayoutTest, ACharacterThatNoFontHasIsAFaultWithoutDrawing) {
    Kit("body", page)->Get<Label>()->SetText("\U0001F95F");
    EXPECT_EQ(Faults::Count(), 1);
    Faults::Forget();
}

TEST_F(LayoutTest, ImagesCoverTheShareThatTheirShapeSays) {
    const auto covered = [&](auto change) {
        const Ref<Image> image = Kit("panel", page)->Get<Image>();
        change(*image);
        const std::vector<FlatVertex> mesh = MakeImageMesh(*image, {0, 0, 200, 100});
        float area = 0;
        for (size_t i = 0; i < mesh.size(); i += 3) {
            // Three vertices make one triangle, and its area is signed, so a triangle wound the
            // other way would subtract from the sum.
            area += glm::cross(mesh[i + 1].position - mesh[i].position, mesh[i + 2].position - mesh[i].position).z / 2;
        }
        return area / 20000;
    };
    const auto filled = [&](ImageFill fill, float amount) {
        return covered([&](Image& image) { std::tie(image.fill, image.fillAmount) = std::pair(fill, amount); });
    };
    EXPECT_NEAR(filled(ImageFill::None, 0), 1, 1e-3f);
    EXPECT_NEAR(filled(ImageFill::Horizontal, 0.3f), 0.3f, 1e-3f);
    EXPECT_NEAR(filled(ImageFill::Radial, 0.75f), 0.75f, 1e-3f);
    EXPECT_NEAR(covered([](Image& image) { image.fit = ImageFit::Contain; }), 0.5f, 1e-3f);
    EXPECT_NEAR(covered([](Image& image) { image.fit = ImageFit::Cover; }), 1, 1e-3f);
    // The radius of 80 is held to half the height, 50. Four quarter circles and a 100 by 100
    // middle then cover (pi * 2500 + 10000) / 20000.
    EXPECT_NEAR(covered([](Image& image) { image.cornerRadius = Vec4(80); }), 0.5f + kPi / 8, 3e-3f);
}

}  // namespace
}  // namespace lk
