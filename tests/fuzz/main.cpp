// fuzz TARGET [libFuzzer's options], from the build folder. The corpus grows in fuzz_corpus/TARGET from run to run.
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "engine/core/faults.h"
#include "engine/engine.h"
#include "fuzz/targets.h"

namespace {

const lk::fuzz::Target* sTarget = nullptr;

// Prints the targets' names and ends the program when `name` matches none of them, with exit code
// 0 for --list and 2 for anything else, a missing name included.
const lk::fuzz::Target& TargetOrExit(std::string_view name) {
    for (const lk::fuzz::Target& target : lk::fuzz::Targets()) {
        if (target.name == name) return target;
    }
    for (const lk::fuzz::Target& target : lk::fuzz::Targets()) fmt::print("{}\n", target.name);
    std::exit(name == "--list" ? 0 : 2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    sTarget = &TargetOrExit(*argc > 1 ? (*argv)[1] : "");
    static lk::SteppedClock clock;
    static const lk::Engine engine({.packageFolder = "baked"}, clock);

    // Static, since argv goes on pointing into this string after the return. libFuzzer then finds
    // the corpus folder where the target's name stood.
    static std::string corpus = "fuzz_corpus/" + sTarget->name;
    std::filesystem::create_directories(corpus);
    for (int number = 0; const std::string& sample : sTarget->samples())
        std::ofstream(fmt::format("{}/sample-{}", corpus, ++number), std::ios::binary) << sample;
    (*argv)[1] = corpus.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    sTarget->read({bytes, size});
    // A fault that the reader only recorded becomes an exception that escapes, which libFuzzer
    // reports as a crash.
    if (lk::Faults::Count() > 0) throw std::logic_error(lk::Faults::First().front());
    return 0;
}
