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

// For reports: a count of bytes in units of 2^20.
inline double Megabytes(std::int64_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

}  // namespace lk::Diagnostics
