#include "game/restaurant/simulation/walking/player_controller.h"

#include "engine/scene/fields.h"
#include "engine/time/time.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/actors/player_manager.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/walking/a_star_manager.h"
#include "game/restaurant/simulation/walking/room.h"

namespace lk {

namespace {

constexpr float kStepTurnSeconds = 0.2f;
constexpr float kEndTurnSeconds = 0.1f;
constexpr float kPauseCheckSeconds = 0.5f;
// The longest that a walker waits behind another who goes its way, so that every walk still arrives.
constexpr float kLongestWaitSeconds = 2;
// How long before and after another walks by a walk keeps clear of where it passes.
constexpr float kPassingSeconds = 0.5f;
// How near, in personal spaces, one who comes the other way is when a walker goes round: far enough off for a way
// round to begin with a step aside.
constexpr float kMeetingShare = 3;
// How far ahead, in seconds, two who would come too close are looked for, and how nearly alike two directions are
// for their walkers to go the same way.
constexpr float kMeetingSeconds = 1;
constexpr float kSameWay = 0.5f;
// How soon a walker who has gone round one coming the other way may go round again.
constexpr float kDetourSeconds = 0.5f;
// A step that takes less is only a shuffle onto or off the grid, and is not worth turning for.
constexpr float kShuffleSeconds = 0.05f;
// How nearly someone must face along z to lean: 1 is exactly, and 0 is sideways.
constexpr float kLeanThreshold = 0.9f;

bool IsWalkingPaused() {
    const ChefDataManager& record = *ChefDataManager::Instance;
    return record.IsPause && !record.IsLastLevelStory;
}

// Where the others in the room are, or are walking to.
std::vector<Vec3> PlacesOfOthers(const Player& walker) {
    std::vector<Vec3> places;
    if (!PlayerManager::Instance) return places;
    for (const Ref<Player> other : PlayerManager::Instance->GetAllPlayer()) {
        if (other.Get() == &walker) continue;
        const Ref<Node> end = other->playerController->EndPos;
        places.push_back(other->HasArrived() || !end ? other->node->Position() : end->Position());
    }
    return places;
}

// The ways that the others who walk have still to go, and when they will be where, for `walker` to keep clear of.
PassingWays WaysOfOthers(const Player& walker) {
    PassingWays ways{.room = PlayerController::PassingSpace(),
                     .seconds = kPassingSeconds,
                     .secondsPerUnit = 1 / walker.playerController->moveRate};
    if (!PlayerManager::Instance) return ways;
    for (const Ref<Player> other : PlayerManager::Instance->GetAllPlayer()) {
        if (other.Get() == &walker) continue;
        const std::vector<Vec3> way = other->playerController->WayAhead(PlayerController::PassingSpace() / 4);
        float along = 0;
        for (size_t i = 0; i < way.size(); ++i) {
            if (i > 0) along += glm::distance(way[i - 1], way[i]);
            ways.points.push_back({way[i], along / other->playerController->moveRate});
        }
    }
    return ways;
}

}  // namespace

float PlayerController::PersonalSpace() {
    constexpr float kOnAPhone = 0.5f;
    return kOnAPhone * ScreenFactor();
}

float PlayerController::PassingSpace() {
    constexpr float kOnAPhone = 0.35f;
    return kOnAPhone * ScreenFactor();
}

void PlayerController::Describe(Fields& f) {
    f("moveRate", moveRate);
    f("CORRECT_ANGLE", CORRECT_ANGLE);
}

void PlayerController::OnCreate() { moveRate *= ScreenFactor(); }

void PlayerController::StartWalk(Ref<Node> start, Ref<Node> end) {
    // The shopkeeper is made behind the loading overlay, before there is a grid.
    if (!AStarPath.IsInit()) AStarManager::Instance->CloneMap(AStarPath);
    StopWalk();
    mIsCompleteWalk = false;
    EndPos = end;
    WalkFrom(start->Position());
    ClearWayTo(end->Position());
}

void PlayerController::WalkFrom(Vec3 start) {
    mWalk.Stop();
    // One who waited behind another is sent on, and walks again.
    if (std::exchange(mIsWaiting, false)) node->Get<Player>()->PlayWalk();
    mWay.clear();
    ABPath::Path path;
    const Player& walker = *node->Get<Player>();
    if (AStarPath.Setup(start, EndPos->Position(), path, PlacesOfOthers(walker), PersonalSpace(),
                        WaysOfOthers(walker))) {
        return Arrive();
    }

    // Where the grid knows no way, the walk goes straight: the guest flow relies on every arrival.
    TakeWay(std::move(path));
    mSinceDetour = kDetourSeconds;
    mFoundNoWayRound = false;
    node->SetPosition(start);
    node->Get<Player>()->SetTouchEnable(false);
    mWalk = Start(Walk());
}

void PlayerController::ClearWayTo(Vec3 place) const {
    if (!PlayerManager::Instance) return;
    for (const Ref<Player> other : PlayerManager::Instance->GetAllPlayer()) {
        const Ref<PlayerController> walker = other->playerController;
        if (walker.Get() != this && walker->Crosses(place, PersonalSpace())) walker->WalkFrom(walker->node->Position());
    }
}

bool PlayerController::Crosses(Vec3 place, float room) const {
    if (mWalk.IsDone() || mNext >= mWay.size()) return false;
    const Vec2 at(place.x, place.z), end(mWay.back().x, mWay.back().z);
    // A place beside the walker's own end is passed whichever way it comes.
    if (glm::distance(at, end) < room) return false;
    Vec2 from(node->Position().x, node->Position().z);
    for (size_t i = mNext; i < mWay.size(); ++i) {
        const Vec2 to(mWay[i].x, mWay[i].z), along = to - from;
        const float share = glm::dot(along, along) > 0
                                ? std::clamp(glm::dot(at - from, along) / glm::dot(along, along), 0.0f, 1.0f)
                                : 0;
        if (glm::distance(at, from + along * share) < room) return true;
        from = to;
    }
    return false;
}

std::vector<Vec3> PlayerController::WayAhead(float spacing) const {
    std::vector<Vec3> points;
    if (mWalk.IsDone() || mNext >= mWay.size()) return points;
    Vec3 from = node->Position();
    points.push_back(from);
    for (size_t i = mNext; i < mWay.size(); ++i) {
        const Vec3 to = mWay[i];
        const int steps = static_cast<int>(glm::distance(from, to) / spacing);
        for (int step = 1; step <= steps; ++step) points.push_back(glm::mix(from, to, step / (steps + 1.0f)));
        points.push_back(to);
        from = to;
    }
    return points;
}

void PlayerController::StopWalk() {
    mWalk.Stop();
    mIsWaiting = false;
    mTurn.Kill();
}

std::vector<GraphNode> PlayerController::ClonePath(const ABPath::Path& path) {
    std::vector<GraphNode> cells;
    for (const GraphNode* cell : path) cells.push_back(*cell);
    return cells;
}

Routine PlayerController::Walk() {
    // What is left of a tick's stride at one point carries over to the next, so that corners do not stutter.
    float stride = 0;
    while (mNext < mWay.size()) {
        const Vec3 point = mWay[mNext];
        if (IsWalkingPaused()) co_await StandStill();
        HeadFor(point);
        bool isSentRound = false;
        while (!isSentRound && stride < glm::distance(node->Position(), point)) {
            if (IsFollowingTooClosely(point)) co_await WaitBehind(point);
            node->SetPosition(node->Position() + Normalized(point - node->Position()) * stride);
            co_await NextFrame();
            stride = moveRate * Time::kDelta;
            mSinceDetour += Time::kDelta;
            isSentRound = MeetsSomeoneHeadOn(point) && GoRound();
        }
        if (isSentRound) continue;
        stride -= glm::distance(node->Position(), point);
        node->SetPosition(point);
        ++mNext;
    }
    TurnTo(EndPos->Rotation() * GetCorrectForward(EndPos->Forward()), kEndTurnSeconds);
    mTurn.OnComplete({this, &PlayerController::Arrive});
}

bool PlayerController::MeetsSomeoneHeadOn(Vec3 point) const {
    if (mSinceDetour < kDetourSeconds || !PlayerManager::Instance) return false;
    const Vec3 at = node->Position(), ahead = Normalized((point - at) * Vec3(1, 0, 1));
    const Player& self = *node->Get<Player>();
    for (const Ref<Player> other : PlayerManager::Instance->GetAllPlayer()) {
        const Ref<PlayerController> walker = other->playerController;
        if (walker.Get() == this || walker->mWalk.IsDone() || walker->mNext >= walker->mWay.size()) continue;
        // Only one of the two goes round, or both might step the same way: a guest makes way for the shopkeeper, and
        // otherwise the later guest of the level for the earlier one, unless that one found no way round.
        const bool givesWay = !self.IsManager() && (other->IsManager() || self.mPlayerId > other->mPlayerId);
        if (!givesWay && !walker->mFoundNoWayRound) continue;
        const Vec3 apart = (walker->node->Position() - at) * Vec3(1, 0, 1);
        const Vec3 itsWay = Normalized((walker->mWay[walker->mNext] - walker->node->Position()) * Vec3(1, 0, 1));
        // One who goes the same way is waited behind instead.
        if (glm::length(apart) >= kMeetingShare * PersonalSpace() || glm::dot(itsWay, ahead) > kSameWay) continue;
        // Where the two would come closest if both walked straight on.
        const Vec3 closing = itsWay * walker->moveRate - ahead * moveRate;
        const float soon =
            std::clamp(-glm::dot(apart, closing) / std::max(glm::dot(closing, closing), 1e-6f), 0.0f, kMeetingSeconds);
        if (soon > 0 && glm::length(apart + closing * soon) < PassingSpace()) return true;
    }
    return false;
}

bool PlayerController::GoRound() {
    mSinceDetour = 0;
    const Player& walker = *node->Get<Player>();
    ABPath::Path path = AStarPath.WayClearOf(node->Position(), EndPos->Position(), PlacesOfOthers(walker),
                                             PersonalSpace(), WaysOfOthers(walker));
    mFoundNoWayRound = path.empty();
    if (path.empty()) return false;
    TakeWay(std::move(path));
    return true;
}

void PlayerController::TakeWay(ABPath::Path path) {
    deleteSpecialNode(path);
    mWay.clear();
    for (const GraphNode* cell : path) mWay.push_back(cell->position);
    mWay.push_back(EndPos->Position());
    mNext = 0;
}

bool PlayerController::IsFollowingTooClosely(Vec3 point) const {
    // The shopkeeper keeps her pace where she is sent, and passes a guest who goes her way.
    if (!PlayerManager::Instance || node->Get<Player>()->IsManager()) return false;
    const Vec3 at = node->Position(), ahead = Normalized((point - at) * Vec3(1, 0, 1));
    for (const Ref<Player> other : PlayerManager::Instance->GetAllPlayer()) {
        const Ref<PlayerController> walker = other->playerController;
        if (walker.Get() == this || walker->mWalk.IsDone() || walker->mIsWaiting ||
            walker->mNext >= walker->mWay.size())
            continue;
        const Vec3 apart = (walker->node->Position() - at) * Vec3(1, 0, 1);
        const Vec3 itsWay = Normalized((walker->mWay[walker->mNext] - walker->node->Position()) * Vec3(1, 0, 1));
        const float distance = glm::length(apart);
        // In front, and going the same way: only one who comes the other way is passed.
        if (distance < PassingSpace() && glm::dot(apart, ahead) > distance / 2 && glm::dot(itsWay, ahead) > 0)
            return true;
    }
    return false;
}

Routine PlayerController::WaitBehind(Vec3 point) {
    mIsWaiting = true;
    node->Get<Player>()->PlayIdle();
    for (float waited = 0; waited < kLongestWaitSeconds && IsFollowingTooClosely(point); waited += Time::kDelta) {
        co_await NextFrame();
    }
    mIsWaiting = false;
    node->Get<Player>()->PlayWalk();
}

Routine PlayerController::StandStill() {
    node->Get<Player>()->PlayIdle();
    while (IsWalkingPaused()) co_await Seconds(kPauseCheckSeconds);
    node->Get<Player>()->PlayWalk();
}

void PlayerController::HeadFor(Vec3 point) {
    if (glm::distance(node->Position(), point) < moveRate * kShuffleSeconds) return;
    TurnTo(GetQuaternionBettwenPoint(node->Position(), point), kStepTurnSeconds);
}

void PlayerController::TurnTo(Quat rotation, float seconds) {
    mTurn.Kill();
    mTurn = Tweens::Rotate(node, rotation, seconds).SetEase(Ease::Linear);
}

void PlayerController::Arrive() {
    mIsCompleteWalk = true;
    const Ref<Player> player = node->Get<Player>();
    player->OnCompleteWalkCallback.Raise(player->ClickFoodPos, EndPos, false);
}

Quat PlayerController::GetQuaternionBettwenPoint(Vec3 from, Vec3 to) const {
    const Vec3 back = (from - to) * Vec3(1, 0, 1);
    return LookRotation(back) * GetCorrectForward(back);
}

Quat PlayerController::GetCorrectForward(Vec3 forward) const {
    const float angle = glm::degrees(std::acos(std::clamp(Normalized(forward).z, -1.0f, 1.0f)));
    const float along = 1 - angle / 90;
    return Euler(std::abs(along) < kLeanThreshold ? 0 : along * CORRECT_ANGLE, 0, 0);
}

LK_COMPONENT(PlayerController);

}  // namespace lk
