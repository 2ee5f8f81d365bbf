// The two digests. Any thread may call them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lk::CryptUtils {

// 32 hexadecimal digits in upper case.
std::string Md5(std::string_view bytes);
// `before` is the checksum of the bytes that came earlier.
std::uint32_t CRC32(std::string_view bytes, std::uint32_t before = 0);

}  // namespace lk::CryptUtils
