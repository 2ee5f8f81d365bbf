// The benchmarks of docs/performance.md. Takes Google Benchmark's options.
#include <filesystem>
#include <functional>
#include <iostream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include "bench/measurements.h"
#include "engine/core/faults.h"

namespace lk::bench {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMeasureOption = "--measure";
const std::map<std::string, Figures (*)(const std::string&)> kMeasurements{
    {"install", Install}, {"launch", Launch},     {"logic", FramesWithoutDriver}, {"frames", WholeFrames},
    {"tour", Tour},       {"playtest", Playtest}, {"switches", PageSwitches},
};

// No display, no speakers, and Mesa's software renderer even where there is a graphics card.
constexpr std::string_view kEnvironment = "SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1";

// The other side of MeasureApart.
int Measure(const std::string& name, const std::string& profile) {
    // These "figure value" lines are what MeasureApart scans, so a figure's name may hold no
    // spaces. Faults go to stderr to stay out of them. An unknown name makes at() throw, and main
    // returns 1.
    for (const auto& [figure, value] : kMeasurements.at(name)(profile)) fmt::print("{} {}\n", figure, value);
    for (const std::string& fault : Faults::First()) fmt::print(stderr, "fault: {}\n", fault);
    // A fault makes the exit status non-zero, on which MeasureApart throws instead of returning
    // its figures.
    return Faults::Count() == 0 ? 0 : 1;
}

// The process id keeps parallel runs apart. Only the parent may call this: a child has another id,
// so it is handed the path.
fs::path Profile() { return fs::temp_directory_path() / fmt::format("lantern-bench-{}", getpid()); }

// The game's state is process-wide, so this program starts itself again for each measurement.
Figures MeasureApart(std::string_view name) {
    // The shell expands the variable inside double quotes, so spaces or quotes in the temporary
    // path cannot break the command.
    setenv("LK_BENCH_PROFILE", Profile().c_str(), 1);
    // The parent's own id is written into the path, because /proc/self/exe would mean the shell
    // that runs the command.
    const std::string command =
        fmt::format(R"({} /proc/{}/exe {} {} "$LK_BENCH_PROFILE")", kEnvironment, getpid(), kMeasureOption, name);
    FILE* output = popen(command.c_str(), "r");
    Figures figures;
    char figure[64];
    // 63 characters and the terminator fill the buffer. Reading ends at the first line that is not
    // a name and a number, or at the end of the output.
    for (double value; output && fscanf(output, "%63s %lf", figure, &value) == 2;) figures[figure] = value;
    if (!output || pclose(output) != 0) throw std::runtime_error(fmt::format("measuring {} failed", name));
    return figures;
}

benchmark::internal::Benchmark* Add(const char* name, const char* target, std::function<Figures()> measure) {
    const auto run = [=](benchmark::State& state) {
        // Runs outside the timed loop and again for each repetition, so every one starts from a
        // newly installed profile and the time of installing is not counted.
        MeasureApart("install");
        for (auto _ : state) {
            for (const auto& [figure, value] : measure()) state.counters[figure] = value;
        }
        state.SetLabel(fmt::format("(target: {})", target));
        fs::remove_all(Profile());
    };
    return benchmark::RegisterBenchmark(name, run)->Iterations(1)->Unit(benchmark::kSecond);
}

void AddAll() {
    constexpr int kLaunches = 9;
    const auto launch = [] {
        // Taken before the child starts, so the start of the process counts too: 5000 here and a
        // "shown_at" of 5820 give 820 ms.
        const double start = Milliseconds();
        const Figures figures = MeasureApart("launch");
        return Figures{{"to_home_ms", figures.at("shown_at") - start}, {"written_MiB", figures.at("written_MiB")}};
    };
    Add("SecondLaunch", "900 ms", launch)->Repetitions(kLaunches)->DisplayAggregatesOnly();
    Add("Memory", "peak 200 MiB", [] { return MeasureApart("tour"); });
    Add("FrameWithoutDriver", "median 1 ms, p99 3 ms", [] { return MeasureApart("logic"); });
    Add("WholeFrame", "p95 16.7 ms, 80 draw calls, 40k triangles", [] { return MeasureApart("frames"); });
    Add("Playtest", "200 times", [] { return MeasureApart("playtest"); });
    Add("PageSwitches", "no more after 100 than after 3", [] { return MeasureApart("switches"); });
}

}  // namespace

}  // namespace lk::bench

int main(int argc, char** argv) try {
    // Must come before Initialize, which would otherwise treat a child's arguments as benchmark
    // options.
    if (argc == 4 && argv[1] == lk::bench::kMeasureOption) return lk::bench::Measure(argv[2], argv[3]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    lk::bench::AddAll();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
