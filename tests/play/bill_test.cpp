// The bill popup's tips, which a tap on a counter brings up, leave its picture and its notes in sight.
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "play/restaurant_test.h"

namespace lk {
namespace {

// Runs on both screen shapes, each with a good and an idle player, as layout and outcome both
// change what the bill shows.
class Bill : public RestaurantTest, public testing::WithParamInterface<std::tuple<ScreenShape, playtest::Chef>> {
protected:
    void SetUp() override { UseShape(std::get<0>(GetParam())); }
};

INSTANTIATE_TEST_SUITE_P(, Bill,
                         testing::Combine(testing::Values(ScreenShape::Phone, ScreenShape::Tablet),
                                          testing::Values(playtest::Chef::Good, playtest::Chef::Idle)),
                         [](const auto& test) {
                             // Gives names such as Phone_Idle.
                             return fmt::format("{}_{}", EnumName(std::get<0>(test.param)),
                                                EnumName(std::get<1>(test.param)));
                         });

// The idle player earns nothing, and the crying bun says so.
TEST_P(Bill, ATipCoversNeitherThePictureNorANote) {
    Enter(3, [](Driver& game) {
        ASSERT_TRUE(PlayTo(game, std::get<1>(GetParam()), "PopUpBill"));
        game.Step(2);
        std::set<std::string> covered;
        int glimpses = 0;
        for (const auto& [counter, tip] : {std::pair{"frame/coins", "coin_tip"}, {"frame/pearls", "pearl_tip"}}) {
            ASSERT_TRUE(game.TapOn(fmt::format("PopUpBill/{}", counter)));
            // Looks ten times, 0.1 seconds apart, so that a tip is checked while it moves or fades
            // and not just at one moment.
            for (int glance = 0; glance < 10; ++glance, game.Step(0.1f)) {
                const auto shown = game.Find(fmt::format("PopUpBill/frame/{}/label", tip));
                if (!shown) continue;
                ++glimpses;
                for (const char* other : {"successText/picture", "failText/picture", "Task", "specail_guest_tip"}) {
                    const auto below = game.Find(fmt::format("PopUpBill/frame/{}", other));
                    // Which picture and notes are there depends on the outcome, so an absent one
                    // is passed over. The set reports an overlap once, however many glances see
                    // it.
                    if (below && shown->rect.Overlaps(below->rect)) covered.insert(fmt::format("{} {}", tip, other));
                }
            }
        }
        // Guards against an empty success: had no tip been found, nothing would be covered either.
        EXPECT_GT(glimpses, 0) << "the tips showed";
        EXPECT_THAT(covered, testing::IsEmpty());
    });
}

}  // namespace
}  // namespace lk
