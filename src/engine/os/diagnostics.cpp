/*
 * Reads the call stack and the heap's size from the C library, without keeping any state.
 */
#include "engine/os/diagnostics.h"

#include <span>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>
#include <malloc.h>

namespace lk::Diagnostics {

namespace {

constexpr int kMostFrames = 12;

const char* ModuleOf(const void* code) {
    Dl_info info{};
    return dladdr(code, &info) ? static_cast<const char*>(info.dli_fbase) : nullptr;
}

}  // namespace

std::string StackTrace() {
    void* frames[kMostFrames];
    const char* program = ModuleOf(reinterpret_cast<const void*>(&StackTrace));
    std::string offsets;
    // The limit of 12 counts library frames too, which are then left out.
    for (const void* frame : std::span(frames, backtrace(frames, kMostFrames))) {
        // A frame holds the address that follows its call.
        if (program && ModuleOf(frame) == program)
            offsets += fmt::format(" {:x}", static_cast<const char*>(frame) - program - 1);
    }
    return offsets.empty() ? "" : "at" + offsets;
}

std::int64_t AllocatedBytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that were mapped on their own are counted apart from the rest.
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

}  // namespace lk::Diagnostics
