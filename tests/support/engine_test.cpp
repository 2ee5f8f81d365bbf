/*
 * Gives each test a fresh engine on a scratch profile and destroys it afterwards, and runs
 * launches that must not share a process in forked children. Seconds of game time are turned into
 * whole ticks, so a test advances the engine step by step. A child reports its failures through
 * its exit status, which the parent turns into a failure of the test.
 */
#include "support/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/faults.h"

namespace lk {

ScratchFolder::ScratchFolder() : mPath(std::filesystem::temp_directory_path() / "lantern-test-XXXXXX") {
    if (!mkdtemp(mPath.data())) throw std::runtime_error("cannot make " + mPath);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

void RunApart(const std::function<void()>& body, std::source_location from) {
    const testing::ScopedTrace launch(from.file_name(), static_cast<int>(from.line()), "in the launch begun here");
    // Buffered output would be copied by the fork and printed twice, so it goes out first.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            body();
        } catch (const std::exception& thrown) {
            ADD_FAILURE_AT(from.file_name(), from.line()) << "the launch threw: " << thrown.what();
        }
        std::fflush(nullptr);
        // _exit skips the static destructors and exit handlers inherited from the parent.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) ADD_FAILURE_AT(from.file_name(), from.line()) << "the launch failed, as above";
}

void EngineTest::SetUp() { engine.emplace(options, clock); }

void EngineTest::TearDown() {
    // The engine goes first, so that faults raised while it shuts down are counted too.
    engine.reset();
    EXPECT_EQ(Faults::First(), std::vector<std::string>{});
}

void EngineTest::Tick(int count) {
    for (int i = 0; i < count; ++i) engine->Tick();
}

void EngineTest::Step(float seconds) { Tick(static_cast<int>(std::lround(seconds * Time::kTicksPerSecond))); }

bool EngineTest::StepUntil(const std::function<bool()>& test, float seconds) {
    for (float waited = 0; !test(); waited += Time::kDelta) {
        if (waited > seconds) return false;
        Tick();
    }
    return true;
}

}  // namespace lk
