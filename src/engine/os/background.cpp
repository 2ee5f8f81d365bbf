#include "engine/os/background.h"

#include <vector>

namespace lk::Background {

namespace {

// Destroying one waits for its thread, and lets go of what its work holds: a texture is never freed on another thread.
std::vector<std::future<void>> sRunning;

}  // namespace

void Launch(std::function<void()> work) {
    if (lockstep) return work();
    std::erase_if(sRunning,
                  [](const auto& job) { return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    sRunning.push_back(std::async(std::launch::async, std::move(work)));
}

void WaitForAll() { sRunning.clear(); }

}  // namespace lk::Background
