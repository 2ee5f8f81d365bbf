// The save against a process that is killed and a disk that is full, in the middle of real play.
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/os/os.h"
#include "engine/storage/save_folder.h"
#include "game/frame/state/game_data_manager.h"
#include "play/play_test.h"
#include "play/seeds.h"
#include "play/toddler.h"
#include "playtest/chef_bot.h"

namespace lk {
namespace {

size_t Fingerprint(const Prefs::Values& values) {
    size_t sum = 0;
    for (const auto& [key, value] : values)
        sum += RandomStream(std::hash<std::string>()(key) + std::hash<Prefs::Value>()(value)).Next();
    return sum;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// How far the player has come, at one moment of play.
struct Standing {
    // Of the game's clock, and of the wall's. The game runs here much faster than on a screen.
    double seconds = 0, wallSeconds = 0;
    int coins = 0, pearls = 0, stars = 0;

    static Standing Of(const Prefs::Values& values, double seconds) {
        Standing standing{.seconds = seconds, .wallSeconds = WallSeconds()};
        for (const auto& [key, value] : values) {
            const int* number = std::get_if<int>(&value);
            if (!number) continue;
            if (key == "GameCoinNumber") standing.coins = *number;
            if (key == "GamePearlNumber") standing.pearls = *number;
            if (key.starts_with("MainLevelStar_")) standing.stars += *number;
        }
        return standing;
    }
    bool IsAsFarAs(const Standing& other) const {
        return std::tie(coins, pearls, stars) == std::tie(other.coins, other.pearls, other.stars);
    }
};

// What a launch has asked to be saved, in memory that outlives its process.
struct Journal {
    std::array<size_t, 1 << 16> fingerprints;
    std::atomic<size_t> count;
    // The index of the last one that is known to be on the disk.
    std::atomic<size_t> flushed;
    std::atomic<double> seconds;
    std::atomic<int> faults;
    // After each tick.
    std::array<Standing, 1 << 16> standings;
    std::atomic<size_t> ticks;

    void Add(const Prefs::Values& values) {
        fingerprints.at(count) = Fingerprint(values);
        ++count;
    }
    std::vector<size_t> SinceFlush() const { return {fingerprints.begin() + flushed, fingerprints.begin() + count}; }

    // How much play the save lacks: the seconds since the last tick that stood where the save stands, and what
    // the player had gained or spent since.
    Standing TakenBack(const Standing& saved) const {
        if (ticks == 0) return {};
        const Standing& last = standings.at(ticks - 1);
        size_t match = ticks;
        while (match > 0 && !standings.at(match - 1).IsAsFarAs(saved)) --match;
        // Before the first tick stood where the save stands, nothing was played that it can lack.
        const Standing& since = standings.at(match > 0 ? match - 1 : 0);
        return {.seconds = last.seconds - since.seconds,
                .wallSeconds = last.wallSeconds - since.wallSeconds,
                .coins = std::abs(last.coins - saved.coins),
                .pearls = std::abs(last.pearls - saved.pearls),
                .stars = std::abs(last.stars - saved.stars)};
    }
};

class SaveTest : public PlayTest {
protected:
    ~SaveTest() override { munmap(journal, sizeof(Journal)); }

    Journal* journal = static_cast<Journal*>(
        mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

class KillTest : public SaveTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int kKills = 10;

    // A launch that confirms flushes now and then; one that does not shows what the game's own saving keeps.
    [[noreturn]] void PlayForever(bool isNewProfile, bool confirms) {
        SaveFolder::OnSubmit.Add(kNoOwner, [this] { journal->Add(Prefs::All()); });
        Driver game(options);
        // Between ticks, since one step of the toddler may be a whole level played by a parent.
        Engine::Get().OnBetweenFrames.Add(kNoOwner, [this, &game] {
            journal->standings.at(journal->ticks) = Standing::Of(Prefs::All(), game.Elapsed());
            ++journal->ticks;
        });
        RandomStream random(~options.seed);
        // Setting up a profile is not play, and none of it is to count as taken back.
        if (isNewProfile) Toddler::ChooseProgress(random), Prefs::Save();
        for (Toddler toddler(game, random);; toddler.Play(Time::kDelta)) {
            if (confirms && random.Value() < 0.05f && Prefs::SaveAndWait()) journal->flushed = journal->count - 1;
            journal->faults = Faults::Count();
            journal->seconds = game.Elapsed();
        }
    }

    // Some kills fall in the launch, and half of the others just after a flush has begun.
    void WaitForTheMoment(pid_t game, RandomStream& random) const {
        const auto waitWhile = [&](auto test) {
            for (siginfo_t end{}; test() && end.si_pid == 0; usleep(100))
                waitid(P_PID, game, &end, WEXITED | WNOHANG | WNOWAIT);
        };
        if (random.Value() < 0.15f) return void(usleep(random.Range(0, 60'000)));
        waitWhile([&, until = random.Range(0.0f, 60.0f)] { return journal->seconds < until; });
        if (random.Value() < 0.5f) waitWhile([&, count = journal->count.load()] { return journal->count == count; });
        usleep(random.Range(0, 2000));
    }
};

TEST_P(KillTest, TheSaveIsAlwaysOneWholeFlushAndNoOlderThanTheLastConfirmed) {
    RandomStream random(GetParam());
    Toddler::ChooseDevice(options.game, random);
    Prefs::Values saved;
    Standing mostTakenBack;
    for (int round = 0; round < kKills; ++round) {
        options.seed = random.Next();
        new (journal) Journal{};
        journal->Add(saved);

        const bool confirms = random.Value() < 0.5f;
        const pid_t game = fork();
        if (game == 0) PlayForever(saved.empty(), confirms);
        WaitForTheMoment(game, random);
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);

        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "launch " << round << " died by itself";
        ASSERT_EQ(journal->faults, 0) << "launch " << round;
        saved = Saved();
        ASSERT_THAT(journal->SinceFlush(), testing::Contains(Fingerprint(saved))) << "kill " << round;
        if (confirms) continue;
        const Standing takenBack = journal->TakenBack(Standing::Of(saved, 0));
        mostTakenBack = {
            std::max(mostTakenBack.seconds, takenBack.seconds),
            std::max(mostTakenBack.wallSeconds, takenBack.wallSeconds), std::max(mostTakenBack.coins, takenBack.coins),
            std::max(mostTakenBack.pearls, takenBack.pearls), std::max(mostTakenBack.stars, takenBack.stars)};
    }
    // A figure for the record, in seconds of game time: the game runs here faster than the clock on the wall.
    RecordProperty("most_seconds_taken_back", std::to_string(mostTakenBack.seconds));
    RecordProperty("most_wall_seconds_taken_back", std::to_string(mostTakenBack.wallSeconds));
    RecordProperty("most_coins_taken_back", mostTakenBack.coins);
    RecordProperty("most_pearls_taken_back", mostTakenBack.pearls);
    RecordProperty("most_stars_taken_back", mostTakenBack.stars);
    Launch([](Driver& game) { EXPECT_TRUE(FindsTheWayHome(game)); });
}

INSTANTIATE_TEST_SUITE_P(, KillTest, Seeds(2));

TEST_F(SaveTest, AFullDiskLosesNothingAlreadySavedAndPlayGoesOn) {
    const auto play = [](Driver& game) {
        RandomStream random(1);
        Toddler(game, random).Play(60);
    };
    Launch(play);

    Launch([&](Driver& game) {
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }));
        ASSERT_TRUE(Prefs::SaveAndWait());
        journal->Add(Prefs::All());
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{0, 0};
        setrlimit(RLIMIT_FSIZE, &nothing);
        play(game);
        EXPECT_FALSE(Prefs::SaveAndWait());
        EXPECT_TRUE(FindsTheWayHome(game));
    });
    EXPECT_THAT(journal->SinceFlush(), testing::ElementsAre(Fingerprint(Saved())));
}

// A disk of its own and of a fixed size, seen by this process alone, for as long as it lives. Only root may mount it,
// and not in a chroot, whose root folder is no mount point that could be kept from the rest of the system.
bool CanMountSmallDisks() {
    if (geteuid() != 0) return false;
    const pid_t child = fork();
    if (child == 0)
        _exit(unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 ? 0 : 1);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool MountSmallDisk(const std::string& folder, std::uintmax_t bytes) {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}", bytes).c_str()) == 0;
}

// Takes whatever room is left.
void Fill(const std::string& file) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const std::string block(1 << 16, 'x');
    for (size_t size = block.size(); size > 0; size /= 2) {
        while (write(descriptor, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    close(descriptor);
}

TEST_F(SaveTest, AFullDiskDuringPlayIsToldToThePlayerAndLosesNothingOnceThereIsRoom) {
    if (!CanMountSmallDisks()) GTEST_SKIP() << "only root outside a chroot can make a small disk";
    Launch([](Driver& game) {
        for (const char* key : {"P001IsCompleteNewGuide", "GiftUnlock1", "LaunchIsFirstGameIn"}) Prefs::SetInt(key, 1);
        Prefs::SetInt("MainLevel", 2);
        EXPECT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }));
    });
    const ScratchFolder disk;
    const std::string filler = disk / "filler";
    RunApart([&] {
        ASSERT_TRUE(MountSmallDisk(disk.Path(), Os::SizeOfFiles(profile.Path()) + (4 << 20))) << std::strerror(errno);
        options.game.profile = disk / "profile";
        std::filesystem::copy(profile.Path(), options.game.profile, std::filesystem::copy_options::recursive);
        std::optional<Driver> running(std::in_place, options);
        Driver& game = *running;
        const auto shows = [&](std::string_view note) { return game.Find(note).has_value(); };
        const auto waitForTheWorker = [&](bool failing) {
            for (int wait = 0; wait < 100 && Prefs::IsFailing() != failing; ++wait) {
                game.Step(0.1f);
                usleep(100'000);
            }
            game.Step(1);
        };
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }));
        ASSERT_TRUE(Prefs::SaveAndWait());

        Fill(filler);
        const int coins = GameDataManager::GetCoinNumber();
        playtest::OpenLevel(game, 2);
        ASSERT_TRUE(playtest::PlayLevel(game, playtest::Chef::Good, 600) && game.IsOpen("PopUpBill"));
        ASSERT_TRUE(game.TapOn("PopUpBill/frame/close"));
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }, 30));
        waitForTheWorker(true);
        EXPECT_GT(GameDataManager::GetCoinNumber(), coins);
        EXPECT_TRUE(Prefs::IsFailing());
        EXPECT_TRUE(shows("saveTrouble/trouble"));

        std::filesystem::remove(filler);
        waitForTheWorker(false);
        EXPECT_TRUE(shows("saveTrouble/mended"));
        game.Step(4);
        EXPECT_FALSE(shows("saveTrouble/trouble") || shows("saveTrouble/mended"));
        EXPECT_TRUE(Prefs::SaveAndWait());
        EXPECT_EQ(SavedIn(options.game.profile), Prefs::All());

        // A quit while the disk is full says that the last progress is lost.
        Fill(filler);
        Prefs::SetInt("GameCoinNumber", GameDataManager::GetCoinNumber() + 1);
        EXPECT_FALSE(game.Quit());
        running.reset();
        EXPECT_FALSE(std::filesystem::exists(options.game.profile + "/save.good.db.partial"));
    });
}

