// Work on UTF-8 text that never depends on the locale. Letter case means ASCII's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lk::Strings {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view WithoutSuffix(std::string_view text, std::string_view suffix);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// An empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// The whole text, blanks around it aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Fills "{0}", "{1}"... of a pattern that comes from content. Anything else in braces is left as it is.
std::string Fill(std::string_view pattern, const std::vector<std::string>& values);

}  // namespace lk::Strings
