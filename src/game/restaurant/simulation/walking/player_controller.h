// Walks an actor over the grid, and reports its arrival through the actor's OnCompleteWalkCallback.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/restaurant/simulation/walking/ab_path.h"

namespace lk {

class Player;

// A walk goes from corner to corner of the grid's path at the actor's own pace, and nobody else in the room holds it
// up or sends it round: two bodies may overlap for a moment. Only a pause of the level stops it.
class PlayerController : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;

    // The actor who walks; it tells the walker at its making.
    Ref<lk::Player> Player() const { return player; }
    void Player(Ref<lk::Player> actor) { player = actor; }
    // A walk is moving the actor on.
    bool IsMove() const { return isMove; }

    // Puts the actor at `start`. Every walk is reported, unless it is stopped first.
    void StartWalk(Ref<Node> start, Ref<Node> end);
    void StopWalk();

    const ABPath& GetABPath() const { return AStarPath; }
    // The search, without walking.
    bool Setup(Vec3 start, Vec3 end, ABPath::Path& path) const { return AStarPath.Setup(start, end, path); }
    // The points to walk to become the centres of these cells.
    void CalculatePath(const ABPath::Path& path);
    // Copies of a path's cells, which outlive the grid.
    static std::vector<GraphNode> ClonePath(const ABPath::Path& path);
    // Shrinks every straight run of a path to its two ends, in place; what it answers is always empty.
    static ABPath::Path deleteSpecialNode(ABPath::Path& nodeList);

    // World units a second; stored for a phone, and then multiplied by the screen factor.
    float moveRate = 2;
    // The end of the last walk.
    Ref<Node> EndPos;
    bool mIsCompleteWalk = false;

    // An actor looks along its -z, so that unturned it faces the camera.
    Quat GetQuaternionBettwenPoint(Vec3 from, Vec3 to) const;
    // Someone who faces straight towards the camera leans back, so that the face is seen from above.
    Quat GetCorrectForward(Vec3 forward) const;

private:
    // From the start, the corners of `path`, and then the walk's end.
    void TakeWay(Vec3 start, ABPath::Path path);
    Routine Walk();
    void EndTurn();
    void HeadFor(Vec3 point);
    void TurnTo(Quat rotation, float seconds);
    void Arrive();

    // The lean, in degrees.
    float CORRECT_ANGLE = 20;
    Ref<lk::Player> player;
    bool isMove = false;
    ABPath AStarPath;
    // The points still to reach, the next one first.
    std::vector<Vec3> pathVecList;
    RoutineHandle walkCoroutine;
    Tween mTurn;
};

}  // namespace lk
