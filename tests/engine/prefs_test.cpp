/*
 * Checks that Prefs gives back what was saved, whatever happens to the files of its profile
 * folder. Many tests write through Prefs, close it, change the files directly and open again, then
 * compare the values and what was set aside under a numbered name. Prefs is static, so the order
 * of Open and Close matters, and the tests that fork close it first. Their child processes end by
 * a kill or by _exit and do not return to the test runner.
 */
#include "engine/storage/prefs.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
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
    // Some tests have closed Prefs already, so Close has to bear a second call.
    void TearDown() override { Prefs::Close(); }
    // May be called while a save is open; changes not yet saved are then written first.
    void Reopen() { Prefs::Open(folder.Path()); }

    ScratchFolder folder;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAcrossLaunches) {
    // The length is given because there is a zero byte inside, after 23 bytes and before 6 more.
    // Without it the string would end there.
    const std::string awkward("'; DROP TABLE prefs; --\0灯笼", 30);
    Prefs::SetInt("coins", -7);
    Prefs::SetFloat("whole", 2);
    Prefs::SetString("digits", "12");
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("gone", 1);
    Prefs::Save();
    // Deleted after the last Save, so the deletion lasts only if reopening writes what is pending.
    Prefs::DeleteKey("gone");
    Reopen();

    // A float of whole value stays a float and digits stay a string. Asking for another type gives
    // the fallback, without conversion.
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"coins", -7}, {"whole", 2.0f}, {"digits", "12"}, {awkward, awkward}}));
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_EQ(Prefs::GetInt("whole", 5), 5);
    EXPECT_EQ(Prefs::GetString("coins", "none"), "none");

    Prefs::DeleteAll();
    Reopen();
    EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(PrefsTest, AKillAtAnyMomentLeavesAWholeSaveWithEverythingConfirmed) {
    // A child gets only the thread that forks, so a Prefs left open here would have no worker in
    // the writer.
    Prefs::Close();
    for (int round = 0; round < 25; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Reopen();
            // Counts go on from the save of earlier rounds, so a larger count is a later one.
            for (int count = Prefs::GetInt("earned") + 1;; ++count) {
                Prefs::SetInt("earned", count);
                Prefs::SetString("bulk", std::string(20'000, static_cast<char>('a' + count % 26)));
                Prefs::SetInt("spent", -count);
                if (count % 3) Prefs::Save();
                // Two counts of three are saved without waiting. The third is sent to the parent
                // once its save is confirmed.
                if (count % 3 == 0 && Prefs::SaveAndWait()) std::ignore = write(channel[1], &count, sizeof count);
            }
        }
        // While the parent held this end open, the reading loop below would wait for ever after
        // the writer's death.
        close(channel[1]);
        int confirmed = 0;
        // Every fifth writer is killed while it is still opening the save.
        if (round % 5) ASSERT_GT(read(channel[0], &confirmed, sizeof confirmed), 0);
        // The delays grow from 0 to 24 * 370 = 8880 microseconds, so the kills fall at different
        // moments.
        usleep(round * 370);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Confirmations sent before the kill are still in the pipe; the last one read is what the
        // save must hold.
        while (read(channel[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(channel[0]);

        Reopen();
        const int earned = Prefs::GetInt("earned");
        // The save may be ahead of the last confirmation, but its three values must come from the
        // same count.
        EXPECT_GE(earned, confirmed);
        EXPECT_EQ(Prefs::GetInt("spent"), -earned);
        // Without a save there is no text yet, and back() must not be called on an empty string.
        if (earned > 0) EXPECT_EQ(Prefs::GetString("bulk").back(), 'a' + earned % 26);
        Prefs::Close();
    }
    EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db"));
}

TEST_F(PrefsTest, ADamagedSaveIsKeptAsideAndItsGoodCopyUsed) {
    Prefs::SetInt("coins", 120);
    Prefs::Close();
    const std::string whole = Contents(folder / "save.db");
    // The last case keeps the first 4096 bytes and spoils the rest. The save has to be longer than
    // that, or the subtraction would wrap round.
    const std::string damages[] = {"not a database at all", "", whole.substr(0, whole.size() / 2),
                                   whole.substr(0, 4096) + std::string(whole.size() - 4096, '\x55')};
    int number = 0;
    for (const std::string& damaged : damages) {
        // The temporary stream closes at the end of the statement, so the bytes are written before
        // Prefs opens the file.
        std::ofstream(folder / "save.db", std::ios::binary) << damaged;
        Reopen();
        EXPECT_EQ(Prefs::GetInt("coins"), 120);
        EXPECT_EQ(Contents(folder / ("save.damaged-" + std::to_string(++number) + ".db")), damaged);
        Prefs::Close();
    }

    // With both files spoilt Prefs starts empty, and what was set aside earlier keeps its number
    // and content.
    std::ofstream(folder / "save.db") << "bad";
    std::ofstream(folder / "save.good.db") << "bad as well";
    Reopen();
    EXPECT_TRUE(Prefs::All().empty());
    EXPECT_EQ(Contents(folder / "save.damaged-1.db"), damages[0]);
}

TEST_F(PrefsTest, AMissingSaveIsRestoredFromItsGoodCopy) {
    Prefs::SetInt("MainLevel", 12);
    Prefs::Close();
    Reopen();
    // A launch that writes no progress of its own still renews the copy at its end.
    Prefs::SetInt("RunGameCount", 2);
    Prefs::Close();
    const std::string good = Contents(folder / "save.good.db");
    const std::map<std::string, std::function<void()>> losses{
        {"deleted", [&] { fs::remove(folder / "save.db"); }},
        {"a link to nothing",
         [&] {
             fs::remove(folder / "save.db");
             fs::create_symlink(folder / "gone.db", folder / "save.db");
         }},
        {"gone but for its log",
         [&] {
             fs::remove(folder / "save.db");
             std::ofstream(folder / "save.db-wal") << "log";
         }},
    };
    for (const auto& [how, lose] : losses) {
        SCOPED_TRACE(how);
        // The round before left RunGameCount at 3 in the copy, so the copy is put back to 2.
        std::ofstream(folder / "save.good.db", std::ios::binary) << good;
        lose();
        Reopen();
        EXPECT_EQ(Prefs::All(), (Prefs::Values{{"MainLevel", 12}, {"RunGameCount", 2}}));
        Prefs::SetInt("RunGameCount", 3);
        Prefs::Close();
        EXPECT_EQ(SaveDatabase::ReadFile(folder / "save.good.db"),
                  (Prefs::Values{{"MainLevel", 12}, {"RunGameCount", 3}}));
    }
    // The log of the save that was gone is kept with the damaged ones.
    EXPECT_EQ(Contents(folder / "save.damaged-1.db-wal"), "log");
}

TEST_F(PrefsTest, AValueThatDoesNotReadIsDamageAndItsGoodCopyIsUsed) {
    Prefs::Close();
    const Prefs::OpenOptions checked{.reads = [](std::string_view key, const Prefs::Value& value) {
        return key != "cards" || value != Prefs::Value("cut sho");
    }};
    Prefs::Open(folder.Path(), checked);
    Prefs::SetString("cards", "whole");
    Prefs::SetInt("coins", 5);
    Prefs::Close();
    // Written past Prefs, so the good copy still holds the old values.
    SaveDatabase(folder / "save.db").Write({{"cards", "cut sho"}, {"coins", 6}});
    const std::string damaged = Contents(folder / "save.db");

    Prefs::Open(folder.Path(), checked);
    // The copy replaces the save as a whole: coins is 5 again, though the 6 could be read.
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"cards", "whole"}, {"coins", 5}}));
    EXPECT_EQ(Contents(folder / "save.damaged-1.db"), damaged);
    Prefs::Close();

    // When the copy is no better, the save is used as it is, and nothing is set aside.
    SaveDatabase(folder / "save.db").Write({{"cards", "cut sho"}});
    SaveDatabase(folder / "save.good.db").Write({{"cards", "cut sho"}});
    Prefs::Open(folder.Path(), checked);
    // coins is still there because Write leaves alone the keys it is not given.
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"cards", "cut sho"}, {"coins", 5}}));
    EXPECT_FALSE(fs::exists(folder / "save.damaged-2.db"));
}

