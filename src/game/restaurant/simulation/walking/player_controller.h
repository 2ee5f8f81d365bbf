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

    // An actor looks along its -z, so that unturned it faces the camera.
    Quat GetQuaternionBettwenPoint(Vec3 from, Vec3 to) const;
    // Someone who faces straight towards the camera leans back, so that the face is seen from above.
    Quat GetCorrectForward(Vec3 forward) const;

    // The actor, which gives itself at its creation.
    Ref<Player> Player() const { return player; }
    void SetPlayer(Ref<lk::Player> actor) { player = actor; }
    bool IsMove() const { return isMove; }

    // World units a second; stored for a phone, and then multiplied by the screen factor.
    float moveRate = 2;
    // The end of the last walk.
    Ref<Node> EndPos;
    bool mIsCompleteWalk = false;

private:
    // The corners of `path`, and then the walk's end.
    void TakeWay(ABPath::Path path);
    Routine Walk();
    void HeadFor(Vec3 point);
    void TurnTo(Quat rotation, float seconds);
    void Arrive();

    // The lean, in degrees.
    float CORRECT_ANGLE = 20;
    ABPath AStarPath;
    Ref<lk::Player> player;
    // A walk moves the actor.
    bool isMove = false;
    // The points still to walk to.
    std::vector<Vec3> pathVecList;
    RoutineHandle walkCoroutine;
    Tween mTurn;
};

}  // namespace lk
