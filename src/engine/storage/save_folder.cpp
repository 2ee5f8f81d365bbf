#include "engine/storage/save_folder.h"

#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace lk {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::minutes kCopyInterval{1};
// How often changes that the disk refused are tried again, when nothing new asks for a save meanwhile.
constexpr std::chrono::seconds kRetryInterval{3};

using Cause = Prefs::FolderError::Cause;

bool IsNoRoom(int error) { return error == ENOSPC || error == EDQUOT; }

// FNV-1a: the same on every build, so that a spare save is found again by the next one.
std::uint64_t StableHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3;
    return hash;
}

void RemoveWithItsLog(const std::string& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file + suffix, ignored);
}

}  // namespace

SaveFolder::Lock::Lock(const std::string& folder) {
    std::error_code shownByOpen;
    fs::create_directories(folder, shownByOpen);
    mDescriptor = open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (mDescriptor < 0) {
        const Cause cause = IsNoRoom(errno) || IsNoRoom(shownByOpen.value()) ? Cause::NoRoom : Cause::Unusable;
        throw Prefs::FolderError(cause,
                                 fmt::format("Cannot write to the profile {}: {}", folder, std::strerror(errno)));
    }
    if (flock(mDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(mDescriptor);
        throw Prefs::FolderError(Cause::InUse, fmt::format("Another copy of the game is using the profile {}", folder));
    }
}

SaveFolder::Lock::~Lock() { close(mDescriptor); }

SaveFolder::SaveFolder(const std::string& folder, Prefs::Values& values, Prefs::OpenOptions options)
    : mFolder(folder),
      mFile(folder + "/save.db"),
      mGoodCopy(folder + "/save.good.db"),
      mOptions(std::move(options)),
      mLock(folder) {
    const auto fail = [this](Cause cause, const char* why) {
        return Prefs::FolderError(cause, fmt::format("Cannot use the save {}: {}", mFile, why));
    };
    try {
        OpenOrRestore();
        values = mDatabase->ReadAll();
        TakeBackSpare(values);
        MendFromGoodCopy(values);
    } catch (const SaveDatabase::NoRoom& error) {
        throw fail(Cause::NoRoom, error.what());
    } catch (const fs::filesystem_error& error) {
        throw fail(IsNoRoom(error.code().value()) ? Cause::NoRoom : Cause::Unusable, error.what());
    } catch (const std::exception& error) {
        throw fail(Cause::Unusable, error.what());
    }
    mWorker = std::thread(&SaveFolder::Work, this);
}

SaveFolder::~SaveFolder() {
    {
        const std::lock_guard lock(mMutex);
        mClosing = true;
    }
    mChanged.notify_all();
    mWorker.join();
}

void SaveFolder::OpenOrRestore() {
    std::string trouble = "it is missing";
    bool isDatabaseWhole = false;
    std::error_code unknown;
    const fs::file_status found = fs::status(mFile, unknown);
    if (fs::exists(found) && !fs::is_regular_file(found)) {
        // A folder cannot be opened, and a pipe would keep the reader waiting for ever.
        trouble = "it is not a file";
    } else if (fs::exists(found)) {
        try {
            mDatabase.emplace(mFile, mOptions.reads);
            return;
        } catch (const SaveDatabase::UnreadableValue& damage) {
            trouble = damage.what();
            isDatabaseWhole = true;
        } catch (const SaveDatabase::Damaged& damage) {
            trouble = damage.what();
        }
    } else if (!fs::exists(mFile + "-wal") && !fs::exists(mGoodCopy)) {
        // A new profile.
        SaveDatabase::Create(mFile);
        mDatabase.emplace(mFile);
        return;
    }

    // A whole database with one value that does not read is better than a copy that is no better.
    if (isDatabaseWhole && !GoodCopyReads()) {
        Log::WriteAlways(LogKind::Error,
                         fmt::format("The save is damaged ({}), and so is its copy; it is used as it is", trouble));
        mDatabase.emplace(mFile);
        return;
    }
    Log::WriteAlways(LogKind::Error, fmt::format("The save cannot be used ({}); using its last good copy", trouble));
    // The damaged file stays in place until its replacement is whole, so a crash in between only starts this again.
    SetDamagedAside();
    Restore();
}

bool SaveFolder::GoodCopyReads() const {
    try {
        SaveDatabase::ReadFile(mGoodCopy, mOptions.reads);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void SaveFolder::Restore() {
    mIsRestored = true;
    try {
        if (!fs::exists(mGoodCopy)) throw SaveDatabase::Damaged("there is none");
        SaveDatabase(mGoodCopy).CopyTo(mFile);
    } catch (const SaveDatabase::Damaged& damage) {
        Log::WriteAlways(LogKind::Error,
                         fmt::format("The save's copy is of no use ({}); starting afresh", damage.what()));
        SaveDatabase::Create(mFile);
    }
    mDatabase.emplace(mFile);
}

// A save that is missing may have left its write-ahead log, or a link to nothing, which the restored save replaces.
// One that is not a file, such as a folder, can be neither copied nor replaced, so it moves aside whole.
void SaveFolder::SetDamagedAside() {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside) || fs::exists(aside + "-wal"); ++number) {
        aside = fmt::format("{}/save.damaged-{}.db", mFolder, number);
    }
    if (fs::is_regular_file(mFile)) {
        fs::copy_file(mFile, aside);
    } else if (fs::exists(mFile)) {
        fs::rename(mFile, aside);
    }
    if (fs::exists(mFile + "-wal")) fs::rename(mFile + "-wal", aside + "-wal");
    fs::remove(mFile + "-shm");
}

std::string SaveFolder::SpareIn(const std::string& folder) const {
    std::error_code unknown;
    const fs::path profile = fs::weakly_canonical(fs::absolute(mFolder), unknown);
    return fmt::format("{}/unsaved-{:016x}.db", folder, StableHash(profile.string()));
}

// The newest spare holds every value, so it replaces what the profile holds, and the worker writes the difference.
void SaveFolder::TakeBackSpare(Prefs::Values& values) {
    std::optional<std::pair<fs::file_time_type, std::string>> newest;
    for (const std::string& folder : mOptions.spareFolders) {
        const std::string spare = SpareIn(folder);
        std::error_code missing;
        const auto writtenAt = fs::last_write_time(spare, missing);
        if (missing) continue;
        mSpares.push_back(spare);
        if (!newest || writtenAt > newest->first) newest.emplace(writtenAt, spare);
    }
    if (!newest) return;
    Prefs::Values spare;
    try {
        spare = SaveDatabase::ReadFile(newest->second, mOptions.reads);
    } catch (const std::exception& error) {
        Log::WriteAlways(LogKind::Error,
                         fmt::format("The save kept in {} is of no use ({})", newest->second, error.what()));
        mSpares.clear();
        return;
    }
    Log::WriteAlways(LogKind::Info, fmt::format("Taking back the save kept in {}", newest->second));
    for (const auto& [key, value] : values) {
        if (!spare.contains(key)) mUnwritten[key].reset();
    }
    for (const auto& [key, value] : spare) {
        const auto held = values.find(key);
        if (held == values.end() || held->second != value) mUnwritten[key] = value;
    }
    values = std::move(spare);
    if (mUnwritten.empty()) {
        RemoveSpares();
    } else {
        mWanted = true;
    }
}

// The mended values are the first that the worker writes, so the copy, which is renewed only after a write, never
// takes what they lacked.
void SaveFolder::MendFromGoodCopy(Prefs::Values& values) {
    // A save just made from the copy holds what the copy holds.
    if (!mOptions.mends || mIsRestored || !fs::exists(mGoodCopy)) return;
    Prefs::Values copy;
    try {
        copy = SaveDatabase::ReadFile(mGoodCopy, mOptions.reads);
    } catch (const std::exception&) {
        return;
    }
    for (auto& [key, value] : values) {
        const auto held = copy.find(key);
        if (held == copy.end()) continue;
        std::optional<Prefs::Value> mended = mOptions.mends(key, value, held->second);
        if (!mended || *mended == value) continue;
        Log::WriteAlways(
            LogKind::Error,
            fmt::format("The save's {} lacks some of its records; taking them back from its last good copy", key));
        value = *mended;
        mUnwritten[key] = std::move(*mended);
        mWanted = true;
    }
}

void SaveFolder::RemoveSpares() {
    for (const std::string& spare : std::exchange(mSpares, {})) RemoveWithItsLog(spare);
}

std::optional<std::string> SaveFolder::KeepInSpare(const Prefs::Values& values) {
    for (const std::string& folder : mOptions.spareFolders) {
        const std::string spare = SpareIn(folder);
        try {
            fs::create_directories(folder);
            SaveDatabase::Create(spare, values);
        } catch (const std::exception& error) {
            RemoveWithItsLog(spare + ".partial");
            Log::Warning("Cannot keep the save in {}: {}", folder, error.what());
            continue;
        }
        Log::WriteAlways(LogKind::Info, fmt::format("The save is kept in {} until the next launch", spare));
        const std::lock_guard lock(mMutex);
        // Should the profile take the save after all, the spare is no longer needed.
        mSpares.push_back(spare);
        return spare;
    }
    return std::nullopt;
}

void SaveFolder::Submit(SaveDatabase::Changes changes) {
    OnSubmit.Raise();
    const std::lock_guard lock(mMutex);
    for (auto& [key, value] : changes) mUnwritten.insert_or_assign(key, std::move(value));
    if (mUnwritten.empty() && !mWriting) return;
    mWanted = true;
    mChanged.notify_all();
}

bool SaveFolder::Wait() {
    std::unique_lock lock(mMutex);
    mChanged.wait(lock, [this] { return !mWanted && !mWriting; });
    return mUnwritten.empty();
}

void SaveFolder::Work() {
    std::unique_lock lock(mMutex);
    const auto isAsked = [this] { return mWanted || mClosing; };
    while (true) {
        if (!mFailing || mUnwritten.empty()) {
            mChanged.wait(lock, isAsked);
        } else if (!mChanged.wait_for(lock, kRetryInterval, isAsked)) {
            mWanted = true;
        }
        if (!std::exchange(mWanted, false)) break;
        SaveDatabase::Changes changes = std::exchange(mUnwritten, {});
        mWriting = true;

        lock.unlock();
        const bool written = changes.empty() || TryWrite(changes);
        lock.lock();

        // Merging keeps whatever was submitted meanwhile, which is newer.
        if (!written) mUnwritten.merge(changes);
        mWriting = false;
        mChanged.notify_all();
    }
    // A save that the disk refused lacks what waits in memory, which may be what it was mended with.
    if (mUnwritten.empty()) RenewGoodCopy();
}

bool SaveFolder::TryWrite(const SaveDatabase::Changes& changes) {
    try {
        mDatabase->Write(changes);
    } catch (const std::exception& error) {
        if (!mFailing.exchange(true)) {
            Log::WriteAlways(LogKind::Error, fmt::format("Cannot save ({}); the previous save is kept", error.what()));
        }
        return false;
    }
    if (mFailing.exchange(false)) Log::WriteAlways(LogKind::Info, "Saving again");
    {
        const std::lock_guard lock(mMutex);
        RemoveSpares();
    }
    // The first write of a launch goes before the copy, which would keep it waiting.
    if (std::exchange(mIsCopyDue, false) || std::chrono::steady_clock::now() - mCopiedAt > kCopyInterval) {
        RenewGoodCopy();
    }
    return true;
}

void SaveFolder::RenewGoodCopy() {
    mCopiedAt = std::chrono::steady_clock::now();
    try {
        mDatabase->CopyTo(mGoodCopy);
    } catch (const std::exception& error) {
        Log::Warning("Cannot renew the save's copy: {}", error.what());
    }
}

}  // namespace lk
