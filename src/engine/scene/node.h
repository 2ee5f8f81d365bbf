// A node is an object of a scene: a name, a place in the hierarchy and in space, and a list of components.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace lk {

enum class Keep { Local, World };
enum class Search { Active, All };

class Node final : public Object {
public:
    // Without a parent it is a root of the active scene. A child starts on its parent's layer.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    // The first active node of that name, or with that path from a node of any depth ("Boot/FKUtils").
    static Ref<Node> FindActive(std::string_view nameOrPath);

    // A copy of the subtree with its stored fields and local placement; references into it point into the copy.
    Ref<Node> Clone(Ref<Node> parent) const;
    // At the end of the tick. Either may be called from the node's own callbacks.
    void Destroy();
    void DestroyNow();
    // Its root survives the unloading of scenes.
    void KeepAcrossScenes();
    // "" for what is kept across scenes.
    const std::string& SceneName() const;

    std::string name;
    Layer layer = Layer::Default;

    bool IsActiveSelf() const { return mActiveSelf; }
    // It and all its ancestors are switched on.
    bool IsActive() const { return mActive; }
    void SetActive(bool active);

    // Hierarchy

    Ref<Node> Parent() const { return mParent; }
    Ref<Node> Root();
    // Becomes the last child, or a root of its scene without a parent.
    void SetParent(Ref<Node> parent, Keep keep = Keep::Local);
    // True for the node itself, too.
    bool IsInside(Ref<Node> ancestor) const;
    // Names from the root, joined by "/".
    std::string Path() const;

    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    // Empty when out of range.
    Ref<Node> Child(int index) const;
    // A snapshot, so the hierarchy may change while it is walked.
    std::vector<Ref<Node>> Children() const { return {mChildren.begin(), mChildren.end()}; }
    // The children themselves, for walks that change nothing.
    const std::vector<Node*>& ChildrenView() const { return mChildren; }
    int SiblingIndex() const;
    // Clamped. Later siblings are drawn on top.
    void SetSiblingIndex(int index);

    // A child by name or path ("frame/yes", "../mask"), active or not.
    Ref<Node> Find(std::string_view path) const;
    // A descendant by name, active or not: the children first, then each child's subtree in turn.
    Ref<Node> FindDeep(std::string_view wanted) const;

    // Placement

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return mRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const { return mScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    // The origin when the node is scaled to nothing.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Rectangle. Every node has one, of size zero unless it is part of the interface. Its anchors are two corners
    // within the parent's rectangle, as fractions; its size is the distance between them plus SizeDelta; its pivot,
    // the point that is placed, turned and scaled about, lies AnchoredPosition away from the matching point between
    // the anchors. All fractions start at one half.

    Vec2 AnchorMin() const { return mAnchorMin; }
    Vec2 AnchorMax() const { return mAnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return Vec2(mAnchored); }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return mSizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    // From the lower anchor to the lower left corner, and from the upper anchor to the upper right one.
    Vec2 OffsetMin() const { return AnchoredPosition() - mSizeDelta * mPivot; }
    Vec2 OffsetMax() const { return OffsetMin() + mSizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    // In the node's own space.
    Rect LocalRect() const;

    // Components

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(ComponentType::Of<T>()));
    }
    template <class T>
    Ref<T> Get() const {
        for (Component* component : mComponents) {
            if (T* match = dynamic_cast<T*>(component)) return match;
        }
        return {};
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    // These include the node itself and go depth first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) {
        std::vector<Ref<T>> found;
        Visit(search, [&](Node& each) {
            for (Component* component : each.mComponents) {
                if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
            }
        });
        return found;
    }
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) {
        const auto found = GetAllInChildren<T>(search);
        return found.empty() ? Ref<T>{} : found.front();
    }
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !mParent ? found : mParent->GetInParents<T>();
    }
    // For walks that add and remove none.
    const std::vector<Component*>& ComponentsView() const { return mComponents; }

    // Calls `visit(Node&)` for the node and its descendants, parents first; Search::Active skips the descendants that
    // are switched off. The hierarchy must not change meanwhile.
    template <class Visitor>
    void Visit(Search search, Visitor&& visit) {
        visit(*this);
        for (Node* child : mChildren) {
            if (search == Search::All || child->mActiveSelf) child->Visit(search, visit);
        }
    }

    // Calls OnMessage on each of its components, if the node is active.
    void Send(std::string_view message, const std::any& argument = {});

private:
    friend class World;
    Node() = default;

    Component& Add(const ComponentType& type);
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void MarkMoved();

    Node* mParent = nullptr;
    std::vector<Node*> mChildren;
    std::vector<Component*> mComponents;
    std::string mScene;  // Roots only.
    bool mActiveSelf = true;
    bool mActive = true;
    bool mDying = false;

    Vec3 mAnchored{0};
    Quat mRotation{1, 0, 0, 0};
    Vec3 mScale{1};
    Vec2 mAnchorMin{0.5f}, mAnchorMax{0.5f}, mPivot{0.5f}, mSizeDelta{0};
    mutable Mat4 mWorld{1};
    mutable bool mMoved = true;
};

}  // namespace lk