// A played profile on a small disk of its own, and a spare folder on another disk. Call it in a process apart.
class FullDiskTest : public SaveTest {
protected:
    void SetUp() override {
        if (!CanMountSmallDisks()) GTEST_SKIP() << "only root outside a chroot can make a small disk";
        Launch([](Driver& game) {
            for (const char* key : {"P001IsCompleteNewGuide", "GiftUnlock1", "LaunchIsFirstGameIn"})
                Prefs::SetInt(key, 1);
            Prefs::SetInt("MainLevel", 2);
            EXPECT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }));
        });
    }

    void MoveToTheSmallDisk() {
        ASSERT_TRUE(MountSmallDisk(disk.Path(), Os::SizeOfFiles(profile.Path()) + (4 << 20))) << std::strerror(errno);
        options.game.profile = disk / "profile";
        std::filesystem::copy(profile.Path(), options.game.profile, std::filesystem::copy_options::recursive);
        setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
    }

    std::vector<std::string> Spares() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(runtime.Path()))
            if (entry.is_regular_file()) files.push_back(entry.path());
        return files;
    }

    const ScratchFolder disk, runtime;
    const std::string filler = disk / "filler";
};

TEST_F(FullDiskTest, AQuitThatCannotSaveAsksInTheGamesWindowAndLosesNothing) {
    const ScratchFolder record;
    const std::string expected = record / "expected.db";
    RunApart([&] {
        MoveToTheSmallDisk();
        RunApart([&] {
            Driver game(options);
            Engine& engine = game.GetGame().GetEngine();
            ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }));
            ASSERT_TRUE(Prefs::SaveAndWait());
            Fill(filler);
            playtest::OpenLevel(game, 2);
            ASSERT_TRUE(playtest::PlayLevel(game, playtest::Chef::Good, 600) && game.IsOpen("PopUpBill"));
            ASSERT_TRUE(game.TapOn("PopUpBill/frame/close"));
            ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }, 30));
            const int coins = GameDataManager::GetCoinNumber();
            const auto answer = [&](std::string_view button) {
                game.Step(1);
                ASSERT_TRUE(game.TapOn(fmt::format("UnsavedDialog/canvas/popup/frame/{}", button)));
                game.Step(0.5f);
            };

            // Trying again while the disk is still full asks again; once there is room, the save is written.
            ASSERT_FALSE(game.Quit());
            ASSERT_TRUE(game.GetGame().AskAboutUnsavedProgress());
            EXPECT_THAT(Spares(), testing::SizeIs(1));
            answer("again");
            EXPECT_FALSE(engine.IsQuitRequested());
            EXPECT_TRUE(game.Find("UnsavedDialog/canvas/popup/frame/kept"));
            std::filesystem::remove(filler);
            answer("again");
            EXPECT_TRUE(engine.IsQuitRequested());
            EXPECT_EQ(SavedIn(options.game.profile), Prefs::All());
            EXPECT_EQ(Prefs::GetInt("GameCoinNumber"), coins);
            EXPECT_THAT(Spares(), testing::IsEmpty());

            // Closing without a save leaves it, as it is at the end, in the spare folder.
            Fill(filler);
            Prefs::SetInt("GameCoinNumber", coins + 1);
            ASSERT_FALSE(game.Quit());
            game.GetGame().AskAboutUnsavedProgress();
            answer("close");
            EXPECT_TRUE(engine.IsQuitRequested());
            ASSERT_FALSE(Prefs::SaveAndWait());
            ASSERT_TRUE(Prefs::KeepInSpare());
            SaveDatabase::Create(expected, Prefs::All());
            EXPECT_EQ(Faults::First(), std::vector<std::string>{});
        });
        EXPECT_THAT(Spares(), testing::SizeIs(1));

        // The next launch takes it back, once there is room.
        std::filesystem::remove(filler);
        RunApart([&] {
            Driver game(options);
            EXPECT_EQ(Prefs::All(), SaveDatabase::ReadFile(expected));
            EXPECT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }));
            EXPECT_TRUE(game.Quit());
        });
        EXPECT_THAT(Spares(), testing::IsEmpty());
        EXPECT_EQ(SavedIn(options.game.profile).at("GameCoinNumber"),
                  SaveDatabase::ReadFile(expected).at("GameCoinNumber"));
    });
}

