/*
 * Checks that a record written as NRBF reads back equal.
 */
#include "foundation/serialization/nrbf.h"

#include <gtest/gtest.h>

namespace lk {
namespace {

struct Recipe {
    std::string name;
    std::int64_t served = 0;
    double price = 0;
    std::vector<int> minutes;
    std::vector<std::vector<std::string>> steps;
    std::vector<Recipe> sides;

    void Describe(auto& f) {
        f("name", name);
        f("served", served);
        f("price", price);
        f("minutes", minutes);
        f("steps", steps);
        f("sides", sides);
    }
    bool operator==(const Recipe&) const = default;
};

TEST(Nrbf, ARecordOfEveryKindComesBackAsItWas) {
    // The values are awkward ones: a name whose length exceeds one byte, a number beyond 32 bits,
    // an empty string and list, and a side that has a side.
    const Recipe feast{std::string(20000, 'x'),       1LL << 40, 0.1, {1, -2}, {{"fold", ""}, {}},
                       {{"tea"}, {.sides = {{"包"}}}}};
    EXPECT_EQ(Nrbf::Read<Recipe>(Nrbf::Write(feast)), feast);
}

}  // namespace
}  // namespace lk
