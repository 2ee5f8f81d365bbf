// The save in a profile folder: held against other copies of the game, mended if need be, and written on a worker.
//
//     save.db             the save
//     save.good.db        its last good copy, renewed after a launch's first write, at the end and about once a
//                         minute in between
//     save.damaged-N.db   saves that failed their check, kept as they were found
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
    SaveFolder(const std::string& folder, Prefs::Values& values);
    // Waits for what has been submitted.
    ~SaveFolder();

    // For the test that must know each state in which a kill may leave the save.
    static inline Event<> OnSubmit;

    void Submit(SaveDatabase::Changes changes);
    // False when something that was submitted could not be written.
    bool Wait();
    // Since the last write that the disk refused, and until one succeeds. Any thread.
    bool IsFailing() const { return mFailing; }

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
    void SetDamagedAside();
    void Work();
    bool TryWrite(const SaveDatabase::Changes& changes);
    void RenewGoodCopy();

    const std::string mFolder, mFile, mGoodCopy;
    Lock mLock;

    // The worker's, once it runs.
    std::optional<SaveDatabase> mDatabase;
    std::chrono::steady_clock::time_point mCopiedAt;
    bool mIsCopyDue = true;
    std::atomic<bool> mFailing = false;

    std::mutex mMutex;
    std::condition_variable mChanged;
    SaveDatabase::Changes mUnwritten;
    bool mWanted = false, mWriting = false, mClosing = false;

    std::thread mWorker;
};

}  // namespace lk
