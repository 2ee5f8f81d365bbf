// A dictionary that is walked from its oldest entry to its newest or, with AccessOrder, from the least recently read
// to the most. Its chain of entries and the walk over them are a std::list and its iterators.
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace lk {

// Keys, Values and CopyTo have an order of their own, which no read changes: that of slots, where a new key takes the
// slot that was freed last, or else a new one at the end.
template <class Key, class Value>
class OrderedDictionary {
public:
    using Pair = std::pair<Key, Value>;

    explicit OrderedDictionary(bool accessOrder = false) : AccessOrder(accessOrder) {}
    OrderedDictionary(const OrderedDictionary&) = delete;
    OrderedDictionary& operator=(const OrderedDictionary&) = delete;

    bool AccessOrder;

    int Count() const { return static_cast<int>(mChain.size()); }
    // Not an access.
    bool ContainsKey(const Key& key) const { return mPlaces.contains(key); }

    // Null for a missing key.
    Value* TryGetValue(const Key& key) {
        const auto found = mPlaces.find(key);
        if (found == mPlaces.end()) return nullptr;
        if (AccessOrder) mChain.splice(mChain.end(), mChain, found->second.link);
        return &found->second.link->second;
    }
    Value& At(const Key& key) {
        if (Value* value = TryGetValue(key)) return *value;
        throw std::out_of_range("The key is not in the dictionary");
    }

    void Add(Key key, Value value) {
        if (ContainsKey(key)) throw std::invalid_argument("The key is in the dictionary already");
        if (mFreeSlots.empty()) mFreeSlots.push_back(mChain.size());
        mPlaces.emplace(key, Place{mChain.emplace(mChain.end(), key, std::move(value)), mFreeSlots.back()});
        mFreeSlots.pop_back();
    }
    // Of a pair, Contains and Remove look at the key alone.
    void Add(Pair pair) { Add(std::move(pair.first), std::move(pair.second)); }
    bool Contains(const Pair& pair) const { return ContainsKey(pair.first); }
    bool Remove(const Pair& pair) { return Remove(pair.first); }

    // The entry becomes the newest and keeps its slot. A null pointer only removes it.
    void Set(Key key, Value value) {
        Remove(key);
        if constexpr (requires { *value == *value, value == nullptr; }) {
            if (value == nullptr) return;
        }
        Add(std::move(key), std::move(value));
    }
    bool Remove(const Key& key) {
        const auto removed = mPlaces.extract(key);
        if (!removed) return false;
        mFreeSlots.push_back(removed.mapped().slot);
        mChain.erase(removed.mapped().link);
        return true;
    }
    void Clear() {
        mChain.clear();
        mPlaces.clear();
        mFreeSlots.clear();
    }

    auto begin() const { return mChain.begin(); }
    auto end() const { return mChain.end(); }

    std::vector<Key> Keys() const { return BySlot<Key>(&Pair::first); }
    std::vector<Value> Values() const { return BySlot<Value>(&Pair::second); }
    void CopyTo(std::span<Pair> pairs, size_t index) const {
        if (index > pairs.size() || pairs.size() - index < mChain.size())
            throw std::invalid_argument("Too little room");
        std::ranges::copy(BySlot<Pair>(std::identity{}), pairs.begin() + index);
    }

private:
    struct Place {
        std::list<Pair>::iterator link;
        size_t slot;
    };

    template <class Item>
    std::vector<Item> BySlot(auto part) const {
        std::vector<const Pair*> slots(mChain.size() + mFreeSlots.size());
        for (const auto& [key, place] : mPlaces) slots[place.slot] = &*place.link;
        std::vector<Item> items;
        for (const Pair* pair : slots) {
            if (pair) items.push_back(std::invoke(part, *pair));
        }
        return items;
    }

    std::list<Pair> mChain;
    std::unordered_map<Key, Place> mPlaces;
    std::vector<size_t> mFreeSlots;
};

}  // namespace lk
