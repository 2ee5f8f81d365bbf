/*
 * Keeps managers under one lasting root, found or made by name, and removes surplus instances.
 */
#include "foundation/sceno_singleton.h"

#include "engine/core/log.h"

namespace lk::detail {

void ParkUnderBoot(Ref<Node> manager) {
    constexpr const char* kBoot = "Boot";
    Ref<Node> boot = Node::FindActive(kBoot);
    if (!boot) boot = Node::Create(kBoot);
    boot->KeepAcrossScenes();
    manager->SetParent(boot);
}

void DestroyDuplicate(Ref<Node> duplicate, std::string_view typeName) {
    const Ref<Node> parent = duplicate->Parent();
    // Counted before the destruction, so the number still includes the duplicate, and a node
    // without a parent gives 0.
    Log::Warning("Destroy unused instances of {}   Boot has/have {} child(ren)", typeName,
                 parent ? parent->ChildCount() : 0);
    duplicate->Destroy();
}

}  // namespace lk::detail
