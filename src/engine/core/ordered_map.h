// A small map that is walked in the order of insertion.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace lk {

// Look-ups are linear, which beats hashing at the dozens of entries that it is meant for.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : mEntries(entries) {}

    // Null when absent. Adding or erasing invalidates the pointer.
    auto* Find(const auto& key) { return FindIn(mEntries, key); }
    const auto* Find(const auto& key) const { return FindIn(mEntries, key); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }
    Value ValueOr(const auto& key, Value fallback = {}) const { return Contains(key) ? *Find(key) : fallback; }

    Value& operator[](const Key& key) {
        Value* found = Find(key);
        return found ? *found : mEntries.emplace_back(key, Value{}).second;
    }

    bool Erase(const auto& key) {
        const auto at = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        if (at == end()) return false;
        mEntries.erase(at);
        return true;
    }

    void clear() { mEntries.clear(); }
    size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    static auto FindIn(auto& entries, const auto& key) -> decltype(&entries.front().second) {
        for (auto& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    std::vector<Entry> mEntries;
};

}  // namespace lk
