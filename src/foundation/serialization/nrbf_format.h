// The codes of the MS-NRBF format that its reader and writer share.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace lk::Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

enum class ArrayShape : std::uint8_t { Single, Jagged };

inline constexpr std::int32_t kMajorVersion = 1;

// In bytes, by primitive code; 0 for the codes that have no fixed size.
constexpr size_t PrimitiveSize(std::uint8_t code) {
    constexpr size_t kSizes[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8};
    return code < sizeof kSizes / sizeof *kSizes ? kSizes[code] : 0;
}

}  // namespace lk::Nrbf
