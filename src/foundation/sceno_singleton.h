// The base of a manager component with one instance, which outlives every scene under the root node "Boot".
#pragma once

#include "engine/scene/scenes.h"

namespace lk {

namespace detail {

void ParkUnderBoot(Ref<Node> manager);
void DestroyDuplicate(Ref<Node> duplicate, std::string_view typeName);

}  // namespace detail

// Overrides of OnCreate and OnDestroy must call these.
template <class T>
class ScenoSingleton : public Component {
public:
    // Found in the scenes or made on first use. Once any T has been destroyed, no new one is made and it may be empty.
    static Ref<T> Instance() {
        if (sInstance || sQuitting) return sInstance;
        sInstance = Scenes::FindFirst<T>();
        if (!sInstance) detail::ParkUnderBoot(Node::Create(std::string(SimpleName()))->template Add<T>()->node);
        return sInstance;
    }

    // `Instance()->Startup()` brings the instance into being at a chosen moment.
    void Startup() {}
    virtual void Init() {}
    virtual void Dispose() {}

    void DestroySelf() {
        Dispose();
        sInstance = nullptr;
        sQuitting = true;
        node->Destroy();
    }

    void OnCreate() override {
        if (!sInstance) sInstance = static_cast<T*>(this);
        if (sInstance.Get() != this) detail::DestroyDuplicate(node, SimpleName());
        if (node->Parent()) node->Parent()->KeepAcrossScenes();
        Init();
    }
    void OnDestroy() override { sQuitting = true; }

private:
    static constexpr std::string_view SimpleName() { return TypeName<T>().substr(TypeName<T>().rfind(':') + 1); }

    static inline Ref<T> sInstance;
    static inline bool sQuitting = false;
};

}  // namespace lk
