// Work that other threads hand to the main thread, which is the one that makes the queue.
#pragma once

#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace lk {

class MainThreadQueue {
public:
    using Work = std::function<void()>;

    // On the main thread both run the work at once. Invoke waits for it, and throws what it threw, or when the queue
    // is closed first.
    void Invoke(Work action);
    void InvokeAsync(Work action);

    // The rest is for the main thread.

    void RunAll();
    void Open();
    // Drops what is queued and what comes later, which ends every wait.
    void Close();

private:
    std::future<void> Enqueue(Work action);

    const std::thread::id _mainThread = std::this_thread::get_id();
    std::mutex _lockObject;
    std::deque<std::packaged_task<void()>> _actions;
    bool mIsOpen = true;
};

}  // namespace lk
