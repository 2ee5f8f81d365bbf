// A busy restaurant: however many walk at once, each walk goes on at its own pace to where it was sent.

#include <map>

#include <fmt/core.h>

#include "game/restaurant/level/bubbles/guest_bubble.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/walking/player_controller.h"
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
INSTANTIATE_TEST_SUITE_P(, Crowd,
                         testing::Combine(testing::Range(1, MainData::kLastLevel + 1),
                                          testing::Values(ScreenShape::Phone, ScreenShape::Tablet)),
                         [](const auto& test) {
                             return fmt::format("Level{}{}", std::get<int>(test.param),
                                                EnumName(std::get<ScreenShape>(test.param)));
                         });

// What was seen of one guest, from its coming in to its leaving.
struct Visit {
    bool hasArrivedInside = false;
    bool hasLeft = false;
};

bool IsAPlaceInside(ToDestinationState reason) {
    using enum ToDestinationState;
    return reason == EnterGuestWait || reason == EnterGuestCheckOut || reason == EnterGuestTakeOutFood ||
           reason == EnterGuestHallFood || reason == EnterGuestStory || reason == EnterGuestEatFood;
}

// Nobody in the way holds a walk up: whoever walks, outside a pause, has moved on at every glance until it arrives, and
// every guest who came in reached a place inside and went out again.
TEST_P(Crowd, EveryWalkGoesOnUntilItArrivesAndEveryGuestComesAndGoes) {
    Enter(Level(), [](Driver& game) {
        ASSERT_TRUE(StartPlay(game));
        // After a pause a walk goes on within half a second.
        constexpr double kAfterAPause = 0.6;
        double lastPaused = -kAfterAPause;
        struct Seen {
            Vec3 at{0};
            Ref<Node> end;
            bool isWalking = false;
        };
        std::map<PlayerId, Seen> lastGlance;
        std::map<PlayerId, std::vector<Visit>> visits;
        std::vector<std::string> heldUp;
        int walkers = 0;
        playtest::PlayLevel(game, Chef::Good, kLongestLevel, [&] {
            if (ChefDataManager::Instance->IsPause) lastPaused = game.Elapsed();
            const bool mayBeHeld = game.Elapsed() - lastPaused < kAfterAPause;
            std::map<PlayerId, Seen> glance;
            for (const Ref<Player> actor : PlayerManager::Instance->GetAllPlayer()) {
                const Ref<PlayerController> walker = actor->playerController;
                const Seen now{actor->node->Position(), walker->EndPos, walker->EndPos && !actor->HasArrived()};
                glance[actor->_PlayerId()] = now;
                if (actor->_PlayerId() != PlayerId::Manager) {
                    auto& seen = visits[actor->_PlayerId()];
                    if (!lastGlance.contains(actor->_PlayerId())) seen.emplace_back();
                    const ToDestinationState reason = actor->mToDestinationState;
                    if (actor->HasArrived() && IsAPlaceInside(reason)) seen.back().hasArrivedInside = true;
                }
                const auto before = lastGlance.find(actor->_PlayerId());
                if (before == lastGlance.end() || !now.isWalking || !before->second.isWalking) continue;
                ++walkers;
                const bool isTurningAtTheEnd = glm::distance(now.at, now.end->Position()) < 1e-3f;
                if (mayBeHeld || isTurningAtTheEnd || before->second.end != now.end) continue;
                if (glm::distance(now.at, before->second.at) < 1e-3f) {
                    heldUp.push_back(fmt::format("{:.1f} s: {} on the way to {}", game.Elapsed(),
                                                 EnumName(actor->_PlayerId()), now.end->name));
                }
            }
            for (const auto& [id, seen] : lastGlance) {
                if (id != PlayerId::Manager && !glance.contains(id)) visits[id].back().hasLeft = true;
            }
            lastGlance = std::move(glance);
            return false;
        });
        EXPECT_TRUE(game.IsOpen("PopUpBill"));
        EXPECT_GT(walkers, 0);
        EXPECT_EQ(heldUp, std::vector<std::string>{});
        int guests = 0;
        for (const auto& [id, each] : visits) {
            for (const Visit& visit : each) {
                ++guests;
                EXPECT_TRUE(visit.hasArrivedInside) << EnumName(id) << " never reached its place";
                EXPECT_TRUE(visit.hasLeft) << EnumName(id) << " never left";
            }
        }
        EXPECT_GE(guests, 1);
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
                    sideways.push_back(fmt::format("{:.1f} s: {} beside {}", game.Elapsed(),
                                                   EnumName(guest->_PlayerId()),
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

// However a guest has turned to sit or to wait, the bubble over it is upright before the camera once it is there.
TEST_P(Crowd, EveryBubbleFacesTheCamera) {
    Enter(Level(), [](Driver& game) {
        ASSERT_TRUE(StartPlay(game));
        std::vector<std::string> askew;
        int seen = 0;
        playtest::PlayLevel(game, Chef::Good, kLongestLevel, [&] {
            for (const Ref<Player> guest : PlayerManager::Instance->GetAllGuestPlayers()) {
                if (guest->IsHideBubble() || !guest->HasArrived() || !IsAPlaceInside(guest->mToDestinationState))
                    continue;
                ++seen;
                const Quat rotation = guest->GetBubbleTessel()->node->Rotation();
                const float degrees =
                    glm::degrees(glm::angle(rotation * glm::inverse(ChefDataManager::FacingCamera())));
                if (degrees > 1 && degrees < 359) {
                    askew.push_back(fmt::format("{:.1f} s: {} at {}, {:.0f} degrees", game.Elapsed(),
                                                EnumName(guest->_PlayerId()), guest->playerController->EndPos->name,
                                                degrees));
                }
            }
            return false;
        });
        EXPECT_GT(seen, 0);
        askew.resize(std::min<size_t>(askew.size(), 3));
        EXPECT_EQ(askew, std::vector<std::string>{});
    });
}

}  // namespace
}  // namespace lk
