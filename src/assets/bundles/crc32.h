// A CRC-32 that is fed piece by piece.
#pragma once

#include <cstdint>
#include <istream>
#include <string_view>

#include "foundation/files/crypt_utils.h"

namespace lk::QVLibraryVessaAssetBundle {

class CRC32 {
public:
    std::uint32_t crc() const { return mCrc; }
    void ClearCrc() { mCrc = 0; }
    void Accumulate(std::string_view bytes) { mCrc = CryptUtils::CRC32(bytes, mCrc); }

    static bool GetBit(int bitOrdinal, std::uint32_t data) { return (data >> bitOrdinal & 1u) != 0; }
    static void SetBit(int bitOrdinal, std::uint32_t& data, bool value) {
        data = value ? data | 1u << bitOrdinal : data & ~(1u << bitOrdinal);
    }

    // Feeds the rest of the stream, after whatever came before.
    std::uint32_t Compute(std::istream& stream) {
        char block[4096];
        while (stream.read(block, sizeof block).gcount() > 0) Accumulate({block, static_cast<size_t>(stream.gcount())});
        return mCrc;
    }

private:
    std::uint32_t mCrc = 0;
};

}  // namespace lk::QVLibraryVessaAssetBundle
