/*
 * Runs the targets' readers without libFuzzer: first on their own samples, which they must take,
 * then on the files kept in their regression folders, which they may refuse but must not throw on.
 */
#include <filesystem>

#include "foundation/files/file_helper.h"
#include "fuzz/targets.h"
#include "support/engine_test.h"

namespace lk::fuzz {
namespace {

class ReadersTest : public EngineTest {
protected:
    ReadersTest() { options.packageFolder = kPackage; }
};

// Samples that went stale would leave the fuzzer scratching at the first check.
TEST_F(ReadersTest, TakeTheirSamples) {
    for (const Target& target : Targets()) {
        for (const std::string& sample : target.samples()) EXPECT_TRUE(target.read(sample)) << target.name;
    }
}

TEST_F(ReadersTest, SurviveWhatOnceBrokeThem) {
    for (const Target& target : Targets()) {
        // A target may have no folder yet, and directory_iterator throws on a path that does not
        // exist.
        if (!std::filesystem::exists(RegressionFolder(target))) continue;
        for (const auto& file : std::filesystem::directory_iterator(RegressionFolder(target)))
            EXPECT_NO_THROW(target.read(FileHelper::ReadBytes(file.path()).value())) << file.path();
    }
}

}  // namespace
}  // namespace lk::fuzz
