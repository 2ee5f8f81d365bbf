#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>

namespace lk::Strings {

namespace {

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string_view WithoutSuffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix) ? text.substr(0, text.size() - suffix.size()) : text;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) joined.append(i == 0 ? "" : separator).append(pieces[i]);
    return joined;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::string Fill(std::string_view pattern, const std::vector<std::string>& values) {
    std::string filled;
    while (!pattern.empty()) {
        const size_t close = pattern.starts_with('{') ? pattern.find('}') : pattern.npos;
        const auto index = close == pattern.npos ? std::nullopt : Parse<size_t>(pattern.substr(1, close - 1));
        const bool isSlot = index && *index < values.size();
        filled += isSlot ? std::string_view(values[*index]) : pattern.substr(0, 1);
        pattern.remove_prefix(isSlot ? close + 1 : 1);
    }
    return filled;
}

}  // namespace lk::Strings
