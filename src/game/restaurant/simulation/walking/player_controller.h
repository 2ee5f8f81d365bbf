// Walks an actor over the grid, and reports its arrival through the actor's OnCompleteWalkCallback.
#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/restaurant/simulation/walking/ab_path.h"

namespace lk {

class PlayerController : public Component {
public:
    // How far a walk keeps from where others stand or are going to stand: a head is about half as wide.
    static float PersonalSpace();
    // How far a walk keeps from the ways of those who are walking, where the floor leaves room: enough for two who
    // meet to pass without touching.
    static float PassingSpace();

    void Describe(Fields& f) override;
    void OnCreate() override;

    // Puts the actor at `start`. Every walk is reported, unless it is stopped first.
    void StartWalk(Ref<Node> start, Ref<Node> end);
    void StopWalk();

    const ABPath& GetABPath() const { return AStarPath; }
    // Points along what is left of this walk, from where the actor is, at most `spacing` apart; none when it stands.
    std::vector<Vec3> WayAhead(float spacing) const;
    // Copies of a path's cells, which outlive the grid.
    static std::vector<GraphNode> ClonePath(const ABPath::Path& path);

    // World units a second; stored for a phone, and then multiplied by the screen factor.
    float moveRate = 2;
    // The end of the last walk.
    Ref<Node> EndPos;
    bool mIsCompleteWalk = false;

private:
    // Finds a way from `start` to `EndPos`, around the others, and walks it.
    void WalkFrom(Vec3 start);
    // Sends on those whose way ahead runs through the place that this walk claims: they chose it before.
    void ClearWayTo(Vec3 place) const;
    // Whether what is left of this walk, short of its end, comes within `room` of `place`.
    bool Crosses(Vec3 place, float room) const;
    Routine Walk();
    Routine StandStill();
    // Whether someone walks just ahead on the way to `point`, going the same way, and is not waiting itself.
    bool IsFollowingTooClosely(Vec3 point) const;
    // Until the one ahead has gone on, or for a while at most.
    Routine WaitBehind(Vec3 point);
    // Whether someone who does not go the same way would soon come too close, on the way to `point`.
    bool MeetsSomeoneHeadOn(Vec3 point) const;
    // Takes a new way from here that keeps clear of the others and their ways, when the floor leaves room for one.
    bool GoRound();
    // The corners of `path`, and then the walk's end.
    void TakeWay(ABPath::Path path);
    void HeadFor(Vec3 point);
    void TurnTo(Quat rotation, float seconds);
    void Arrive();

    // An actor looks along its -z, so that unturned it faces the camera.
    Quat GetQuaternionBettwenPoint(Vec3 from, Vec3 to) const;
    // Someone who faces straight towards the camera leans back, so that the face is seen from above.
    Quat GetCorrectForward(Vec3 forward) const;

    // The lean, in degrees.
    float CORRECT_ANGLE = 20;
    ABPath AStarPath;
    // The points of the walk, and the next one to reach.
    std::vector<Vec3> mWay;
    size_t mNext = 0;
    bool mIsWaiting = false;
    float mSinceDetour = 0;
    // On its last try to go round one who came the other way; the other then goes round instead.
    bool mFoundNoWayRound = false;
    RoutineHandle mWalk;
    Tween mTurn;
};

}  // namespace lk