TEST_F(PrefsTest, ANumberBeyondAnIntReadsAsNone) {
    Prefs::Close();
    SaveDatabase::Create(folder / "save.db");
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &raw), SQLITE_OK);
        // The first number is 2^40 + 3, which would pass for a 3 if it were cut to 32 bits. The
        // second is the least int and must be kept.
        sqlite3_exec(raw, "INSERT INTO prefs VALUES('MainLevel', 1099511627779), ('coins', -2147483648)", nullptr,
                     nullptr, nullptr);
        sqlite3_close(raw);
    }
    Reopen();
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"coins", std::numeric_limits<int>::min()}}));
}

TEST_F(PrefsTest, ASaveThatTheProfileCouldNotTakeIsKeptInASpareFolderAndTakenBack) {
    Prefs::Close();
    const ScratchFolder elsewhere, further;
    // The first spare cannot become a folder, since a file will have its name, so the second has
    // to serve.
    const Prefs::OpenOptions spares{.spareFolders = {elsewhere / "taken", further.Path()}};
    std::ofstream(elsewhere / "taken") << "a file where the folder would be";
    // A launch whose last changes never reach the profile, as when its disk refuses them, but are kept in a spare.
    const pid_t launch = fork();
    if (launch == 0) {
        Prefs::Open(folder.Path(), spares);
        Prefs::SetInt("coins", 1);
        Prefs::SetInt("gone", 1);
        Prefs::SaveAndWait();
        Prefs::SetInt("coins", 2);
        Prefs::DeleteKey("gone");
        const std::optional<std::string> spare = Prefs::KeepInSpare();
        // _exit leaves without Close, which would write the last changes to the profile, and
        // without running the rest of the tests in the child.
        _exit(spare && spare->starts_with(further.Path()) ? 0 : 1);
    }
    int status = 0;
    waitpid(launch, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(SaveDatabase::ReadFile(folder / "save.db"), (Prefs::Values{{"coins", 1}, {"gone", 1}}));

    // Another profile has no part in it.
    const ScratchFolder other;
    Prefs::Open(other.Path(), spares);
    EXPECT_TRUE(Prefs::All().empty());
    Prefs::Open(folder.Path(), spares);
    // The spare carries the deletion of a key as well as the changed value.
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"coins", 2}}));
    ASSERT_TRUE(Prefs::SaveAndWait());
    EXPECT_TRUE(fs::is_empty(further.Path()));
    Prefs::Close();
    Reopen();
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"coins", 2}}));
}

