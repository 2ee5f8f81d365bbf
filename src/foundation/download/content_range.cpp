/*
 * Reads a Content-Range header strictly and checks a partial answer against the place where a
 * download has to go on. Parse takes the text apart at its dash and slash, and IsPartFrom compares
 * the result with the offset and the body's length.
 */
#include "foundation/download/content_range.h"

#include <charconv>

namespace lk {

namespace {

// Digits alone: no sign, no blanks.
std::optional<std::int64_t> Number(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes a minus sign and stops quietly at the first character that is no digit, so
    // both are checked: "-9" and "12x" give none, as does a number beyond 64 bits.
    if (text.empty() || text.front() == '-' || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<ContentRange> ContentRange::Parse(std::string_view text) {
    constexpr std::string_view kUnit = "bytes ";
    if (!text.starts_with(kUnit)) return std::nullopt;
    text.remove_prefix(kUnit.size());
    const size_t dash = text.find('-'), slash = text.find('/');
    if (dash == text.npos || slash == text.npos || dash > slash) return std::nullopt;

    const auto first = Number(text.substr(0, dash)), last = Number(text.substr(dash + 1, slash - dash - 1));
    const std::string_view totalText = text.substr(slash + 1);
    const auto total = totalText == "*" ? std::nullopt : Number(totalText);
    if (!first || !last || *first > *last || (totalText != "*" && (!total || *last >= *total))) return std::nullopt;
    return ContentRange{*first, *last, total};
}

bool IsPartFrom(const HttpHead& head, std::int64_t offset) {
    const auto range = ContentRange::Parse(head.headers.ValueOr("content-range"));
    // For "bytes 5000-19999/20000" the offset must be 5000 and the body's length, if given, 15000.
    return range && range->first == offset && (!head.contentLength || *head.contentLength == range->Length());
}

}  // namespace lk
