// A stable sort for short lists. The standard one trips a deprecation warning inside GCC 12's library under Clang 19.
#pragma once

#include <algorithm>

namespace lk {

// Ascending by `key`, which is a function of an item or a pointer to its member.
template <class List, class Key>
void StableSortBy(List& list, Key key) {
    for (auto next = list.begin(); next != list.end(); ++next) {
        std::rotate(std::ranges::upper_bound(list.begin(), next, std::invoke(key, *next), {}, key), next, next + 1);
    }
}

}  // namespace lk