TEST_F(PrefsTest, AFullDiskKeepsThePreviousSaveAndTheChangesWaitForRoom) {
    Prefs::SetInt("coins", 1);
    ASSERT_TRUE(Prefs::SaveAndWait());
    // Writing past the limit raises this signal, which ends the process by default. When it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto limitFiles = [](rlim_t bytes) {
        // The hard limit is left unlimited, because one that was lowered could not be raised again
        // without privileges.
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
    // Closed while the limit still holds, so this last attempt to write fails too and coins stays
    // 1.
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
        // The end of the inner hold submits nothing while the outer one lasts.
        EXPECT_EQ(writes, 0);
    }
    EXPECT_EQ(writes, 1);
    // The handler refers to a local of this test, so it must be gone before the test ends.
    SaveFolder::OnSubmit.Clear();
    Prefs::Close();
    Reopen();
    EXPECT_EQ(Prefs::All(), (Prefs::Values{{"coins", 1}, {"hat", 1}}));
}

// Opening a folder fails, and reading a pipe waits for ever; either is kept aside as it was, and the copy is used.
TEST_F(PrefsTest, ASaveThatIsNotAFileIsKeptAsideAndItsGoodCopyUsed) {
    Prefs::SetInt("MainLevel", 7);
    Prefs::Close();
    const std::string good = Contents(folder / "save.db");
    const std::map<std::string, std::function<void(const std::string&)>> makers{
        {"a folder",
         [](const std::string& save) {
             fs::create_directory(save);
             std::ofstream(save + "/inside") << "kept";
         }},
        {"a pipe", [](const std::string& save) { ASSERT_EQ(mkfifo(save.c_str(), 0600), 0); }},
    };
    // The map is sorted by name, so the folder comes first and gets number 1.
    int number = 0;
    for (const auto& [what, make] : makers) {
        SCOPED_TRACE(what);
        std::ofstream(folder / "save.good.db", std::ios::binary) << good;
        fs::remove(folder / "save.db");
        make(folder / "save.db");
        Reopen();
        EXPECT_EQ(Prefs::All(), (Prefs::Values{{"MainLevel", 7}}));
        EXPECT_TRUE(fs::is_regular_file(folder / "save.db"));
        const std::string aside = folder / ("save.damaged-" + std::to_string(++number) + ".db");
        // The type alone is checked, as reading the pipe would block.
        EXPECT_TRUE(fs::exists(aside) && !fs::is_regular_file(aside));
        Prefs::Close();
    }
    EXPECT_EQ(Contents(folder / "save.damaged-1.db/inside"), "kept");
}

// Uses no fixture, which would open a profile of its own first.
TEST(PrefsProfileTest, RefusesAProfileThatIsInUseOrCannotBeWritten) {
    const auto refusal = [](const char* text) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text));
    };
    const ScratchFolder folder;
    Prefs::Values values;
    const SaveFolder firstCopy(folder.Path(), values);
    EXPECT_THAT([&] { Prefs::Open(folder.Path()); }, refusal("Another copy"));
    // No folder can be made below a regular file, whatever rights the user has.
    EXPECT_THAT([&] { Prefs::Open(folder / "save.db/below"); }, refusal("Cannot write"));
}

}  // namespace
}  // namespace lk
