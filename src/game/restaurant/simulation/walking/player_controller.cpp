#include "game/restaurant/simulation/walking/player_controller.h"

#include "engine/scene/fields.h"
#include "engine/time/time.h"
#include "game/restaurant/simulation/actors/player.h"
#include "game/restaurant/simulation/record/chef_data_manager.h"
#include "game/restaurant/simulation/walking/a_star_manager.h"
#include "game/restaurant/simulation/walking/room.h"

namespace lk {

namespace {

constexpr float kStepTurnSeconds = 0.2f;
constexpr float kEndTurnSeconds = 0.1f;
constexpr float kPauseCheckSeconds = 0.5f;
// How nearly someone must face along z to lean: 1 is exactly, and 0 is sideways.
constexpr float kLeanThreshold = 0.9f;

bool IsWalkingPaused() {
    const ChefDataManager& record = *ChefDataManager::Instance;
    return record.IsPause && !record.IsLastLevelStory;
}

}  // namespace

void PlayerController::Describe(Fields& f) {
    f("moveRate", moveRate);
    f("CORRECT_ANGLE", CORRECT_ANGLE);
}

// Actors are made once the grid has loaded. They share its cells; the costs of a search are each walker's own.
void PlayerController::OnCreate() {
    moveRate *= ScreenFactor();
    if (AStarManager::Instance) AStarManager::Instance->CloneMap(AStarPath);
}

void PlayerController::StartWalk(Ref<Node> start, Ref<Node> end) {
    mIsCompleteWalk = false;
    StopWalk();
    EndPos = end;
    ABPath::Path path;
    if (AStarPath.Setup(start->Position(), end->Position(), path)) return Arrive();

    // Where the grid knows no way, the walk goes straight: the guest flow relies on every arrival.
    TakeWay(start->Position(), std::move(path));
    node->SetPosition(start->Position());
    isMove = true;
    player->SetTouchEnable(false);
    walkCoroutine = Start(Walk());
}

void PlayerController::StopWalk() {
    isMove = false;
    walkCoroutine.Stop();
    mTurn.Kill();
}

std::vector<GraphNode> PlayerController::ClonePath(const ABPath::Path& path) {
    std::vector<GraphNode> cells;
    for (const GraphNode* cell : path) cells.push_back(cell->Clone());
    return cells;
}

Routine PlayerController::Walk() {
    // What is left of a tick's stride at one point carries over to the next, so that corners do not stutter.
    float stride = 0;
    while (isMove && !pathVecList.empty()) {
        // A pause holds the walker at this point, and its walking animation goes on.
        while (IsWalkingPaused()) co_await Seconds(kPauseCheckSeconds);
        const Vec3 point = pathVecList.front();
        pathVecList.erase(pathVecList.begin());
        HeadFor(point);
        while (stride < glm::distance(node->Position(), point)) {
            node->SetPosition(node->Position() + Normalized(point - node->Position()) * stride);
            co_await NextFrame();
            stride = moveRate * Time::kDelta;
        }
        stride -= glm::distance(node->Position(), point);
        node->SetPosition(point);
    }
    EndTurn();
}

void PlayerController::EndTurn() {
    // The lean is kept on the end, for everyone who arrives there later; a leaning end is too far from z to lean again.
    EndPos->SetRotation(EndPos->Rotation() * GetCorrectForward(EndPos->Forward()));
    TurnTo(EndPos->Rotation(), kEndTurnSeconds);
    isMove = false;
    mTurn.OnComplete({this, [this] {
                          if (pathVecList.empty()) Arrive();
                      }});
}

void PlayerController::TakeWay(Vec3 start, ABPath::Path path) {
    deleteSpecialNode(path);
    CalculatePath(path);
    pathVecList.insert(pathVecList.begin(), start);
    pathVecList.push_back(EndPos->Position());
}

void PlayerController::CalculatePath(const ABPath::Path& path) {
    pathVecList.clear();
    for (const GraphNode* cell : path) pathVecList.push_back(cell->position);
}

ABPath::Path PlayerController::deleteSpecialNode(ABPath::Path& nodeList) {
    const auto areInLine = [](const GraphNode& a, const GraphNode& b, const GraphNode& c) {
        return (b.gridX - a.gridX) * (c.gridY - a.gridY) == (c.gridX - a.gridX) * (b.gridY - a.gridY);
    };
    for (size_t i = 0; i + 2 < nodeList.size();) {
        if (areInLine(*nodeList[i], *nodeList[i + 1], *nodeList[i + 2])) {
            nodeList.erase(nodeList.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            ++i;
        }
    }
    return {};
}

void PlayerController::HeadFor(Vec3 point) {
    TurnTo(GetQuaternionBettwenPoint(node->Position(), point), kStepTurnSeconds);
}

void PlayerController::TurnTo(Quat rotation, float seconds) {
    mTurn.Kill();
    mTurn = Tweens::Rotate(node, rotation, seconds).SetEase(Ease::Linear);
}

void PlayerController::Arrive() {
    mIsCompleteWalk = true;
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
