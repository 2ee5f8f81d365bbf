/*
 * Compares numbers, resolves backslash escapes and writes log lines. DealString walks its text
 * once and hands what follows a backslash to TakeEscape, which shortens the same view.
 */
#include "game/frame/util/values.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace lk::GameUtil {

namespace {

// Takes one to three bytes, by the size of the code: 0xe9 gives 0xc3 0xa9.
std::string Utf8(std::uint16_t code) {
    const auto tail = [](int bits) { return static_cast<char>(0x80 | (bits & 0x3f)); };
    if (code < 0x80) return {static_cast<char>(code)};
    if (code < 0x800) return {static_cast<char>(0xc0 | code >> 6), tail(code)};
    return {static_cast<char>(0xe0 | code >> 12), tail(code >> 6), tail(code)};
}

// Takes what follows a backslash off the front of `rest`. An unknown escape stands for its own character.
std::string TakeEscape(std::string_view& rest) {
    constexpr std::string_view kLetters = "abefnrtv", kControls = "\a\b\x1b\f\n\r\t\v";
    const char letter = rest.front();
    rest.remove_prefix(1);
    // The two strings run in parallel: 'n' is at 4 in both.
    if (const size_t at = kLetters.find(letter); at != kLetters.npos) return {kControls[at]};

    const std::string_view digits = rest.substr(0, letter == 'u' ? 4 : letter == 'x' ? 2 : 0);
    std::uint16_t code = 0;
    // All the digits taken must be hexadecimal. For "x4g" this answers "x" and leaves "4g" to be
    // read as plain text.
    if (digits.empty() || std::from_chars(digits.begin(), digits.end(), code, 16).ptr != digits.end()) return {letter};
    rest.remove_prefix(digits.size());
    return Utf8(code);
}

}  // namespace

bool FloatEquals(float a, float b) { return std::abs(a - b) <= std::numeric_limits<float>::denorm_min(); }

bool CompareAbs(float num, float reference) {
    // 5 lies beyond 3 and -5 beyond -3, but -5 does not lie beyond 3.
    return FloatEquals(reference, 0) || (reference > 0 ? num > reference : num < reference);
}

std::string DealString(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const char next = text.front();
        text.remove_prefix(1);
        // A lone backslash at the very end is kept.
        result += next == '\\' && !text.empty() ? TakeEscape(text) : std::string{next};
    }
    return result;
}

void print(std::string_view msg) {
    if (logEnable) Log::Info("{}", msg);
}

}  // namespace lk::GameUtil
