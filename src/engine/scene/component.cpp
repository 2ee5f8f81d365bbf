/*
 * Keeps the table by which stored content finds component types by name, and passes a component's
 * switching and destruction on to World.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/scene/world.h"

namespace lk {

namespace {

std::map<std::string_view, const ComponentType*>& Registry() {
    // Made on first use, because LK_COMPONENT registers from static initialisers, whose order
    // across source files is not fixed.
    static std::map<std::string_view, const ComponentType*> registry;
    return registry;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    World::RefreshRunning(*this);
}

void Component::Destroy() { World::DestroyLater(this); }

void Component::DestroyNow() { World::DestroyNow(*this); }

bool ComponentType::Register(const ComponentType& type) { return Registry().emplace(type.name, &type).second; }

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

}  // namespace lk
