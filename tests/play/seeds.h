// The seeds of the tests that play at random.
#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

namespace lk {

// From 0, so that a test's number is its seed. The variable LK_SEEDS asks for more of them than `usually`.
inline auto Seeds(int usually) {
    const char* asked = std::getenv("LK_SEEDS");
    return testing::Range(0, asked ? std::atoi(asked) : usually);
}

}  // namespace lk
