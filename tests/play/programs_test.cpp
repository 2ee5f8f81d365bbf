// The two programs as a player and a script meet them: what they say about bad input, and that a playtest repeats.
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/core/strings.h"
#include "engine/storage/save_folder.h"
#include "foundation/files/file_helper.h"
#include "support/engine_test.h"

namespace lk {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// Runs a program through the shell with its input, output and errors in files of a scratch folder.
// Each run overwrites the files of the one before, so Run reads them into the Outcome before it
// returns.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int exitCode;
        std::vector<std::string> answers, complaints;
    };

    // On a machine with no display, no sound card and no session.
    Outcome Run(const std::string& command, const std::string& input = "") const {
        // The unnamed stream closes at the end of this statement, so the input is complete on disk
        // before the command starts.
        std::ofstream(folder / "in") << input;
        // env -i drops the caller's environment and leaves only HOME. The second env lets a
        // command begin with its own settings, such as SDL_VIDEODRIVER=offscreen. A program that
        // hangs is stopped after 600 seconds, and timeout then exits with 124.
        const int status = std::system(
            fmt::format("env -i HOME={0} timeout 600 env {1} <{0}/in >{0}/out 2>{0}/err", folder.Path(), command)
                .c_str());
        // system returns a wait status and not the code itself: on Linux an exit with 1 arrives as
        // 256, from which WEXITSTATUS takes the 1. Empty lines are dropped from both lists.
        return {WEXITSTATUS(status), Strings::SplitNonEmpty(Read("out"), "\n"),
                Strings::SplitNonEmpty(Read("err"), "\n")};
    }
    std::string Read(std::string_view name) const { return FileHelper::ReadBytes(folder / name).value(); }

    void ExpectOneLine(const std::string& command, const std::string& about) const {
        const Outcome outcome = Run(command);
        // Only 1 and 2 count as an orderly failure. A timeout (124) or a death by signal (128 and
        // up in a shell) is refused.
        EXPECT_THAT(outcome.exitCode, testing::AnyOf(1, 2)) << command;
        // ElementsAre with one matcher also demands that nothing else was written to standard
        // error.
        EXPECT_THAT(outcome.complaints, testing::ElementsAre(HasSubstr(about))) << command;
    }

    ScratchFolder folder;
};

TEST_F(ProgramsTest, WhatStopsTheGameIsOneLineAndAFailure) {
    // With the offscreen driver the game gets past the missing display, so the later causes of
    // failure can be reached.
    const std::string game = "bin/lantern-kitchen", unseen = "SDL_VIDEODRIVER=offscreen " + game;
    ExpectOneLine(game + " --bogus", "--bogus");
    ExpectOneLine(game + " --size 5x", "--size");
    ExpectOneLine(game, "no display");
    ExpectOneLine("__EGL_VENDOR_LIBRARY_FILENAMES=none " + unseen, "OpenGL ES 3");
    ExpectOneLine(unseen + " --profile /dev/null/below", "Cannot write to the profile");

    Prefs::Values values;
    // Holds the folder while the game starts, so it must live until the run below is over.
    const SaveFolder firstCopy(folder / "taken", values);
    ExpectOneLine(unseen + " --profile " + folder / "taken", "Another copy");
}

// Without a terminal the system's window says why the game cannot start, and a stop while it asks is a failure like
// its OK, not a death by the signal.
TEST_F(ProgramsTest, AStopWhileTheSystemsWindowAsksEndsTheGameAsAFailure) {
    if (std::system("command -v Xvfb >/dev/null") != 0) GTEST_SKIP() << "it needs Xvfb";
    Prefs::Values values;
    const SaveFolder firstCopy(folder / "taken", values);
    // The line on standard error comes just before the window.
    const std::string script = fmt::format(
        R"(cd {0}
        Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>display 2>/dev/null & screen=$!
        until [ -s display ]; do sleep 0.1; done
        DISPLAY=:$(cat display) ALSOFT_DRIVERS=null {1} --profile {0}/taken >out 2>err & game=$!
        until grep -q "Another copy" err; do sleep 0.1; done
        sleep 1
        kill -TERM $game
        wait $game
        echo $? >status
        kill $screen)",
        folder.Path(), fs::absolute("bin/lantern-kitchen").string());
    // The script changes folder first, hence the absolute path of the program. Xvfb picks a free
    // display and writes its number to the file the first loop waits for. The second loop waits
    // for the complaint, and the extra second gives the window time to open before the signal.
    std::ofstream(folder / "script") << script;
    // Neither loop has a limit of its own, so timeout ends a script whose awaited line never
    // comes.
    ASSERT_EQ(std::system(fmt::format("timeout 120 bash {}/script", folder.Path()).c_str()), 0);
    // A shell reports a death by SIGTERM as 128 + 15 = 143, so a 1 shows that the game ended by
    // itself.
    EXPECT_EQ(Read("status"), "1\n");
}