TEST_F(FullDiskTest, AnExistingProfileOnAFullDiskStartsSaysSoAndPlaysOn) {
    RunApart([&] {
        MoveToTheSmallDisk();
        Fill(filler);
        Driver game(options);
        ASSERT_TRUE(game.StepUntil([&] { return game.Page() == "Main"; }));
        EXPECT_EQ(Prefs::GetInt("MainLevel"), 2);
        playtest::OpenLevel(game, 1);
        EXPECT_TRUE(game.StepUntil([&] { return game.Page() == "P001_Chef"; }));
        EXPECT_TRUE(game.StepUntil([&] { return game.Find("saveTrouble/trouble").has_value(); }));
        EXPECT_EQ(Faults::First(), std::vector<std::string>{});
    });
}

TEST_F(SaveTest, AFreshProfileOnASmallDiskSaysThatTheDiskIsFull) {
    if (!CanMountSmallDisks()) GTEST_SKIP() << "only root outside a chroot can make a small disk";
    const ScratchFolder disk;
    RunApart([&] {
        ASSERT_TRUE(MountSmallDisk(disk.Path(), 1 << 20)) << std::strerror(errno);
        options.game.profile = disk / "profile";
        Fill(disk / "filler");
        EXPECT_THAT([&] { Driver game(options); }, testing::Throws<Prefs::FolderError>(testing::Field(
                                                       &Prefs::FolderError::cause, Prefs::FolderError::Cause::NoRoom)));

        // Room for the save, but not for the game's files.
        std::filesystem::remove_all(options.game.profile);
        std::filesystem::resize_file(disk / "filler", 1 << 19);
        Driver game(options);
        EXPECT_TRUE(game.StepUntil([&] { return game.Find("failure/noRoom").has_value(); }));
        EXPECT_FALSE(game.Find("failure/message"));
    });
}

}  // namespace
}  // namespace lk
