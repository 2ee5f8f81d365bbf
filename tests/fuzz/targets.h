// The readers of bytes that come from outside, for libFuzzer and for the tests that replay what it has found.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace lk::fuzz {

// Both functions need a running engine on the baked content.
struct Target {
    std::string name;
    // Answers whether the reader took the bytes. It may refuse them, but only in the way that it promises.
    bool (*read)(std::string_view bytes);
    // Sound inputs, to start from.
    std::vector<std::string> (*samples)();
};

std::span<const Target> Targets();

// Each file there once broke that target's reader.
inline std::string RegressionFolder(const Target& target) { return "test_data/fuzz/" + target.name; }

}  // namespace lk::fuzz
