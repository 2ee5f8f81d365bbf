// One run of the baker. The whole package is made in memory, step by step; then it is checked, and only the files that
// changed are written. Slow work goes through Cached, so a run with little to do takes little time.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace lk::bake {

// Bytes by path.
using Files = std::map<std::string, std::string>;

class Bake {
public:
    Bake(std::string contentFolder, std::string cacheFolder);

    const std::string& ContentFolder() const { return mContentFolder; }

    // Hands out, in order, the sources with that ending which no earlier step took. Paths start at the content folder.
    std::vector<std::string> Take(std::string_view suffix);
    // All sources, taken or not.
    const std::vector<std::string>& Sources() const { return mSources; }
    std::string Read(const std::string& source) const;

    // All that has been baked so far.
    Files files;
    // Adds a file; two whose paths differ only in case are a mistake.
    void Emit(const std::string& path, std::string bytes);

    // In canvas units, by resource key.
    std::map<std::string, Vec2> spriteSizes;

    // `where` is a source, with ":line" if that is known.
    void Complain(const std::string& where, const std::string& what);
    // Turns what `work` throws into a complaint.
    void Try(const std::string& where, const std::function<void()>& work);
    const std::vector<std::string>& Complaints() const { return mComplaints; }

    // What `make` answers, kept on disk under the hash of `inputs`, which must determine it.
    std::string Cached(std::string_view inputs, const std::function<std::string()>& make) const;

private:
    std::string mContentFolder, mCacheFolder;
    std::vector<std::string> mSources, mUntaken, mComplaints;
    std::map<std::string, std::string> mSpellings;
    std::mutex mMutex;
};

// Thrown where the line of a mistake is known.
struct Mistake : std::runtime_error {
    Mistake(std::string where, const std::string& what) : std::runtime_error(what), where(std::move(where)) {}
    std::string where;
};

std::string ReadFile(const std::string& path);
// By way of a temporary file, so that nobody ever reads half of it.
void WriteFile(const std::string& path, std::string_view bytes);
// Calls `work` with each index below `count`, on all processors.
void InParallel(size_t count, const std::function<void(size_t)>& work);

// The steps, in the order in which they run.
void BakePictures(Bake& bake);
void BakeFonts(Bake& bake);
void BakeBlueprints(Bake& bake);
void BakeRestaurant(Bake& bake);
void BakeDataAssets(Bake& bake);
void BakeTables(Bake& bake);
void CopyPlainFiles(Bake& bake);
void CheckPackage(Bake& bake);

}  // namespace lk::bake
