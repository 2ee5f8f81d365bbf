// Small helpers for lists, numbers and texts.
#pragma once

#include <string>
#include <utility>

#include "engine/core/random.h"

namespace lk::GameUtil {

// A cyclic shuffle: every item leaves its place.
template <class List>
List& SortRandom(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Random::Range(0, i)]);
    return list;
}

bool FloatEquals(float a, float b);
// Whether `num` lies beyond `reference` as seen from zero; always so for a reference of zero.
bool CompareAbs(float num, float reference);

// Resolves the backslash escapes of a table's text.
std::string DealString(std::string_view text);
// The category of an item: "hat" for "hat_3".
inline std::string CategoryOf(std::string_view itemKey) { return std::string(itemKey.substr(0, itemKey.find('_'))); }

inline bool logEnable = true;
void print(std::string_view msg);

}  // namespace lk::GameUtil
