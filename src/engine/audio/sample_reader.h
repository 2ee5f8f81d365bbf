// Where a voice gets its sound from, a piece at a time.
#pragma once

#include <cstdint>
#include <span>

namespace lk {

class SampleReader {
public:
    virtual ~SampleReader() = default;

    // 1 or 2.
    virtual int Channels() const = 0;
    virtual int Rate() const = 0;
    // Answers how many interleaved samples it wrote, which is fewer than asked for only at the end.
    virtual size_t Read(std::span<std::int16_t> samples) = 0;
    virtual void Rewind() = 0;
};

}  // namespace lk
