// What a level that was played to its bill has earned. The bill pays it when it closes; until then it is kept in the
// save, so that a quit or a kill while the bill is showing does not lose the level: the next launch pays it instead.
#pragma once

#include <optional>

namespace lk::LevelResult {

struct Earned {
    int level = 0;
    int stars = 0;
    int coins = 0;
    int pearls = 0;
};

// When the bill opens.
void Keep(const Earned& earned);
// When the bill has paid it.
void Forget();
// What a bill that never closed had earned; none for a save without one, or with one that makes no sense.
std::optional<Earned> Kept();
// Pays a result that a bill left behind, without any animation, and records its stars. Once.
void GrantKept();

// What ending a level records beside the analytics: the achievements, and the stars of a pass.
void Record(int level, int stars);

}  // namespace lk::LevelResult
