// bake CONTENT OUTPUT: checks the content and brings OUTPUT/package and OUTPUT/baked up to date. See docs/content.md.
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "bake/bake.h"
#include "bake/bundles.h"
#include "engine/resource/package_list.h"

namespace lk::bake {

namespace {

namespace fs = std::filesystem;

// Answers how many files changed.
int Write(const Files& files, const fs::path& folder) {
    int changed = 0;
    fs::create_directories(folder);
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !files.contains(entry.path().lexically_relative(folder))) stale.push_back(entry);
    }
    for (const fs::path& file : stale) changed += fs::remove(file);
    for (const auto& [path, bytes] : files) {
        if (fs::exists(folder / path) && ReadFile(folder / path) == bytes) continue;
        WriteFile(folder / path, bytes);
        ++changed;
    }
    return changed;
}

int Run(const std::string& content, const fs::path& output, const std::string& cache) {
    Bake bake(content, cache);
    const BundlePlan plan = BundlePlan::Take(bake);
    BakePictures(bake);
    BakeFonts(bake);
    BakeBlueprints(bake);
    BakeRestaurant(bake);
    BakeDataAssets(bake);
    BakeTables(bake);
    CopyPlainFiles(bake);
    CheckPackage(bake);

    // What is sound is written even so, so that one mistake does not keep the rest from being tried out.
    const int changed = Write(bake.files, output / "baked");
    Files package = MakePackage(bake.files, plan);
    package.emplace(PackageList::kFileName, PackageList::Make(package));
    Write(package, output / "package");
    for (const std::string& complaint : bake.Complaints()) fmt::print(stderr, "{}\n", complaint);
    fmt::print("Baked {} files: {} changed, {} mistakes\n", bake.files.size(), changed, bake.Complaints().size());
    return bake.Complaints().empty() ? 0 : 1;
}

}  // namespace

}  // namespace lk::bake

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: bake CONTENT OUTPUT");
    // Several build folders can share one cache.
    const char* sharedCache = std::getenv("LK_BAKE_CACHE");
    return lk::bake::Run(argv[1], argv[2], sharedCache ? sharedCache : argv[2] + std::string("/bake-cache"));
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return 1;
}
