/*
 * Computes an MD5 digest with OpenSSL and a running CRC-32 with zlib, over bytes already in
 * memory.
 */
#include "foundation/files/crypt_utils.h"

#include <stdexcept>

#include <fmt/core.h>
#include <openssl/evp.h>
#include <zlib.h>

namespace lk::CryptUtils {

std::string Md5(std::string_view bytes) {
    unsigned char digest[16];
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    std::string digits;
    for (const unsigned char byte : digest) digits += fmt::format("{:02X}", byte);
    return digits;
}

std::uint32_t CRC32(std::string_view bytes, std::uint32_t before) {
    // An empty view may hold a null pointer, for which zlib answers its start value 0 and so would
    // lose `before`.
    if (bytes.empty()) return before;
    return static_cast<std::uint32_t>(crc32_z(before, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

}  // namespace lk::CryptUtils
