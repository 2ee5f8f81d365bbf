// Random picks, searches and comparisons over any of the standard containers.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace lk {

// Uniform doubles from a generator seeded by the system.
class SystemRandomGenerator {
public:
    // In [0, 1).
    double NextDouble() { return std::uniform_real_distribution<double>(0, 1)(mEngine); }

private:
    std::mt19937_64 mEngine{std::random_device{}()};
};

// The one generator of weighted picks and samples, process-wide, so that they leave the game's seeded stream where it
// was.
struct SharedRandom {
    static inline SystemRandomGenerator SystemRandom;
};

}  // namespace lk

namespace lk::CollectionHelpers {

template <class Items>
using ItemOf = std::ranges::range_value_t<Items>;

int Count(const auto& items) { return static_cast<int>(std::ranges::distance(items)); }
bool IsNullOrEmpty(const auto& items) { return std::begin(items) == std::end(items); }
bool NotNullOrEmpty(const auto& items) { return !IsNullOrEmpty(items); }

// Throws std::out_of_range, as do the picks below when there is nothing to pick.
template <class Items>
ItemOf<Items> ElementAt(const Items& items, int index) {
    if (index < 0 || index >= Count(items)) throw std::out_of_range("Index was out of range");
    return *std::next(std::begin(items), index);
}

// Searches answer -1 when they find nothing.

int FirstIndex(const auto& items, auto test) {
    const auto found = std::ranges::find_if(items, std::ref(test));
    return found == std::end(items) ? -1 : static_cast<int>(std::distance(std::begin(items), found));
}

int LastIndex(const auto& list, auto test) {
    return static_cast<int>(std::find_if(std::rbegin(list), std::rend(list), test).base() - std::begin(list)) - 1;
}

int IndexOfItem(const auto& items, const auto& item) {
    return FirstIndex(items, [&](const auto& each) { return each == item; });
}

int NextIndexInCircle(const auto& items, int position) {
    const int count = Count(items);
    if (count > 0) return (position % count + count) % count;
    Log::Error("NextIndexInCircle Caused: source array is null or empty");
    return -1;
}

namespace detail {

template <class Items>
ItemOf<Items> LastBest(std::string_view name, const Items& items, auto key, auto isBetter) {
    if (IsNullOrEmpty(items)) {
        Log::Error("{} Caused: source collection is null or empty", name);
        return {};
    }
    auto best = std::begin(items);
    for (auto each = best; each != std::end(items); ++each) {
        if (!isBetter(std::invoke(key, *best), std::invoke(key, *each))) best = each;
    }
    return *best;
}

inline bool CheckIndex(int index, int last) {
    if (index < 0) Log::Error("Index is less than zero. Array is not modified");
    if (index >= 0 && index > last) Log::Error("Index exceeds array length. Array is not modified");
    return index >= 0 && index <= last;
}

}  // namespace detail

// Of equals, the last.
auto MaxBy(const auto& items, auto key) { return detail::LastBest("MaxBy", items, key, std::greater{}); }
auto MinBy(const auto& items, auto key) { return detail::LastBest("MinBy", items, key, std::less{}); }

auto GetRandom(const auto& items) { return ElementAt(items, Random::Range(0, Count(items))); }

// A weight of zero or less is never picked.
int GetWeightedRandomIndex(const auto& items, auto weight) {
    const auto weightOf = [&](const auto& item) { return std::max<double>(0, std::invoke(weight, item)); };
    double total = 0;
    for (const auto& item : items) total += weightOf(item);
    const double roll = SharedRandom::SystemRandom.NextDouble() * total;
    double reached = 0;
    return FirstIndex(items, [&](const auto& item) { return roll < (reached += weightOf(item)); });
}

auto GetWeightedRandom(const auto& items, auto weight) {
    return ElementAt(items, GetWeightedRandomIndex(items, weight));
}

// So many different elements, in the list's order.
template <class List>
std::vector<ItemOf<List>> ExclusiveSample(const List& list, int wanted) {
    int left = Count(list);
    if (left < wanted) throw std::out_of_range("Cannot sample more elements than what the source collection contains");
    std::vector<ItemOf<List>> picked;
    for (auto each = std::begin(list); Count(picked) < wanted; ++each, --left) {
        if (SharedRandom::SystemRandom.NextDouble() < static_cast<double>(wanted - Count(picked)) / left)
            picked.push_back(*each);
    }
    return picked;
}

auto& SwapInPlace(auto& list, int first, int second) {
    std::swap(list.at(first), list.at(second));
    return list;
}

auto& Shuffle(auto& list) {
    for (int i = 0; i + 1 < Count(list); ++i) SwapInPlace(list, i, Random::Range(i, Count(list)));
    return list;
}

auto& FillBy(auto& list, auto valueAt) {
    for (int i = 0; auto& item : list) item = valueAt(i++);
    return list;
}

// `visit` takes the element, and its index if it likes.
auto& ForEach(auto& items, auto visit) {
    for ([[maybe_unused]] int i = 0; auto& item : items) {
        if constexpr (requires { visit(item, i); }) {
            visit(item, i++);
        } else {
            visit(item);
        }
    }
    return items;
}

auto SingleToEnumerable(auto item) { return std::array{std::move(item)}; }

// A copy with an empty element more, or one element less. A bad index is logged and changes nothing.
template <class T>
std::vector<T> InsertAt(std::vector<T> list, int index) {
    if (detail::CheckIndex(index, Count(list))) list.emplace(list.begin() + index);
    return list;
}
template <class T>
std::vector<T> RemoveAt(std::vector<T> list, int index) {
    if (detail::CheckIndex(index, Count(list) - 1)) list.erase(list.begin() + index);
    return list;
}

// `source` is the value, or makes it from the key and `arguments` when the key is missing.
template <class Map>
auto& GetOrAdd(Map& map, const typename Map::key_type& key, auto source, const auto&... arguments) {
    if (const auto found = map.find(key); found != map.end()) return found->second;
    if constexpr (requires { source(key, arguments...); }) {
        return map.emplace(key, source(key, arguments...)).first->second;
    } else {
        return map.emplace(key, std::move(source)).first->second;
    }
}

// As many elements on both sides, and each of the first among the second: (a, a, b) matches (a, b, b).
template <class Part = std::identity>
bool ContentsMatch(const auto& first, const auto& second, Part part = {}) {
    const auto isInSecond = [&](const auto& item) { return IndexOfItem(second, item) >= 0; };
    return Count(first) == Count(second) && std::ranges::all_of(first, isInSecond, part);
}
template <class Map>
bool ContentsMatchKeys(const Map& map, const auto& keys) {
    return ContentsMatch(map, keys, &ItemOf<Map>::first);
}
template <class Map>
bool ContentsMatchValues(const Map& map, const auto& values) {
    return ContentsMatch(map, values, &ItemOf<Map>::second);
}

}  // namespace lk::CollectionHelpers

namespace lk::LegacyCollectionHelpers {

// `fallback` is the value, or a generator that runs whether or not the key is missing.
template <class Map>
auto& GetOrDefault(Map& map, const typename Map::key_type& key, auto fallback) {
    if constexpr (requires { fallback(); }) {
        return CollectionHelpers::GetOrAdd(map, key, fallback());
    } else {
        return CollectionHelpers::GetOrAdd(map, key, fallback);
    }
}

}  // namespace lk::LegacyCollectionHelpers
