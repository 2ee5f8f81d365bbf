/*
 * Plays the real game through a Driver, or launches it in a Window, and returns named figures
 * about time, memory, drawing and growth. The frame measurements hook the driver's aroundTick, so
 * that ordinary play by the bot is timed from outside. Those without a window leave drawing out,
 * while WindowedGame adds a window and speakers. Install makes the profile that the others start
 * from, so it has to run first.
 */
#include "bench/measurements.h"

#include <chrono>
#include <fstream>

#include "engine/audio/audio_device.h"
#include "engine/os/diagnostics.h"
#include "engine/os/system_clock.h"
#include "engine/os/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/frame/page/loading_scene.h"
#include "game/progression/main_data.h"
#include "playtest/chef_bot.h"
#include "playtest/scenarios.h"

namespace lk::bench {

namespace {

using namespace playtest;

constexpr int kWidth = 540, kHeight = 1200;
// In the game's seconds, as PlayLevel counts them, not in real ones.
constexpr float kLongestLevel = 900;
// Drawing after every tick would take a quarter of an hour, and show nothing more.
constexpr int kTicksAFrame = 15;

Options OptionsFor(const std::string& profile) { return {.profile = profile, .width = kWidth, .height = kHeight}; }

// Takes the value at the rank rounded down, without interpolating: for 10 values and a share of
// 0.95, 0.95 * 9 = 8.55 picks index 8. With no values, size() - 1 wraps round to a huge index and
// at() throws.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<size_t>(share * static_cast<double>(values.size() - 1)));
}

double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // The kernel's high-water mark of resident memory, in kibibytes. It covers the process
        // since its start, so nothing has to be sampled on the way.
        if (word == "VmHWM:") status >> kibibytes;
    }
    return kibibytes / 1024;
}

// What the process has handed to the kernel to write so far, to disk or not.
double WrittenMiB() {
    std::ifstream io("/proc/self/io");
    double bytes = 0;
    for (std::string word; io >> word;) {
        if (word == "wchar:") io >> bytes;
    }
    return bytes / (1024 * 1024);
}

void PlayLastLevelAs(Driver& driver, Chef chef) {
    OpenLevel(driver, MainData::kLastLevel);
    if (!PlayLevel(driver, chef, kLongestLevel)) throw std::runtime_error("the level did not end");
}

bool IsInRestaurant(const Driver& driver) {
    return driver.Page() == GameUtil::GetPageName(PageNumber::P001) && !LoadingScene::IsLoading;
}

// The milliseconds of one tick and one `draw`, taken every so many ticks. The level is played twice: with the guests
// left waiting, which fills the room, and then with all of them served.
std::vector<double> TimeLastLevel(Driver& driver, int ticksAFrame, const std::function<void()>& draw) {
    std::vector<double> times;
    driver.aroundTick = [&, ticks = 0](const std::function<void()>& tick) mutable {
        // Asked before the tick, so that a tick which begins on another page or while loading is
        // left out, even if it ends in the restaurant.
        const bool counts = IsInRestaurant(driver);
        const double start = Milliseconds();
        tick();
        // With 15 ticks a frame, ticks 0, 15 and 30 are drawn and timed, and the others only run.
        // With 1, every tick is.
        if (ticks++ % ticksAFrame != 0) return;
        draw();
        if (counts) times.push_back(Milliseconds() - start);
    };
    PlayLastLevelAs(driver, Chef::Idle);
    // OpenLevel starts from the home page, so the second round has to go back there first.
    VisitPages(driver, std::array{PageNumber::P000});
    PlayLastLevelAs(driver, Chef::Good);
    return times;
}

// The stepped game in a window, with sound.
struct WindowedGame {
    explicit WindowedGame(const std::string& profile) : driver({.game = OptionsFor(profile)}) {
        AudioDevice::OpenSpeakers();
    }

    void DrawAndWait() {
        window.Draw();
        Renderer::Finish();
    }

    // Members are built in this order and destroyed in reverse, so the window is there before the
    // driver's game starts and until it has gone.
    Window window{{.width = kWidth, .height = kHeight}};
    Driver driver;
};

}  // namespace

