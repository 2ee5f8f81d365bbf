/*
 * Parse cuts the text at each '>' and feeds the pieces in order to a Parser, which keeps a stack
 * of the open tags. Text takes the look on top of that stack, and a piece in brackets that AddTag
 * refuses goes back in as plain text. HasLetters goes through the same parser, so it sees just
 * what Parse leaves outside the tags.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <memory>

#include <hb.h>

#include "engine/core/strings.h"

namespace lk {

namespace {

// Far beyond any screen, and still safe to add up.
constexpr float kLargestSize = 10'000;

class Parser {
public:
    explicit Parser(const TextStyle& style) : mBase{.size = style.size, .bold = style.bold} {}

    RichText result;

    void AddText(std::string_view text) {
        result.plain += text;
        result.characters += DecodeUtf8(text);
        // Only the new entries are filled, so earlier characters keep their look and both lists
        // stay equally long.
        result.looks.resize(result.characters.size(), Look());
    }

    // What stands between the angle brackets; false when that is no tag.
    bool AddTag(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        const std::string_view name = tag.substr(0, tag.find('='));
        const std::string value = name == tag ? "" : Strings::Replace(tag.substr(name.size() + 1), "\"", "");
        const std::optional<TextLook> look = Changed(Look(), name, value);
        if (look) mOpen.push_back({name, *look});
        return look.has_value();
    }

private:
    // The name is a view into the parsed text, which must outlive the parser. The look is
    // complete, so closing a tag only has to pop it.
    struct OpenTag {
        std::string_view name;
        TextLook look;
    };

    const TextLook& Look() const { return mOpen.empty() ? mBase : mOpen.back().look; }

    // Tags opened inside the closed one go with it: with b, u and color open, "/u" leaves just b.
    bool Close(std::string_view name) {
        const auto innermost = std::ranges::find(mOpen.rbegin(), mOpen.rend(), name, &OpenTag::name);
        if (innermost == mOpen.rend()) return false;
        // The base of a reverse iterator lies one past its element.
        mOpen.erase(innermost.base() - 1, mOpen.end());
        return true;
    }

    std::optional<TextLook> Changed(TextLook look, std::string_view name, const std::string& value) {
        if (name == "b") {
            look.bold = true;
        } else if (name == "u") {
            look.underline = true;
        } else if (name == "link") {
            look.link = result.links.size();
            result.links.push_back(value);
        } else if (name == "color" && Color::Parse(value)) {
            look.color = Color::Parse(value);
        } else if (const auto size = Strings::ParseFloat(Strings::WithoutSuffix(value, "%"));
                   name == "size" && size > 0.0f) {
            // A percentage is of the base size, not of the enclosing tag's: 80% of 48 is 38.4,
            // even inside <size=20>.
            look.size = std::min(value.ends_with('%') ? mBase.size * *size / 100 : *size, kLargestSize);
        } else {
            return std::nullopt;
        }
        return look;
    }

    TextLook mBase;
    std::vector<OpenTag> mOpen;
};

}  // namespace

RichText RichText::Parse(std::string_view text, const TextStyle& style) {
    Parser parser(style);
    while (style.rich) {
        const size_t close = text.find('>');
        if (close == text.npos) break;
        // The nearest '<' counts: in "a < b <b>" the tag starts at 6. With no '<', npos is cut to
        // close, and only the '>' is added below.
        const size_t open = std::min(text.rfind('<', close), close);
        parser.AddText(text.substr(0, open));
        if (open == close || !parser.AddTag(text.substr(open + 1, close - open - 1))) {
            parser.AddText(text.substr(open, close + 1 - open));
        }
        text.remove_prefix(close + 1);
    }
    parser.AddText(text);
    return std::move(parser.result);
}

bool HasLetters(std::string_view text) {
    return std::ranges::any_of(RichText::Parse(text, {}).characters, [](char32_t character) {
        // std::isalpha is undefined for large values, so the range is tested first. 0xD7 and 0xF7
        // are the multiplication and division signs.
        const bool isLatin = (character < 0x80 && std::isalpha(static_cast<int>(character))) ||
                             (character >= 0xC0 && character < 0x250 && character != 0xD7 && character != 0xF7);
        return isLatin || (character >= 0x3040 && character < 0xA000);
    });
}

std::u32string DecodeUtf8(std::string_view text) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    if (!text.empty()) hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    std::u32string characters(hb_buffer_get_length(buffer.get()), 0);
    // Until a buffer is shaped, its codepoints are characters, not glyph indices.
    const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    for (size_t i = 0; i < characters.size(); ++i) characters[i] = decoded[i].codepoint;
    return characters;
}

}  // namespace lk