TEST_F(ProgramsTest, AMissingOrDamagedPackageIsOneLineAndAFailure) {
    // The program is copied so that the package it looks for is the scratch one, which can be
    // missing or spoilt without touching the real one.
    const std::string game = folder / "bin/lantern-kitchen";
    fs::create_directory(folder / "bin");
    fs::copy("bin/lantern-kitchen", game);
    ExpectOneLine(game, "package is missing");

    fs::copy("package", folder / "package", fs::copy_options::recursive);
    for (const std::string file :
         {"Config/GuestConfigByte.bytes", "AssetBundle/lanternkitchen/home", "checksums.txt"}) {
        const std::string path = folder / ("package/" + file);
        // A plain fstream opens without truncating. In a file of 1000 bytes this overwrites bytes
        // 997 to 999, so the size stays the same and only the content differs.
        std::fstream(path).seekp(static_cast<std::streamoff>(fs::file_size(path)) - 3) << "???";
        ExpectOneLine(game, "package is damaged");
        // The same file is now absent instead of altered, and the complaint must name its path.
        fs::remove(path);
        ExpectOneLine(game, "package is damaged: " + path);
        // Put back intact, so that the next file is the only thing wrong with the package.
        fs::copy("package/" + file, path);
    }
}

TEST_F(ProgramsTest, ABadPlaytestCommandAnswersAnErrorDoesNothingAndTheToolGoesOn) {
    const std::vector<std::string> bad{"dance",
                                       "",
                                       "step",
                                       "step -1",
                                       "step nan",
                                       "step 1 x",
                                       "tap 1",
                                       "tap 10 20 30",
                                       "up now",
                                       "key q",
                                       "focus on off",
                                       "objects all",
                                       "set key {",

                                       "level 1 2",
                                       "bot cat 1",
                                       "bot good 1 2",
                                       "quit later",
                                       "shot /dev/null/x.png"};
    const std::string spaced = folder / "a shot.png";
    // The bad commands are followed by two good ones: a tap far outside the screen, and a picture
    // whose name contains a space. No quit is sent, so the tool must end with 0 when its input
    // does.
    const Outcome outcome =
        Run("bin/playtest --size 90x200", Strings::Join(bad, "\n") + "\ntap 1e30 -1e30\nshot " + spaced + "\n");
    EXPECT_EQ(outcome.exitCode, 0);
    // One answer for each command. An ASSERT, because the loop below indexes the answers by
    // command.
    ASSERT_EQ(outcome.answers.size(), bad.size() + 2);
    // Each took no step, and so did not start the game.
    for (size_t i = 0; i < bad.size(); ++i)
        EXPECT_THAT(outcome.answers[i], AllOf(HasSubstr(R"("ok":false,"error")"), HasSubstr(R"("time":0.0)")))
            << bad[i];
    EXPECT_THAT(outcome.answers.back(), AllOf(HasSubstr(R"("ok":true)"), HasSubstr(R"("faults":0)")));
    EXPECT_TRUE(fs::exists(spaced));
}

TEST_F(ProgramsTest, TheSameSeedAndCommandsGiveTheSamePictures) {
    // Plays one whole session with the seed and returns a hash of each picture. Both sessions use
    // the same file names, so the hashes are taken before the next one overwrites the pictures.
    const auto play = [&](int seed) {
        std::string commands;
        const std::vector<std::string> stretches{"step 0.5", "bot good 60", "bot good 300", "bot monkey 30",
                                                 "bot monkey 90"};
        // A picture after each stretch, named after its command, shows in which stretch two
        // sessions part.
        for (const std::string& stretch : stretches)
            commands += fmt::format("{}\nshot {}.png\n", stretch, folder / stretch);
        EXPECT_EQ(Run(fmt::format("bin/playtest --size 180x400 --seed {}", seed), commands).exitCode, 0);
        std::vector<size_t> pictures;
        pictures.reserve(stretches.size());
        for (const std::string& stretch : stretches)
            pictures.push_back(std::hash<std::string>()(Read(stretch + ".png")));
        return pictures;
    };
    const std::vector<size_t> first = play(5);
    // Every picture must match.
    EXPECT_EQ(play(5), first);
    // One differing picture is enough here. Without this check, a tool that ignored its seed would
    // pass.
    EXPECT_NE(play(6), first);
}

}  // namespace
}  // namespace lk
