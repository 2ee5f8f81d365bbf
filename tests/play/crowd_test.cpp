// People in a busy restaurant keep out of each other's way.

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "play/restaurant_test.h"

namespace lk {
namespace {

class Crowd : public RestaurantTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, Crowd, testing::Values(3, 10, 14, 15, 16, 17, 20),
                         [](const auto& test) { return fmt::format("Level{}", test.param); });

// Where its body is drawn.
Vec3 BodyOf(const Player& actor) { return actor.node->GetInChildren<Animator>()->node->Position(); }

TEST_P(Crowd, NobodyWalksIntoSomeoneWhoStands) {
    Enter(GetParam(), [](Driver& game) {
        ASSERT_TRUE(StartPlay(game));
        std::vector<std::string> bumps;
        playtest::PlayLevel(game, Chef::Good, kLongestLevel, [&] {
            const Players all = PlayerManager::Instance->GetAllPlayer();
            for (const Ref<Player> walker : all) {
                for (const Ref<Player> other : all) {
                    // Those who have left wait behind the wall to be removed.
                    if (walker->HasArrived() || !other->HasArrived() ||
                        other->mToDestinationState == ToDestinationState::EndLeave) {
                        continue;
                    }
                    const Vec3 apart = (BodyOf(*walker) - BodyOf(*other)) * Vec3(1, 0, 1);
                    if (glm::length(apart) >= PlayerController::PersonalSpace()) continue;
                    bumps.push_back(fmt::format("{:.1f} s: {} into {} at {}", game.Elapsed(),
                                                EnumName(walker->mPlayerId), EnumName(other->mPlayerId),
                                                other->playerController->EndPos->name));
                }
            }
            return false;
        });
        EXPECT_TRUE(game.IsOpen("PopUpBill"));
        EXPECT_EQ(bumps, std::vector<std::string>{});
    });
}

}  // namespace
}  // namespace lk
