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

SaveFolder::SaveFolder(const std::string& folder, Prefs::Values& values)
    : mFolder(folder), mFile(folder + "/save.db"), mGoodCopy(folder + "/save.good.db"), mLock(folder) {
    const auto fail = [this](Cause cause, const char* why) {
        return Prefs::FolderError(cause, fmt::format("Cannot use the save {}: {}", mFile, why));
    };
    try {
        OpenOrRestore();
        values = mDatabase->ReadAll();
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
    if (!fs::exists(mFile)) {
        fs::remove(mFile + "-wal");
        SaveDatabase::Create(mFile);
    }
    try {
        mDatabase.emplace(mFile);
        return;
    } catch (const SaveDatabase::Damaged& damage) {
        Log::WriteAlways(LogKind::Error,
                         fmt::format("The save is damaged ({}); using its last good copy", damage.what()));
    }

    // The damaged file stays in place until its replacement is whole, so a crash in between only starts this again.
    SetDamagedAside();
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

void SaveFolder::SetDamagedAside() {
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}/save.damaged-{}.db", mFolder, number);
    }
    fs::copy_file(mFile, aside);
    if (fs::exists(mFile + "-wal")) fs::rename(mFile + "-wal", aside + "-wal");
    fs::remove(mFile + "-shm");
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
    RenewGoodCopy();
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
