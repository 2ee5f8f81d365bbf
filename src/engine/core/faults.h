// Faults are mistakes of ours that the game survives: a caught exception, or missing content. A shipped game has none.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace lk::Faults {

// Logged even while the log is switched off.
void Report(std::string_view what);
// Counted and kept as a fault, but not logged: for a miss that the game's log is to say nothing of.
void Note(std::string_view what);

int Count();
// The first few texts, for tests and the playtest tool.
const std::vector<std::string>& First();
// For a test that provokes faults on purpose.
void Forget();

template <class F>
void Guard(F&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Report(error.what());
    }
}

}  // namespace lk::Faults
