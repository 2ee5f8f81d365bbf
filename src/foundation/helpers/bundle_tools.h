// A small helper of the bundle tools.
#pragma once

#include <utility>

namespace lk::BundleTools::Utility {

template <class T>
void Swap(T& p1, T& p2) {
    std::swap(p1, p2);
}

}  // namespace lk::BundleTools::Utility
