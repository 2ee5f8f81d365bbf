// The fixture of tests that need a running engine: a stepped clock, a scratch profile, and no faults at the end.
#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <string>

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace lk {

// A new folder that is removed with the object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;

    const std::string& Path() const { return mPath; }
    std::string operator/(std::string_view name) const { return mPath + "/" + std::string(name); }

private:
    std::string mPath;
};

// Runs `body` in a child process, as one launch of the game among several on the same profile. Its failures fail the
// test, and each of them, an escaping exception too, names the line `from` that ran it. The caller must not have
// started an engine.
void RunApart(const std::function<void()>& body, std::source_location from = std::source_location::current());

class EngineTest : public testing::Test {
protected:
    // Starts the engine with `options`, which a derived fixture's constructor may change.
    void SetUp() override;
    void TearDown() override;

    void Tick(int count = 1);
    void Step(float seconds);
    // False when the test did not come to hold within so many seconds of game time.
    bool StepUntil(const std::function<bool()>& test, float seconds = 10);

    // The baked content, all in the store and none in bundles, for `options.packageFolder`.
    static constexpr const char* kPackage = "baked";

    ScratchFolder profile;
    SteppedClock clock;
    EngineOptions options{.dataFolder = profile.Path(), .cacheFolder = profile / "cache"};
    std::optional<Engine> engine;
};

}  // namespace lk
