#include "engine/storage/prefs.h"

#include <csignal>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/save_folder.h"
#include "support/engine_test.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class PrefsTest : public testing::Test {
protected:
    void SetUp() override { Prefs::Open(folder.Path()); }
    void TearDown() override { Prefs::Close(); }
    void Reopen() { Prefs::Open(folder.Path()); }

    ScratchFolder folder;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossLaunches) {
    const std::string awkward("'; DROP TABLE prefs; --\0灯笼", 30);
    Prefs::SetInt("coins", -7);
    Prefs::SetFloat("whole", 2);
    Prefs::SetString("digits", "12");
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("gone", 1);
    Prefs::Save();
    Prefs::DeleteKey("gone");
    Reopen();

    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"coins", -7}, {"whole", 2.0f}, {"digits", "12"}, {awkward, awkward}}));
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(Prefs::GetInt("whole", 5), 5);
    EXPECT_EQ(Prefs::GetString("coins", "none"), "none");

    Prefs::DeleteAll();
    Reopen();
    EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(PrefsTest, AKillAtAnyMomentLeavesAWholeSaveWithEverythingConfirmed) {
    Prefs::Close();
    for (int round = 0; round < 25; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Reopen();
            for (int count = Prefs::GetInt("earned") + 1;; ++count) {
                Prefs::SetInt("earned", count);
                Prefs::SetString("bulk", std::string(20'000, static_cast<char>('a' + count % 26)));
                Prefs::SetInt("spent", -count);
                if (count % 3) Prefs::Save();
                if (count % 3 == 0 && Prefs::SaveAndWait()) std::ignore = write(channel[1], &count, sizeof count);
            }
        }
        close(channel[1]);
        int confirmed = 0;
        // Every fifth writer is killed while it is still opening the save.
        if (round % 5) ASSERT_GT(read(channel[0], &confirmed, sizeof confirmed), 0);
        usleep(round * 370);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(channel[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(channel[0]);

        Reopen();
        const int earned = Prefs::GetInt("earned");
        EXPECT_GE(earned, confirmed);
        EXPECT_EQ(Prefs::GetInt("spent"), -earned);
        if (earned > 0) EXPECT_EQ(Prefs::GetString("bulk").back(), 'a' + earned % 26);
        Prefs::Close();
    }
    EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db"));
}

TEST_F(PrefsTest, ADamagedSaveIsKeptAsideAndItsGoodCopyUsed) {
    Prefs::SetInt("coins", 120);
    Prefs::Close();
    const std::string whole = Contents(folder / "save.db");
    const std::string damages[] = {"not a database at all", "", whole.substr(0, whole.size() / 2),
                                   whole.substr(0, 4096) + std::string(whole.size() - 4096, '\x55')};
    int number = 0;
    for (const std::string& damaged : damages) {
        std::ofstream(folder / "save.db", std::ios::binary) << damaged;
        Reopen();
        EXPECT_EQ(Prefs::GetInt("coins"), 120);
        EXPECT_EQ(Contents(folder / ("save.damaged-" + std::to_string(++number) + ".db")), damaged);
        Prefs::Close();
    }

    std::ofstream(folder / "save.db") << "bad";
    std::ofstream(folder / "save.good.db") << "bad as well";
    Reopen();
    EXPECT_TRUE(Prefs::All().empty());
    EXPECT_EQ(Contents(folder / "save.damaged-1.db"), damages[0]);
}

TEST_F(PrefsTest, AFullDiskKeepsThePreviousSaveAndTheChangesWaitForRoom) {
    Prefs::SetInt("coins", 1);
    ASSERT_TRUE(Prefs::SaveAndWait());
    std::signal(SIGXFSZ, SIG_IGN);
    const auto limitFiles = [](rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    const auto failToSave = [&](int coins) {
        limitFiles(100'000);
        Prefs::SetInt("coins", coins);
        Prefs::SetString("bulk", std::string(1'000'000, 'x'));
        EXPECT_FALSE(Prefs::SaveAndWait());
    };

    failToSave(2);
    Prefs::Close();
    limitFiles(RLIM_INFINITY);
    Reopen();
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"coins", 1}}));

    failToSave(3);
    EXPECT_TRUE(Prefs::IsFailing());
    limitFiles(RLIM_INFINITY);
    // Nothing asks again: the worker tries by itself.
    for (int wait = 0; wait < 100 && Prefs::IsFailing(); ++wait) usleep(100'000);
    EXPECT_FALSE(Prefs::IsFailing());
    Prefs::Close();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

TEST_F(PrefsTest, SavesAskedForWhileHeldGoAsOne) {
    int writes = 0;
    SaveFolder::OnSubmit.Add(kNoOwner, [&] { ++writes; });
    {
        const Prefs::SavesAsOne held;
        Prefs::SetInt("coins", 1);
        Prefs::Save();
        {
            const Prefs::SavesAsOne inner;
            Prefs::SetInt("hat", 1);
            Prefs::Save();
        }
        EXPECT_EQ(writes, 0);
    }
    EXPECT_EQ(writes, 1);
    SaveFolder::OnSubmit.Clear();
    Prefs::Close();
    Reopen();
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"coins", 1}, {"hat", 1}}));
}

TEST(PrefsProfileTest, RefusesAProfileThatIsInUseOrCannotBeWritten) {
    const auto refusal = [](const char* text) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
    };
    const ScratchFolder folder;
    Prefs::Values values;
    const SaveFolder firstCopy(folder.Path(), values);
    EXPECT_THAT([&] { Prefs::Open(folder.Path()); }, refusal("Another copy"));
    EXPECT_THAT([&] { Prefs::Open(folder / "save.db/below"); }, refusal("Cannot write"));
}

}  // namespace
}  // namespace lk
