// The save in a profile folder: held against other copies of the game, mended if need be, and written on a worker.
//
//     save.db             the save
//     save.good.db        its last good copy, renewed after a launch's first write, at the end and about once a
//                         minute in between
//     save.damaged-N.db   saves that failed their check, kept as they were found; a save that was missing leaves
//                         only its write-ahead log here, if it had one
//
// and in a spare folder, on another disk, unsaved-H.db: the whole save of the profile whose path hashes to H, when
// its own disk refused the last save. The next launch takes it back and removes it once the profile holds it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/event.h"
#include "engine/storage/save_database.h"

namespace lk {

class SaveFolder {
public:
    // Throws std::runtime_error. `values` receives what is saved.
    SaveFolder(const std::string& folder, Prefs::Values& values, Prefs::OpenOptions options = {});
    // Waits for what has been submitted.
    ~SaveFolder();

    // For the test that must know each state in which a kill may leave the save.
    static inline Event<> OnSubmit;

    void Submit(SaveDatabase::Changes changes);
    // False when something that was submitted could not be written.
    bool Wait();
    // Since the last write that the disk refused, and until one succeeds. Any thread.
    bool IsFailing() const { return mFailing; }
    // Main thread. Answers the file that took them.
    std::optional<std::string> KeepInSpare(const Prefs::Values& values);

private:
    // The system lets go of it when the process dies, so a crash leaves nothing to clean up.
    class Lock {
    public:
        explicit Lock(const std::string& folder);
        ~Lock();
        Lock(const Lock&) = delete;

    private:
        int mDescriptor;
    };

    void OpenOrRestore();
    bool GoodCopyReads() const;
    void SetDamagedAside();
    void Restore();
    std::string SpareIn(const std::string& folder) const;
    void TakeBackSpare(Prefs::Values& values);
    void MendFromGoodCopy(Prefs::Values& values);
    void RemoveSpares();
    void Work();
    bool TryWrite(const SaveDatabase::Changes& changes);
    void RenewGoodCopy();

    const std::string mFolder, mFile, mGoodCopy;
    const Prefs::OpenOptions mOptions;
    Lock mLock;
    bool mIsRestored = false;

    // The worker's, once it runs.
    std::optional<SaveDatabase> mDatabase;
    std::chrono::steady_clock::time_point mCopiedAt;
    bool mIsCopyDue = true;
    std::atomic<bool> mFailing = false;

    std::mutex mMutex;
    std::condition_variable mChanged;
    SaveDatabase::Changes mUnwritten;
    bool mWanted = false, mWriting = false, mClosing = false;
    // Spare saves that go once the profile holds what they hold.
    std::vector<std::string> mSpares;

    std::thread mWorker;
};

}  // namespace lk
