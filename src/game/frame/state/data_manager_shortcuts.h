// Values that are attached to an object for as long as its scene lasts: its placement, or anything under a key.
#pragma once

#include "engine/scene/node.h"
#include "game/frame/state/data_manager.h"

namespace lk::DataManagerShortcuts {

// An object with id 42 and key "speed" gives "42[SavedUserData]speed". The id keeps objects apart
// in the one table they share, and the tag keeps these entries apart from the saved placements
// below. The target is dereferenced, so it must not be null.
inline std::string UserDataKey(Ref<Object> target, std::string_view key) {
    return std::to_string(target->InstanceId()).append("[SavedUserData]").append(key);
}

// The value goes to the scene active at this call, which need not be the target's own. A read made
// while another scene is active looks in other tables and finds nothing.
inline void SaveUserData(Ref<Object> target, std::string_view key, std::any value) {
    DataManager::GetInstance().SaveUserData(UserDataKey(target, key), std::move(value));
}
inline bool ContainsUserData(Ref<Object> target, std::string_view key) {
    return DataManager::GetInstance().ContainsUserData(UserDataKey(target, key));
}
inline void RemoveUserData(Ref<Object> target, std::string_view key) {
    DataManager::GetInstance().RemoveUserData(UserDataKey(target, key));
}
// None when absent or of another type.
template <class T>
std::optional<T> GetUserData(Ref<Object> target, std::string_view key) {
    // The copy has to stay in a local, because the cast below points into it; the optional then
    // takes its own copy of the value.
    const std::any stored = DataManager::GetInstance().GetUserData(UserDataKey(target, key));
    // The pointer form of any_cast gives null instead of throwing. The type must match exactly: a
    // value saved as an int is not found as a float, and a bare string literal is held as a const
    // char*, not as a std::string.
    const T* value = std::any_cast<T>(&stored);
    return value ? std::optional(*value) : std::nullopt;
}

// One property of a node's placement.
template <class T>
struct SavedProperty {
    // Each property needs a tag of its own, or two of them would overwrite each other's value for
    // the same node.
    const char* tag;
    // The getter's return type is exactly T, so the stored std::any holds just what the cast in
    // Get asks for.
    T (Node::*read)() const;

    // Overwrites an earlier saved value with the present one.
    void Save(Ref<Node> node) const { DataManager::GetInstance().SaveUserData(KeyOf(node), ((*node).*read)()); }
    bool Contains(Ref<Node> node) const { return DataManager::GetInstance().ContainsUserData(KeyOf(node)); }
    // After this, the next Get takes a fresh snapshot of the node.
    void Delete(Ref<Node> node) const { DataManager::GetInstance().RemoveUserData(KeyOf(node)); }
    // Saves the present value first when there is none, so an effect that restarts halfway never creeps.
    T Get(Ref<Node> node) const {
        // With x saved at 10 and the node since moved to 14, this still answers 10. With nothing
        // saved it stores and answers 14, so the first call has to come before an effect moves the
        // node.
        if (!Contains(node)) Save(node);
        // This form of any_cast throws on an empty value; the line above makes sure that there is
        // one.
        return std::any_cast<T>(DataManager::GetInstance().GetUserData(KeyOf(node)));
    }
    // For id 42 and kPosition this is "42[SavedPosition]".
    std::string KeyOf(Ref<Node> node) const { return std::to_string(node->InstanceId()) + tag; }
};

// Local and world values are separate entries: saving or deleting one leaves the other as it was.
inline constexpr SavedProperty<Vec3> kLocalPosition{"[SavedLocalPosition]", &Node::LocalPosition};
inline constexpr SavedProperty<Vec3> kPosition{"[SavedPosition]", &Node::Position};
inline constexpr SavedProperty<Vec3> kLocalScale{"[SavedLocalScale]", &Node::LocalScale};
inline constexpr SavedProperty<Vec3> kLossyScale{"[SavedLossyScale]", &Node::WorldScale};
inline constexpr SavedProperty<Quat> kLocalRotation{"[SavedLocalRotation]", &Node::LocalRotation};
inline constexpr SavedProperty<Quat> kRotation{"[SavedRotation]", &Node::Rotation};

inline void SaveCurrentLocalPosition(Ref<Node> node) { kLocalPosition.Save(node); }
// Like the other GetSaved calls below, this one may write: it stores the present value when none
// is there. Ask the matching Contains call first where that matters.
inline Vec3 GetSavedLocalPositon(Ref<Node> node) { return kLocalPosition.Get(node); }
inline bool ContainsSavedLocalPositon(Ref<Node> node) { return kLocalPosition.Contains(node); }
inline void DeleteSavedLocalPositon(Ref<Node> node) { kLocalPosition.Delete(node); }

inline void SaveCurrentPosition(Ref<Node> node) { kPosition.Save(node); }
inline Vec3 GetSavedPosition(Ref<Node> node) { return kPosition.Get(node); }
inline bool ContainsSavedPosition(Ref<Node> node) { return kPosition.Contains(node); }
inline void DeleteSavedPosition(Ref<Node> node) { kPosition.Delete(node); }

inline void SaveCurrentLocalScale(Ref<Node> node) { kLocalScale.Save(node); }
inline Vec3 GetSavedLocalScale(Ref<Node> node) { return kLocalScale.Get(node); }
inline bool ContainsSavedLocalScale(Ref<Node> node) { return kLocalScale.Contains(node); }
inline void DeleteSavedLocalScale(Ref<Node> node) { kLocalScale.Delete(node); }

inline void SaveCurrentLossyScale(Ref<Node> node) { kLossyScale.Save(node); }
inline Vec3 GetSavedLossyScale(Ref<Node> node) { return kLossyScale.Get(node); }
inline bool ContainsSavedLossyScale(Ref<Node> node) { return kLossyScale.Contains(node); }
inline void DeleteSavedLossyScale(Ref<Node> node) { kLossyScale.Delete(node); }

inline void SaveCurrentLocalRotation(Ref<Node> node) { kLocalRotation.Save(node); }
inline Quat GetSavedLocalRotation(Ref<Node> node) { return kLocalRotation.Get(node); }
inline bool ContainsSavedLocalRotation(Ref<Node> node) { return kLocalRotation.Contains(node); }
inline void DeleteSavedLocalRotation(Ref<Node> node) { kLocalRotation.Delete(node); }

inline void SaveCurrentRotation(Ref<Node> node) { kRotation.Save(node); }
inline Quat GetSavedRotation(Ref<Node> node) { return kRotation.Get(node); }
inline bool ContainsSavedRotation(Ref<Node> node) { return kRotation.Contains(node); }
inline void DeleteSavedRotation(Ref<Node> node) { kRotation.Delete(node); }

}  // namespace lk::DataManagerShortcuts
