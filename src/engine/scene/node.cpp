/*
 * Keeps a tree of nodes placed relative to their parents, and copies, searches and moves parts of
 * it. Placement setters store local values and mark the subtree stale through MarkMoved;
 * WorldMatrix rebuilds a stale matrix when asked, parents first, so a new setter must call
 * MarkMoved too. Clone first builds bare twins and records each pair, then copies component fields
 * through that record, and wakes the copy last. Making, attaching, destroying and switching nodes
 * on or off go through World.
 */
#include "engine/scene/node.h"

#include <unordered_map>

#include "engine/core/faults.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace lk {

namespace {

Node* ChildNamed(const Node& parent, std::string_view name) {
    const auto& children = parent.ChildrenView();
    const auto found = std::ranges::find(children, name, &Node::name);
    return found == children.end() ? nullptr : *found;
}

Ref<Node> FindActiveUnder(const std::vector<Node*>& nodes, std::string_view first, std::string_view rest) {
    for (Node* node : nodes) {
        if (!node->IsActive()) continue;
        const Ref<Node> here = node->name == first ? node->Find(rest) : nullptr;
        // Find also passes through nodes that are switched off, so the end of the path is tested
        // as well. On failure the search goes on, since another node may bear the same first name.
        if (here && here->IsActive()) return here;
        if (const Ref<Node> below = FindActiveUnder(node->ChildrenView(), first, rest)) return below;
    }
    return {};
}

using Copies = std::unordered_map<const Object*, Object*>;

// Component fields are left for Clone, because a Ref may point to a node that has no twin yet.
Node& CopyBare(const Node& source, Node* parent, Copies& copies) {
    Node& copy = World::MakeNode(source.name, parent);
    copies[&source] = &copy;
    copy.layer = source.layer;
    copy.SetAnchors(source.AnchorMin(), source.AnchorMax());
    copy.SetPivot(source.Pivot());
    copy.SetSizeDelta(source.SizeDelta());
    // Just z survives from this: the next line sets x and y from the anchored position, which,
    // unlike the local one, does not depend on a parent that the copy's root does not have yet.
    copy.SetLocalPosition(source.LocalPosition());
    copy.SetAnchoredPosition(source.AnchoredPosition());
    copy.SetLocalRotation(source.LocalRotation());
    copy.SetLocalScale(source.LocalScale());
    World::SetActiveQuietly(copy, source.IsActiveSelf());
    for (const Component* component : source.ComponentsView()) {
        Component& twin = World::MakeComponent(copy, component->Type());
        twin.SetEnabled(component->IsEnabled());
        copies[component] = &twin;
    }
    for (const Node* child : source.ChildrenView()) CopyBare(*child, &copy, copies);
    return copy;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) { return &World::MakeNode(std::move(name), parent.Get()); }

Ref<Node> Node::FindActive(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    return FindActiveUnder(World::Roots(), nameOrPath.substr(0, slash),
                           slash == nameOrPath.npos ? "" : nameOrPath.substr(slash + 1));
}

Ref<Node> Node::Clone(Ref<Node> parent) const {
    // Built as a root, so that a copy under one of its own descendants does not copy itself.
    Copies copies;
    Node& copy = CopyBare(*this, nullptr, copies);
    if (parent) World::Attach(copy, &*parent);
    World::SetActiveQuietly(copy, mActiveSelf);
    copy.MarkMoved();

    const CloneMap map = [&](Object* object) {
        // Null and objects outside the subtree are not in the map and come back as they are.
        const auto found = copies.find(object);
        return found == copies.end() ? object : found->second;
    };
    for (const auto& [source, twin] : copies) {
        if (auto* component = dynamic_cast<Component*>(twin)) {
            Fields::Of(*component).CopyFrom(Fields::Of(*static_cast<Component*>(const_cast<Object*>(source))), map);
        }
    }
    // Woken last, once the fields are filled and the Refs within the subtree point into the copy.
    World::Awaken(copy);
    return &copy;
}

void Node::Destroy() { World::DestroyLater(this); }

void Node::DestroyNow() { World::DestroyNow({this}); }

// SceneName climbs to the root and reads the name there, so clearing it covers the whole tree.
void Node::KeepAcrossScenes() { Root()->mScene.clear(); }

const std::string& Node::SceneName() const { return mParent ? mParent->SceneName() : mScene; }

void Node::SetActive(bool active) {
    mActiveSelf = active;
    World::RefreshActive(*this);
}

Ref<Node> Node::Root() { return mParent ? mParent->Root() : this; }

void Node::SetParent(Ref<Node> parent, Keep keep) {
    // A cycle would make walks up the parents, such as Path and Rotation, recurse without end.
    // IsInside is true for the node itself, so that case is caught too.
    if (parent && parent->IsInside(this)) throw std::logic_error("Cannot put " + name + " inside itself");
    // Taken before Attach, because they are worked out through the old parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    World::Attach(*this, parent.Get());
    MarkMoved();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
        // Per axis: world scale 2 under a parent of 4 gives 0.5. When the parent has a zero axis
        // there is nothing to divide by, and the local scale stays.
        if (outer.x * outer.y * outer.z != 0) SetLocalScale(scale / outer);
    }
    World::RefreshActive(*this);
}

