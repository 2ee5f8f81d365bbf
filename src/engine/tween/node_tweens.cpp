// The tweens of plain values and of a node's placement.
#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_state.h"

namespace lk::Tweens {

namespace {

using Path = std::function<Vec4(Vec4 from, Vec4 to, float progress)>;

// Reads and writes any value as a Vec4, so floats, vectors and rotations can all run on the one
// ValueTween.
struct Property {
    Owner target;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
};

// The tween is registered before the caller sees it, so eases and other settings are applied to
// the returned handle. A negative duration counts as 0.
Tween Play(Property property, Vec4 to, float seconds, Path path = {}) {
    auto tween = std::make_shared<ValueTween>();
    tween->target = property.target;
    tween->get = std::move(property.get);
    tween->set = std::move(property.set);
    tween->to = to;
    tween->lapSeconds = std::max(seconds, 0.0f);
    tween->path = std::move(path);
    return TweenState::Play(std::move(tween));
}

Vec4 Pack(Vec2 v) { return {v, 0, 0}; }
Vec4 Pack(Vec3 v) { return {v, 0}; }
Vec4 Pack(Quat q) { return AsVec4(q); }

template <class Value>
Property Of(Ref<Node> node, Value (Node::*get)() const, void (Node::*set)(Value)) {
    const auto unpack = [](Vec4 v) {
        if constexpr (std::same_as<Value, Quat>) {
            // Mixing quaternions component by component does not keep unit length, so the result
            // is normalized before it reaches the node.
            return glm::normalize(AsQuat(v));
        } else {
            return Value(v);
        }
    };
    // The lambdas hold copies of the Ref and the member pointers, since they run long after this
    // call has returned.
    return {node, [=] { return Pack((*node.*get)()); }, [=](Vec4 v) { (*node.*set)(unpack(v)); }};
}

Property Position(Ref<Node> node) { return Of<Vec3>(node, &Node::Position, &Node::SetPosition); }
Property LocalPosition(Ref<Node> node) { return Of<Vec3>(node, &Node::LocalPosition, &Node::SetLocalPosition); }
Property LocalScale(Ref<Node> node) { return Of<Vec3>(node, &Node::LocalScale, &Node::SetLocalScale); }
Property LocalRotation(Ref<Node> node) { return Of<Quat>(node, &Node::LocalRotation, &Node::SetLocalRotation); }

// One axis of a property, leaving the others to other tweens.
Property Axis(const Property& whole, int axis) {
    // Reads the whole value afresh at each write and replaces one component. That lets MoveX and
    // MoveY run on the same node together: neither writes back an old value of the other's axis.
    const auto set = [=](Vec4 v) {
        Vec4 value = whole.get();
        value[axis] = v.x;
        whole.set(value);
    };
    // The number fills all four components, but only x is read back by the setter. The end value
    // passed to Play is spread the same way.
    return {whole.target, [=] { return Vec4(whole.get()[axis]); }, set};
}

// Slerp turns at an even rate along the shorter arc, which a plain mix of components would not do.
Vec4 ShortestTurn(Vec4 from, Vec4 to, float t) { return Pack(glm::slerp(AsQuat(from), AsQuat(to), t)); }

Tween JumpTo(Property property, Vec3 to, float height, int jumps, float seconds) {
    const auto arcs = [=](Vec4 from, Vec4 end, float t) {
        // The fraction of the current arc, from 0 up to 1. With 2 jumps, t = 0.25 gives 0.5, the
        // top of the first arc. At t = 1 it wraps to 0, so the jump lands exactly on the end
        // value. Zero or negative jumps count as one.
        const float inArc = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
        // 4 * p * (1 - p) is 0 at both ends of an arc and 1 in its middle, so `height` is the peak
        // above the straight line.
        return glm::mix(from, end, t) + Vec4(0, 4 * height * inArc * (1 - inArc), 0, 0);
    };
    // Linear progress gives each arc the same time; the default ease would rush the first and drag
    // out the last.
    return Play(std::move(property), Pack(to), seconds, arcs).SetEase(Ease::Linear);
}

// An offset from the start value, by linear progress.
using Swing = std::function<Vec3(float)>;

int SwingCount(float seconds, int vibrato) {
    // At least 2, because Fading makes one offset fewer than the count and a swing needs one to be
    // visible. The product is cut to a whole number: 0.25 seconds at 10 gives 2.
    return std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
}

// Glides from rest through the given offsets and back to rest.
Swing Through(std::vector<Vec3> offsets) {
    // The zeros at both ends make the motion start and finish at the start value, and guarantee
    // the two points that the lookup below needs.
    offsets.insert(offsets.begin(), Vec3(0));
    offsets.emplace_back(0);
    return [offsets](float t) {
        const float along = Clamp01(t) * static_cast<float>(offsets.size() - 1);
        // At t = 1 `along` is the last index, which begins no leg; the limit keeps leg + 1 within
        // the list.
        const size_t leg = std::min(static_cast<size_t>(along), offsets.size() - 2);
        // Each leg is eased by itself, so the motion slows to rest at every offset and turns
        // without a jerk.
        return glm::mix(offsets[leg], offsets[leg + 1], Evaluate(Ease::InOutSine, along - static_cast<float>(leg)));
    };
}

// Offsets that die down; `direction` gives each at full strength.
Swing Fading(int count, const std::function<Vec3(int)>& direction) {
    std::vector<Vec3> offsets;
    // A count of 4 gives offsets at strengths 1, 0.75 and 0.5; the glide back to rest is the
    // fourth leg. `direction` is called only here, before the return, so callers may pass lambdas
    // that capture by reference.
    for (int i = 0; i + 1 < count; ++i)
        offsets.push_back(direction(i) * (1 - static_cast<float>(i) / static_cast<float>(count)));
    return Through(std::move(offsets));
}

// Even offsets go out by `punch`, odd ones to the other side by `elasticity`. At 0 the odd ones
// are zero, so it swings out and merely returns to the start.
Swing Punch(Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Fading(SwingCount(seconds, vibrato),
                  [&](int i) { return i % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

Swing Shake(Vec3 strength, float seconds, int vibrato) {
    // One stream serves all shakes, so two made in a row draw different numbers.
    static RandomStream random;
    const auto any = [] { return random.Range(-1.0f, 1.0f); };
    // The offsets are drawn once, when the tween is made, not at each update. The braces fix the
    // order of the three draws, which parentheses would leave open.
    return Fading(SwingCount(seconds, vibrato), [&](int) { return strength * Vec3{any(), any(), any()}; });
}

Tween Offset(Property property, Swing swing, float seconds) {
    // The end value is left empty because the path ignores it and works from the start value
    // alone. Progress stays linear since the swing has its own easing.
    return Play(std::move(property), {}, seconds, [=](Vec4 from, Vec4, float t) { return from + Pack(swing(t)); })
        .SetEase(Ease::Linear);
}

Tween Turn(Ref<Node> node, Swing degrees, float seconds) {
    // Multiplying on the right turns about the node's own axes. The ease is left at its default
    // here; punches and shakes set Linear themselves, because their swing is already eased.
    return Play(LocalRotation(node), {}, seconds,
                [=](Vec4 from, Vec4, float t) { return Pack(AsQuat(from) * Euler(degrees(t))); });
}

}  // namespace

Tween Vector(Owner target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds) {
    return Play({target, std::move(get), std::move(set)}, to, seconds);
}

Tween Float(Owner target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    // The float is spread over the Vec4, and the setter takes it back from x.
    return Vector(target, [get] { return Vec4(get()); }, [set](Vec4 v) { set(v.x); }, Vec4(to), seconds);
}

Tween Float(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
    // A constant getter makes the tween start at `from`, whatever the target holds at that moment.
    return Float(target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Move(Ref<Node> node, Vec3 to, float seconds) { return Play(Position(node), Pack(to), seconds); }
Tween MoveX(Ref<Node> node, float to, float seconds) { return Play(Axis(Position(node), 0), Vec4(to), seconds); }
Tween MoveY(Ref<Node> node, float to, float seconds) { return Play(Axis(Position(node), 1), Vec4(to), seconds); }
Tween LocalMove(Ref<Node> node, Vec3 to, float seconds) { return Play(LocalPosition(node), Pack(to), seconds); }
Tween LocalMoveX(Ref<Node> node, float to, float seconds) {
    return Play(Axis(LocalPosition(node), 0), Vec4(to), seconds);
}
Tween LocalMoveY(Ref<Node> node, float to, float seconds) {
    return Play(Axis(LocalPosition(node), 1), Vec4(to), seconds);
}
Tween Scale(Ref<Node> node, Vec3 to, float seconds) { return Play(LocalScale(node), Pack(to), seconds); }
Tween Scale(Ref<Node> node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }

Tween AnchoredMove(Ref<Node> node, Vec2 to, float seconds) {
    return Play(Of<Vec2>(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition), Pack(to), seconds);
}

Tween Resize(Ref<Node> node, Vec2 sizeDelta, float seconds) {
    return Play(Of<Vec2>(node, &Node::SizeDelta, &Node::SetSizeDelta), Pack(sizeDelta), seconds);
}

Tween Rotate(Ref<Node> node, Quat to, float seconds) {
    // Without ShortestTurn the rotation would be mixed as plain components.
    return Play(Of<Quat>(node, &Node::Rotation, &Node::SetRotation), Pack(to), seconds, ShortestTurn);
}

Tween LocalRotate(Ref<Node> node, Quat to, float seconds) {
    return Play(LocalRotation(node), Pack(to), seconds, ShortestTurn);
}

Tween RotateBy(Ref<Node> node, Vec3 degrees, float seconds) {
    // The angle itself is scaled, not the rotation: 720 degrees is 360 at half progress. An end
    // rotation could not express this, as 720 degrees looks the same as none.
    return Turn(node, [degrees](float t) { return degrees * t; }, seconds);
}

Tween Jump(Ref<Node> node, Vec3 to, float height, int jumps, float seconds) {
    return JumpTo(Position(node), to, height, jumps, seconds);
}

Tween LocalJump(Ref<Node> node, Vec3 to, float height, int jumps, float seconds) {
    return JumpTo(LocalPosition(node), to, height, jumps, seconds);
}

Tween PunchPosition(Ref<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Offset(LocalPosition(node), Punch(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchScale(Ref<Node> node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Offset(LocalScale(node), Punch(punch, seconds, vibrato, elasticity), seconds);
}

Tween PunchRotation(Ref<Node> node, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    // Replaces Turn's default ease, which would squeeze the early swings together and stretch the
    // late ones.
    return Turn(node, Punch(degrees, seconds, vibrato, elasticity), seconds).SetEase(Ease::Linear);
}

Tween ShakePosition(Ref<Node> node, Vec3 strength, float seconds, int vibrato) {
    return Offset(LocalPosition(node), Shake(strength, seconds, vibrato), seconds);
}

Tween ShakeRotation(Ref<Node> node, Vec3 degrees, float seconds, int vibrato) {
    return Turn(node, Shake(degrees, seconds, vibrato), seconds).SetEase(Ease::Linear);
}

}  // namespace lk::Tweens
