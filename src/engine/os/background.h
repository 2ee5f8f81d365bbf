// Work too slow for a frame, done on a thread of its own. A routine waits for it:
//
//     const auto decoding = Background::Run([bytes] { return Pixels::Decode(bytes); });
//     co_await decoding;
//     Show(decoding.Result());
#pragma once

#include <future>
#include <memory>

namespace lk::Background {

// Makes every job end before anyone sees it running, so that runs repeat.
inline bool lockstep = false;

// Dropping a job neither stops it nor waits for it.
template <class T>
class Job {
public:
    explicit Job(std::shared_future<T> result) : mResult(std::move(result)) {}

    bool IsDone() const { return mResult.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Throws what the work threw.
    const T& Result() const { return mResult.get(); }

private:
    std::shared_future<T> mResult;
};

void Launch(std::function<void()> work);

// `work` must own everything that it touches. Main thread only.
template <class Work>
auto Run(Work work) {
    using T = std::invoke_result_t<Work>;
    const auto task = std::make_shared<std::packaged_task<T()>>(std::move(work));
    Job<T> job(task->get_future().share());
    Launch([task] { (*task)(); });
    return job;
}

// For the engine's end.
void WaitForAll();

}  // namespace lk::Background
