#include "devtools/console/main_thread_queue.h"

#include <utility>

#include "engine/core/faults.h"

namespace lk {

void MainThreadQueue::Invoke(Work action) {
    try {
        Enqueue(std::move(action)).get();
    } catch (const std::future_error&) {
        throw std::runtime_error("The console server is stopping");
    }
}

void MainThreadQueue::InvokeAsync(Work action) {
    Enqueue([action = std::move(action)] { Faults::Guard(action); });
}

std::future<void> MainThreadQueue::Enqueue(Work action) {
    std::packaged_task<void()> task(std::move(action));
    std::future<void> outcome = task.get_future();
    if (std::this_thread::get_id() == _mainThread) {
        task();
    } else if (const std::lock_guard lock(_lockObject); mIsOpen) {
        _actions.push_back(std::move(task));
    }
    return outcome;
}

void MainThreadQueue::RunAll() {
    std::unique_lock lock(_lockObject);
    if (_actions.empty()) return;
    auto due = std::exchange(_actions, {});
    lock.unlock();
    for (auto& task : due) task();
}

void MainThreadQueue::Open() {
    const std::lock_guard lock(_lockObject);
    mIsOpen = true;
}

void MainThreadQueue::Close() {
    const std::lock_guard lock(_lockObject);
    mIsOpen = false;
    _actions.clear();
}

}  // namespace lk
