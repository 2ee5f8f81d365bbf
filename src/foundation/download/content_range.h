// The part of a file that a partial answer (206) says it holds, as its Content-Range header gives it:
// "bytes 5000-19999/20000", or with "*" for a total that the server does not know.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/net/http.h"

namespace lk {

struct ContentRange {
    // Both bytes included.
    std::int64_t first = 0, last = 0;
    std::optional<std::int64_t> total;

    std::int64_t Length() const { return last - first + 1; }

    // None unless the text is a range that can be: the first byte no later than the last, the last inside the total.
    static std::optional<ContentRange> Parse(std::string_view text);
};

// Whether a partial answer goes on from `offset` with a range that can be, and one that its body's length agrees with.
bool IsPartFrom(const HttpHead& head, std::int64_t offset);

}  // namespace lk
