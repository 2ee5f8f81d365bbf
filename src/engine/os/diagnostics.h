// What the process can tell a developer about itself.
#pragma once

#include <cstdint>
#include <string>

namespace lk::Diagnostics {

// The innermost calls of the program's own code on one line: "at" and offsets, which addr2line turns into names.
// Empty when the system does not tell.
std::string StackTrace();

// What is in use on the heap.
std::int64_t AllocatedBytes();

}  // namespace lk::Diagnostics