double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Figures Install(const std::string& profile) {
    Driver driver({.game = OptionsFor(profile)});
    SaveAsVeteran();
    AwaitPage(driver, PageNumber::P000);
    driver.Quit();
    // Nothing is measured here. Measure then prints no lines, and the parent reads an empty map.
    return {};
}

Figures Launch(const std::string& profile) {
    SystemClock clock;
    Window window({"", kWidth, kHeight, false, "UI/Window/icon"});
    Game game(OptionsFor(profile), window.Shape(), clock, 1);
    game.Launch();

    Figures figures;
    const auto stopAtHome = [&] {
        // This runs between all frames. Once the figures are filled it does nothing more, so
        // "shown_at" stays the moment of the first home frame.
        if (Scenes::ActiveName() != GameUtil::GetPageName(PageNumber::P000) || !figures.empty()) return;
        window.Draw();
        Renderer::Finish();
        figures["shown_at"] = Milliseconds();
        figures["written_MiB"] = WrittenMiB();
        game.GetEngine().RequestQuit();
    };
    game.GetEngine().OnBetweenFrames.Add(&game.GetHost(), stopAtHome);
    RunInWindow(game.GetEngine(), window);
    return figures;
}

Figures FramesWithoutDriver(const std::string& profile) {
    Driver driver({.game = OptionsFor(profile)});
    // The lists are thrown away; only the time to work them out for every camera matters.
    const std::vector<double> times = TimeLastLevel(driver, 1, [] {
        for (const Ref<Camera> camera : Camera::All()) ListWhatIsSeen(*camera, kHeight);
    });
    return {{"frames", times.size()}, {"median_ms", Percentile(times, 0.5)}, {"p99_ms", Percentile(times, 0.99)}};
}

Figures WholeFrames(const std::string& profile) {
    WindowedGame game(profile);
    Renderer::Stats most;
    const std::vector<double> times = TimeLastLevel(game.driver, kTicksAFrame, [&] {
        // Draws first, as LastStats tells of the frame just drawn. Frames outside the restaurant
        // are drawn too, but do not count towards the maxima.
        game.DrawAndWait();
        if (!IsInRestaurant(game.driver)) return;
        most.drawCalls = std::max(most.drawCalls, Renderer::LastStats().drawCalls);
        most.triangles = std::max(most.triangles, Renderer::LastStats().triangles);
    });
    return {
        {"frames", times.size()},       {"median_ms", Percentile(times, 0.5)}, {"p95_ms", Percentile(times, 0.95)},
        {"draw_calls", most.drawCalls}, {"triangles", most.triangles},
    };
}

Figures Tour(const std::string& profile) {
    WindowedGame game(profile);
    int ticks = 0;
    std::int64_t textureBytes = 0;
    game.driver.aroundTick = [&](const std::function<void()>& tick) {
        tick();
        if (ticks++ % kTicksAFrame == 0) game.DrawAndWait();
        // Looked at after every tick, not only the drawn ones, since textures may come and go
        // between two pictures.
        textureBytes = std::max(textureBytes, Texture::DeviceBytes());
    };
    PlayLastLevelAs(game.driver, Chef::Good);
    using enum PageNumber;
    VisitPages(game.driver, std::array{P000, P002, P000, P001, P000});
    return {{"peak_MiB", PeakResidentMiB()}, {"texture_MiB", Diagnostics::Megabytes(textureBytes)}};
}

Figures Playtest(const std::string& profile) {
    const double start = Milliseconds();
    Driver driver({.game = OptionsFor(profile)});
    PlayLastLevelAs(driver, Chef::Good);
    // Elapsed is in game seconds and the clock in milliseconds: 300 game seconds played in 1500 ms
    // give 300 * 1000 / 1500 = 200.
    return {{"times_real_time", driver.Elapsed() * 1000 / (Milliseconds() - start)}};
}

Figures PageSwitches(const std::string& profile) {
    Driver driver({.game = OptionsFor(profile)});
    const auto [early, late] = FootprintsOfPageSwitches(driver);
    // Differences between a late and an early footprint, so 0 means that switching pages left
    // nothing more behind, and a negative figure that there was less.
    return {
        {"more_objects", late.objects - early.objects},
        {"more_tweens", late.tweens - early.tweens},
        {"more_texture_bytes", late.textureBytes - early.textureBytes},
    };
}

}  // namespace lk::bench
