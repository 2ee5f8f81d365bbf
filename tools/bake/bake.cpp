/*
 * Holds the state that the baking steps share, and the file and thread helpers that they use. A
 * step takes its sources by their ending, reads them, and leaves its results in `files` and its
 * mistakes in the complaints, both added under one mutex so that parallel work can report. Slow
 * results are kept on disk between runs.
 */
#include "bake/bake.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/strings.h"

namespace lk::bake {

namespace fs = std::filesystem;

Bake::Bake(std::string contentFolder, std::string cacheFolder)
    : mContentFolder(std::move(contentFolder)), mCacheFolder(std::move(cacheFolder)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mContentFolder)) {
        if (entry.is_regular_file()) mSources.push_back(entry.path().lexically_relative(mContentFolder));
    }
    // A directory is listed in no fixed order; sorting gives the steps the same order at each run.
    std::ranges::sort(mSources);
    mUntaken = mSources;
}

std::vector<std::string> Bake::Take(std::string_view suffix) {
    std::vector<std::string> taken;
    // A source goes to the first step that asks, so a step for ".yaml" would have to come after
    // one for ".blueprint.yaml".
    std::erase_if(mUntaken, [&](const std::string& source) {
        if (source.ends_with(suffix)) taken.push_back(source);
        return source.ends_with(suffix);
    });
    return taken;
}

std::string Bake::Read(const std::string& source) const { return ReadFile(mContentFolder + "/" + source); }

void Bake::Emit(const std::string& path, std::string bytes) {
    std::unique_lock lock(mMutex);
    const auto [spelling, isNew] = mSpellings.emplace(Strings::ToLower(path), path);
    if (isNew) files[path] = std::move(bytes);
    // Complain locks the same mutex, which is not recursive. The iterator stays good without the
    // lock, since no entry is ever erased.
    lock.unlock();
    if (!isNew) Complain(path, "baked twice, also as " + spelling->second);
}

void Bake::Complain(const std::string& where, const std::string& what) {
    const std::scoped_lock lock(mMutex);
    const std::string line = fmt::format("content/{}: {}", where, what);
    if (std::ranges::find(mComplaints, line) == mComplaints.end()) mComplaints.push_back(line);
}

void Bake::Try(const std::string& where, const std::function<void()>& work) {
    try {
        work();
    } catch (const Mistake& mistake) {
        Complain(mistake.where, mistake.what());
    } catch (const std::exception& error) {
        Complain(where, error.what());
    }
}

std::string Bake::Cached(std::string_view inputs, const std::function<std::string()>& make) const {
    const std::string file =
        fmt::format("{}/{:016x}-{:x}", mCacheFolder, std::hash<std::string_view>{}(inputs), inputs.size());
    if (fs::exists(file)) return ReadFile(file);
    std::string made = make();
    // If `make` throws, nothing is kept and the next run tries again.
    WriteFile(file, made);
    return made;
}

std::string ReadFile(const std::string& path) {
    std::string bytes(fs::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    fs::create_directories(fs::path(path).parent_path());
    // The thread's id keeps two threads that write the same path from sharing a temporary file.
    const std::string temporary = fmt::format("{}.{}.part", path, gettid());
    if (!std::ofstream(temporary, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("cannot write " + path);
    fs::rename(temporary, path);
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    // Each index is handed out once. The workers are joined when the vector goes, which is before
    // `next` does. An exception that left `work` would end the program, so `work` must catch its
    // own, for instance with Try.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::max(std::thread::hardware_concurrency(), 1u)) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < count; i = next++) work(i);
        });
    }
}

}  // namespace lk::bake
