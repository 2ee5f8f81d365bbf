// A text as characters, each with the look that the tags around it give.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/text_style.h"

namespace lk {

struct TextLook {
    float size = 0;
    // The label's own when there is none.
    std::optional<Color> color;
    bool bold = false;
    bool underline = false;
    // An index into RichText::links.
    std::optional<size_t> link;
};

struct RichText {
    std::u32string characters;
    // One for each character.
    std::vector<TextLook> looks;
    std::vector<std::string> links;
    // The characters as UTF-8.
    std::string plain;

    static RichText Parse(std::string_view text, const TextStyle& style);
};

// Whether the text, outside its tags, holds a letter of a Latin alphabet, kana or a CJK ideograph: whether it is bound
// to a language. Digits, signs and emoji are not.
bool HasLetters(std::string_view text);

// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace lk
