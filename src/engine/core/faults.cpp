/*
 * Counts every fault but keeps only the first 20 texts, so one that repeats each tick cannot fill
 * the memory; Forget clears both.
 */
#include "engine/core/faults.h"

#include "engine/core/log.h"

namespace lk::Faults {

namespace {

constexpr size_t kMostKept = 20;
int sCount = 0;
std::vector<std::string> sFirst;

}  // namespace

void Report(std::string_view what) {
    Note(what);
    Log::Write(LogKind::Fault, what);
}

void Note(std::string_view what) {
    ++sCount;
    if (sFirst.size() < kMostKept) sFirst.emplace_back(what);
}

int Count() { return sCount; }

const std::vector<std::string>& First() { return sFirst; }

void Forget() {
    sCount = 0;
    sFirst.clear();
}

}  // namespace lk::Faults
