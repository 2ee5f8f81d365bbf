// The speech box of the tutorial's welcome, of each story and of the closing story: a child reads every line whole.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/os/screen.h"
#include "engine/ui/label.h"
#include "game/frame/config/level_tables.h"
#include "play/restaurant_test.h"

namespace lk {
namespace {

// Runs the game once per screen shape and language and checks the two lines of each dialogue it
// meets. The test body brings a dialogue up, then Hear measures its first line, taps it away and
// measures the second. These paths are how Hear finds the label and its paper in the running
// scene.
constexpr const char* kWords = "Dialog/box/paper/label";
constexpr const char* kPaper = "Dialog/box/paper";

class Speech : public RestaurantTest, public testing::WithParamInterface<std::tuple<ScreenShape, const char*>> {
protected:
    void SetUp() override {
        UseShape(std::get<0>(GetParam()));
        options.game.language = std::get<1>(GetParam());
    }

    // Reads both lines of the dialogue that is opening, and names each that is cut by the screen's edge or made
    // smaller than its size to fit its box.
    static void Hear(Driver& game, const std::string& who) {
        const Vec2 size = Screen::Size();
        // The screen's corners go through ToPicture so that they can be compared with the rects
        // that Find returns.
        const Rect screen = game.ToPicture({0, 0, size.x, size.y});
        const auto isWhollyOn = [&](const Rect& shown) {
            return shown.x >= screen.x && shown.y >= screen.y && shown.Max().x <= screen.Max().x &&
                   shown.Max().y <= screen.Max().y;
        };
        std::vector<std::string> faults;
        std::string said;
        for (int line = 1; line <= 2; ++line) {
            // An empty label is not yet a line, and after the tap the old text may still be
            // showing. Without the comparison with said, line one could be measured twice; two
            // equal lines would fail here.
            ASSERT_TRUE(game.StepUntil([&] {
                const auto words = game.Find(kWords);
                return words && !words->text.empty() && words->text != said;
            })) << who
                << " line " << line;
            const auto words = game.Find(kWords).value();
            said = words.text;
            if (!isWhollyOn(words.rect) || !isWhollyOn(game.Find(kPaper).value().rect))
                faults.push_back(fmt::format("cut: {}", said));
            const Rect box = words.node->LocalRect();
            // Asks how tall the text would be at the box's width: 60 against a box 50 high counts
            // as shrunk, exactly 50 passes.
            if (words.node->Get<Label>()->PreferredSize(box.width).y > box.height)
                faults.push_back(fmt::format("shrunk: {}", said));
            if (line == 1) ASSERT_TRUE(game.TapOn("Dialog/mask", 0));
        }
        // Faults are gathered so that one run reports both lines.
        EXPECT_THAT(faults, testing::IsEmpty()) << who;
    }
};

// Two shapes by two languages give four runs.
INSTANTIATE_TEST_SUITE_P(
    , Speech, testing::Combine(testing::Values(ScreenShape::Phone, ScreenShape::Tablet), testing::Values("en", "zh")),
    [](const auto& test) { return fmt::format("{}_{}", EnumName(std::get<0>(test.param)), std::get<1>(test.param)); });

TEST_P(Speech, EveryLineOfEveryDialogueLiesWhollyOnTheScreen) {
    Launch([](Driver& game) { Hear(game, "the welcome"); });
    for (int level = 2; level <= MainData::kLastLevel; ++level) {
        Enter(level, [level](Driver& game) {
            // Leaves only this lambda; the loop goes on to the next level.
            if (!GuestConfigByte::At(level).IsStoryLevel()) return;
            ASSERT_TRUE(PlayUntil(game, Chef::Idle, [&] { return game.Find(kWords).has_value(); }));
            Hear(game, fmt::format("the story of level {}", level));
        });
    }
    // The closing story is awaited once the last level's bill is closed.
    Enter(MainData::kLastLevel, [](Driver& game) {
        ASSERT_TRUE(PlayTo(game, Chef::Good, "PopUpBill"));
        ASSERT_TRUE(game.TapOn("PopUpBill/frame/close"));
        Hear(game, "the closing story");
    });
}

}  // namespace
}  // namespace lk
