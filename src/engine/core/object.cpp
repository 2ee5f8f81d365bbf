#include "engine/core/object.h"

#include <stdexcept>
#include <vector>

#include <fmt/core.h>

namespace lk {

// Slot 0 stays empty: it is where empty handles point.
struct Object::Table {
    static inline Slot sNoSlots[1];
    std::vector<Slot> slots{1};
    std::vector<std::uint32_t> free;
    std::uint32_t lastId = 0;

    // Never destroyed, since static objects may still retire during exit.
    static Table& Get() {
        static auto* table = new Table;
        return *table;
    }
};

constinit Object::Slot* Object::sSlots = Table::sNoSlots;

Object::Object() {
    Table& table = Table::Get();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.emplace_back();
        sSlots = table.slots.data();
    }
    mHandle = {table.free.back(), ++table.lastId};
    table.free.pop_back();
    sSlots[mHandle.slot] = {this, mHandle.generation};
}

Object::~Object() { Retire(); }

void Object::Retire() {
    if (!IsAlive()) return;
    sSlots[mHandle.slot] = {};
    Table::Get().free.push_back(mHandle.slot);
}

void ThrowEmptyRef(std::string_view typeName) {
    throw std::logic_error(fmt::format("Use of an empty Ref<{}>", typeName));
}

}  // namespace lk