bool Node::IsInside(Ref<Node> ancestor) const {
    return this == ancestor.Get() || (mParent && mParent->IsInside(ancestor));
}

std::string Node::Path() const { return mParent ? mParent->Path() + "/" + name : name; }

Ref<Node> Node::Child(int index) const { return index >= 0 && index < ChildCount() ? mChildren[index] : nullptr; }

int Node::SiblingIndex() const {
    const auto& siblings = World::SiblingsOf(*this);
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) { World::MoveAmongSiblings(*this, index); }

Ref<Node> Node::Find(std::string_view path) const {
    Node* at = const_cast<Node*>(this);
    while (at && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step != ".") at = step == ".." ? at->mParent : ChildNamed(*at, step);
    }
    return at;
}

Ref<Node> Node::FindDeep(std::string_view wanted) const {
    if (Node* child = ChildNamed(*this, wanted)) return child;
    for (const Node* child : mChildren) {
        if (const Ref<Node> found = child->FindDeep(wanted)) return found;
    }
    return {};
}

// Worked out, not stored: in a 200 by 100 parent, with all pivots at one half and both anchors at
// (1, 1), the anchor point is (100, 50), so an anchored position of (-10, -10) gives (90, 40).
Vec3 Node::LocalPosition() const { return mAnchored + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(Vec3 position) {
    mAnchored = position - Vec3(AnchorPoint(), 0);
    MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
    mRotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    mScale = scale;
    MarkMoved();
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(mParent ? mParent->ToLocal(position) : position); }

Quat Node::Rotation() const { return mParent ? mParent->Rotation() * mRotation : mRotation; }

void Node::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's unit rotation; normalising keeps rounding errors from
    // building up.
    SetLocalRotation(mParent ? glm::normalize(glm::conjugate(mParent->Rotation()) * rotation) : rotation);
}

Vec3 Node::WorldScale() const { return mParent ? mParent->WorldScale() * mScale : mScale; }

const Mat4& Node::WorldMatrix() const {
    if (mMoved) {
        const glm::mat3 axes = glm::mat3_cast(mRotation);
        const Mat4 local(Vec4(axes[0] * mScale.x, 0), Vec4(axes[1] * mScale.y, 0), Vec4(axes[2] * mScale.z, 0),
                         Vec4(LocalPosition(), 1));
        // The parent's matrix is brought up to date first, so a fresh node has fresh ancestors,
        // which MarkMoved relies on.
        mWorld = mParent ? mParent->WorldMatrix() * local : local;
        mMoved = false;
    }
    return mWorld;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (worldPoint - Position());
}

// A node whose matrix is stale has only stale descendants, so the walk can stop there.
void Node::MarkMoved() {
    if (std::exchange(mMoved, true)) return;
    for (Node* child : mChildren) child->MarkMoved();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    MarkMoved();
}

void Node::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    MarkMoved();
}

void Node::SetAnchoredPosition(Vec2 position) {
    mAnchored = Vec3(position, mAnchored.z);
    MarkMoved();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    mSizeDelta = sizeDelta;
    // Descendants go stale too, because their anchor points are fractions of this size.
    MarkMoved();
}

Vec2 Node::Size() const { return AnchorSpan() + mSizeDelta; }

void Node::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the SizeDelta just set: min (10, 10) and max (-10, -10) give (-20, -20), and at pivot
    // one half the anchored position is (0, 0).
    SetAnchoredPosition(min + mSizeDelta * mPivot);
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * mPivot.x, -size.y * mPivot.y, size.x, size.y};
}

Vec2 Node::AnchorSpan() const {
    return mParent && mAnchorMin != mAnchorMax ? mParent->Size() * (mAnchorMax - mAnchorMin) : Vec2(0);
}

Vec2 Node::AnchorPoint() const {
    if (!mParent) return Vec2(0);
    // The parent's pivot is subtracted because it is the origin that its children are measured
    // from.
    const Vec2 fraction = glm::mix(mAnchorMin, mAnchorMax, mPivot) - mParent->mPivot;
    return fraction == Vec2(0) ? fraction : mParent->Size() * fraction;
}

Component& Node::Add(const ComponentType& type) {
    Component& component = World::MakeComponent(*this, type);
    World::Awaken(component);
    return component;
}

void Node::Send(std::string_view message, const std::any& argument) {
    if (!mActive) return;
    // A handler may add or remove components, so the loop runs over a copy of the list, and its
    // Refs let one that has gone be skipped.
    for (const Ref<Component> component : std::vector<Ref<Component>>(mComponents.begin(), mComponents.end())) {
        if (component) Faults::Guard([&] { component->OnMessage(message, argument); });
    }
}

}  // namespace lk
