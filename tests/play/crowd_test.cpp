// People in a busy restaurant keep out of each other's way.

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/walking/room.h"
#include "play/restaurant_test.h"

namespace lk {
namespace {

// Every level on both screens: the busier levels crowd the doorway and the aisles, and a tablet's room is wider.
class Crowd : public RestaurantTest, public testing::WithParamInterface<std::tuple<int, ScreenShape>> {
protected:
    void SetUp() override { UseShape(std::get<ScreenShape>(GetParam())); }
    int Level() const { return std::get<int>(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(
    , Crowd, testing::Combine(testing::Range(1, 21), testing::Values(ScreenShape::Phone, ScreenShape::Tablet)),
    [](const auto& test) {
        return fmt::format("Level{}{}", std::get<int>(test.param), EnumName(std::get<ScreenShape>(test.param)));
    });

// Where its body is drawn.
Vec3 BodyOf(const Player& actor) { return actor.node->GetInChildren<Animator>()->node->Position(); }

// Those who have left wait behind the wall to be removed.
bool HasLeft(const Player& actor) { return actor.mToDestinationState == ToDestinationState::EndLeave; }

// Two bodies this close are seen to brush each other: a body is less than twice as wide.
float Brush() { return 0.3f * ScreenFactor(); }

// Whoever stands keeps a person's space from everyone, and two who walk past each other in the room do not brush.
// Behind the back wall nobody is seen but through the round door, and only that is said of the lane there.
TEST_P(Crowd, NobodyWalksOrStandsIntoAnother) {
    Enter(Level(), [](Driver& game) {
        ASSERT_TRUE(StartPlay(game));
        const float wall = Node::FindActive("GameView")->FindDeep("Door")->Position().z;
        std::vector<std::string> bumps;
        playtest::PlayLevel(game, Chef::Good, kLongestLevel, [&] {
            Players all;
            std::ranges::copy_if(PlayerManager::Instance->GetAllPlayer(), std::back_inserter(all), [&](auto actor) {
                return actor->playerController->EndPos && !HasLeft(*actor) && BodyOf(*actor).z < wall;
            });
            for (const Ref<Player> one : all) {
                for (const Ref<Player> other : all) {
                    // Each pair once, and one who walks first.
                    if (one.Get() >= other.Get()) continue;
                    const auto [walker, another] = one->HasArrived() ? std::pair(other, one) : std::pair(one, other);
                    const bool stands = walker->HasArrived(), passes = !another->HasArrived();
                    const float room = passes ? Brush() : PlayerController::PersonalSpace();
                    if (glm::length((BodyOf(*walker) - BodyOf(*another)) * Vec3(1, 0, 1)) >= room) continue;
                    bumps.push_back(fmt::format("{:.1f} s: {} {} {} on the way to {}", game.Elapsed(),
                                                EnumName(walker->mPlayerId),
                                                stands ? "beside" : (passes ? "brushes" : "into"),
                                                EnumName(another->mPlayerId), another->playerController->EndPos->name));
                }
            }
            return false;
        });
        EXPECT_TRUE(game.IsOpen("PopUpBill"));
        EXPECT_EQ(bumps, std::vector<std::string>{});
    });
}

// A settee is no walkway: a guest comes along the table to the front of the seat and sits down from there, rather
// than sliding along the cushions from the settee's end, past whoever already sits on them.
TEST_P(Crowd, GuestsSitDownFromTheFrontOfTheirSeat) {
    Enter(Level(), [](Driver& game) {
        ASSERT_TRUE(StartPlay(game));
        const float nearTheSeat = 0.3f * ScreenFactor();
        std::vector<std::string> sideways;
        int approaches = 0;
        playtest::PlayLevel(game, Chef::Good, kLongestLevel, [&] {
            for (const Ref<Player> guest : PlayerManager::Instance->GetAllPlayer()) {
                if (guest->HasArrived() || guest->mToDestinationState != ToDestinationState::EnterGuestHallFood)
                    continue;
                const Vec3 seat = guest->playerController->EndPos->Position(), at = guest->node->Position();
                const float ahead = seat.z - at.z, aside = std::abs(seat.x - at.x);
                if (glm::distance(Vec2(seat.x, seat.z), Vec2(at.x, at.z)) >= nearTheSeat || aside + ahead == 0)
                    continue;
                ++approaches;
                if (ahead < aside / 2) {
                    sideways.push_back(fmt::format("{:.1f} s: {} beside {}", game.Elapsed(), EnumName(guest->mPlayerId),
                                                   guest->playerController->EndPos->name));
                }
            }
            return false;
        });
        EXPECT_TRUE(game.IsOpen("PopUpBill"));
        EXPECT_GT(approaches, 0);
        EXPECT_EQ(sideways, std::vector<std::string>{});
    });
}

}  // namespace
}  // namespace lk
