// The entry of every test program. The game's state is process-wide (the engine, its managers and singletons), so a
// program run whole gives each selected test a process of its own, forked before anything has started. A run of a
// single test, as ctest makes, a listing or a repeated run goes on in this process as usual.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A name against one pattern, where '*' stands for any run of characters and '?' for any one.
bool MatchesPattern(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p, ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool MatchesAny(std::string_view patterns, std::string_view name) {
    while (true) {
        const size_t colon = patterns.find(':');
        if (MatchesPattern(patterns.substr(0, colon), name)) return true;
        if (colon == std::string_view::npos) return false;
        patterns.remove_prefix(colon + 1);
    }
}

// The filter's form is "POSITIVE-NEGATIVE", each a list of patterns joined by ':'; an empty positive list takes all.
bool MatchesFilter(std::string_view filter, std::string_view name) {
    const size_t dash = filter.find('-');
    std::string_view positive = filter.substr(0, dash);
    if (positive.empty()) positive = "*";
    return MatchesAny(positive, name) && (dash == std::string_view::npos || !MatchesAny(filter.substr(dash + 1), name));
}

int EnvironmentNumber(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

// The tests that this run would make, in their order, after the filter, the disabled prefix and the shard.
std::vector<std::string> SelectedTests() {
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool alsoDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
    const int shards = EnvironmentNumber("GTEST_TOTAL_SHARDS", 1);
    const int shard = EnvironmentNumber("GTEST_SHARD_INDEX", 0);
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    std::vector<std::string> selected;
    int index = 0;
    for (int s = 0; s < tests.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *tests.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const testing::TestInfo& test = *suite.GetTestInfo(t);
            const std::string name = std::string(suite.name()) + "." + test.name();
            const bool disabled = name.starts_with("DISABLED_") || name.find(".DISABLED_") != std::string::npos;
            if (!MatchesFilter(filter, name) || (disabled && !alsoDisabled)) continue;
            if (index++ % shards == shard) selected.push_back(name);
        }
    }
    return selected;
}

// Runs each test in a child of its own and sums up, as one run would.
int RunEachApart(const std::vector<std::string>& names) {
    // The children run exactly the test that they are given.
    unsetenv("GTEST_TOTAL_SHARDS");
    unsetenv("GTEST_SHARD_INDEX");
    unsetenv("GTEST_SHARD_STATUS_FILE");
    std::vector<std::string> failed;
    for (const std::string& name : names) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) {
            std::perror("fork");
            return 1;
        }
        if (child == 0) {
            GTEST_FLAG_SET(filter, name);
            std::exit(RUN_ALL_TESTS());
        }
        int status = -1;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) {
            std::printf("[  CRASHED ] %s, by signal %d\n", name.c_str(), WTERMSIG(status));
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed.push_back(name);
    }
    std::printf("[==========] %zu tests, each in a process of its own\n", names.size());
    std::printf("[  PASSED  ] %zu tests.\n", names.size() - failed.size());
    if (!failed.empty()) {
        std::printf("[  FAILED  ] %zu tests, listed below:\n", failed.size());
        for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
    }
    return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests) || GTEST_FLAG_GET(repeat) != 1) return RUN_ALL_TESTS();
    const std::vector<std::string> selected = SelectedTests();
    if (selected.size() <= 1) return RUN_ALL_TESTS();
    return RunEachApart(selected);
}
