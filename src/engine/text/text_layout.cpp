#include "engine/text/text_layout.h"

#include <limits>
#include <span>
#include <tuple>

#include <linebreak.h>

#include "engine/text/typeface.h"

namespace lk {

namespace {

// In ems.
constexpr float kLinePitch = 1.26f;
constexpr float kLineHeight = 1.1f;
constexpr float kMiddleAboveBaseline = 0.36f;

// A line may end at a clause rather than inside a run of Chinese once it is this full.
constexpr float kFullEnough = 0.5f;
// Halvings of the width in which centred lines are evened out.
constexpr int kBalanceSteps = 12;
// The lines' ends are trimmed, so their mean width only nearly bounds the narrowest wrapping.
constexpr float kBelowMean = 0.9f;

constexpr float kShrinkStep = 0.97f;
constexpr float kLeastScale = 0.2f;
// Of the scale at which a text first fits.
constexpr float kLeastToKeepWords = 0.8f;
// A box that was sized to its text must still hold it after rounding.
constexpr float kSlack = 0.05f;

// A glyph at full size, before it has a place.
struct Sort {
    const Font* font;
    unsigned id;
    TextLook look;
    float advance;
    Vec2 offset;
    bool blank, endsLine, mayEndLine;
    // A break here falls between two Chinese characters, which may be one word.
    bool inRun;
};

struct Line {
    // Without the blanks at its end.
    std::span<const Sort> sorts;
    float width = 0, size = 0;
    // Of its middle, below the top of the text.
    float depth = 0;
};

struct Block {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;
    // Lines that end between two Chinese characters.
    int splitRuns = 0;
};

std::vector<char> FindBreaks(std::u32string characters) {
    // The library takes U+FFFF for the end of the text, and aborts when more follows.
    std::ranges::replace(characters, U'\uFFFF', U'\uFFFD');
    [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
    std::vector<char> breaks(characters.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), "zh", breaks.data());
    return breaks;
}

// Scripts that put no spaces between words, so that a break between two of their letters may split one.
bool IsSpaceless(char32_t character) {
    return (character >= U'\u3040' && character <= U'\u30FF') || (character >= U'\u3400' && character <= U'\u4DBF') ||
           (character >= U'\u4E00' && character <= U'\u9FFF') || (character >= U'\uF900' && character <= U'\uFAFF') ||
           (character >= U'\U00020000' && character <= U'\U0003FFFF');
}

std::vector<Sort> Shape(const RichText& text) {
    std::u32string characters = text.characters;
    std::ranges::replace_if(characters, [](char32_t character) { return character < U' '; }, U' ');
    const std::vector<char> breaks = FindBreaks(text.characters);
    std::vector<Sort> sorts;
    for (size_t start = 0, end = 0; start < characters.size(); start = end) {
        const Font& font = Typeface::FontFor(characters[start]);
        while (end < characters.size() && &Typeface::FontFor(characters[end]) == &font) ++end;
        for (const ShapedGlyph& glyph : font.Shape(characters.substr(start, end - start))) {
            const size_t at = start + glyph.character;
            const TextLook& look = text.looks[at];
            const float growth = look.bold ? Typeface::BoldGrowth(font) : 0;
            sorts.push_back({.font = &font,
                             .id = glyph.id,
                             .look = look,
                             .advance = (glyph.advance + 2 * growth) * look.size,
                             .offset = (glyph.offset + Vec2(growth, 0)) * look.size,
                             .blank = characters[at] == U' ',
                             .endsLine = text.characters[at] == U'\n',
                             .mayEndLine = breaks[at] != LINEBREAK_NOBREAK,
                             .inRun = at + 1 < characters.size() && IsSpaceless(characters[at]) &&
                                      IsSpaceless(characters[at + 1])});
        }
    }
    return sorts;
}

// How many sorts go on the next line; at least one. A Chinese line ends after a clause's punctuation when that
// leaves it full enough, and only otherwise between two characters.
size_t CountFitting(std::span<const Sort> sorts, float limit) {
    size_t wholeWords = 0, clauses = 0;
    float width = 0, clausesWidth = 0;
    for (size_t i = 0; i < sorts.size(); ++i) {
        if (sorts[i].endsLine) return i + 1;
        width += sorts[i].advance;
        if (width > limit && !sorts[i].blank && i > 0) {
            if (clauses > 0 && clausesWidth >= kFullEnough * limit) return clauses;
            return wholeWords > 0 ? wholeWords : i;
        }
        if (!sorts[i].mayEndLine) continue;
        wholeWords = i + 1;
        if (!sorts[i].inRun) std::tie(clauses, clausesWidth) = std::pair(i + 1, width);
    }
    return sorts.size();
}

Line Measure(std::span<const Sort> sorts) {
    Line line{sorts};
    for (const Sort& sort : sorts) line.size = std::max(line.size, sort.look.size);
    while (!line.sorts.empty() && line.sorts.back().blank) line.sorts = line.sorts.first(line.sorts.size() - 1);
    for (const Sort& sort : line.sorts) line.width += sort.advance;
    return line;
}

Block Wrap(std::span<const Sort> sorts, float limit, float lineSpacing) {
    Block block;
    while (!sorts.empty()) {
        const size_t count = CountFitting(sorts, limit);
        block.splitsWord |= count < sorts.size() && !sorts[count - 1].mayEndLine;
        block.splitRuns += count < sorts.size() && sorts[count - 1].inRun;
        Line line = Measure(sorts.first(count));
        line.depth = block.lines.empty() ? line.size * kLineHeight / 2
                                         : block.lines.back().depth +
                                               (block.lines.back().size + line.size) / 2 * kLinePitch * lineSpacing;
        block.size = {std::max(block.size.x, line.width), line.depth + line.size * kLineHeight / 2};
        block.lines.push_back(line);
        sorts = sorts.subspan(count);
    }
    return block;
}

// The narrowest wrapping with as many lines: centred lines of even length read as one shape, and no word is left
// alone on the last.
Block Balance(std::span<const Sort> sorts, Block block, float limit, float lineSpacing) {
    if (block.lines.size() < 2 || block.splitsWord) return block;
    // No wrapping into as many lines is narrower than their mean.
    float narrow = 0, wide = limit;
    for (const Line& line : block.lines) narrow += line.width * kBelowMean / block.lines.size();
    // Lines of mixed sizes may stand further apart once their words move.
    const float height = block.size.y;
    for (int step = 0; step < kBalanceSteps; ++step) {
        const float middle = (narrow + wide) / 2;
        Block tried = Wrap(sorts, middle, lineSpacing);
        if (tried.lines.size() == block.lines.size() && !tried.splitsWord && tried.splitRuns <= block.splitRuns &&
            tried.size.y <= height) {
            wide = middle;
            block = std::move(tried);
        } else {
            narrow = middle;
        }
    }
    return block;
}

float Limit(float side) { return side > 0 ? side + kSlack : std::numeric_limits<float>::infinity(); }

// The block at the largest scale at which it fits, and that scale. Chinese shrinks a little further where that spares
// a line from ending inside a run of characters, which may be a word.
std::pair<Block, float> Fit(std::span<const Sort> sorts, const TextStyle& style, Vec2 box) {
    const auto wrapAt = [&](float scale) {
        const Vec2 room = Vec2(Limit(box.x), Limit(box.y)) / scale;
        Block block = Wrap(sorts, style.wrap ? room.x : Limit(0), style.lineSpacing);
        const bool fits = block.size.x <= room.x && block.size.y <= room.y && !block.splitsWord;
        return std::tuple(std::move(block), room.x, fits);
    };
    const auto finish = [&](Block block, float width, float scale) {
        if (style.wrap && style.align == TextAlign::Center)
            block = Balance(sorts, std::move(block), width, style.lineSpacing);
        return std::pair(std::move(block), scale);
    };
    for (float scale = 1;; scale *= kShrinkStep) {
        auto [block, width, fits] = wrapAt(scale);
        if (fits && block.splitRuns > 0 && style.shrink) {
            for (float smaller = scale * kShrinkStep; smaller >= scale * kLeastToKeepWords; smaller *= kShrinkStep) {
                auto [whole, wholeWidth, wholeFits] = wrapAt(smaller);
                if (wholeFits && whole.splitRuns == 0) return finish(std::move(whole), wholeWidth, smaller);
            }
        }
        if (fits) return finish(std::move(block), width, scale);
        if (!style.shrink || scale < kLeastScale) return {std::move(block), scale};
    }
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, const TextStyle& style, const Rect& box) {
    const RichText rich = RichText::Parse(text, style);
    const std::vector<Sort> sorts = rich.characters.empty() ? std::vector<Sort>{} : Shape(rich);
    const auto [block, scale] = Fit(sorts, style, box.Size());

    const Vec2 gravity(static_cast<float>(style.align) / 2, 1 - static_cast<float>(style.valign) / 2);
    const Vec2 corner = box.Min() + (box.Size() - block.size * scale) * gravity;
    TextLayout layout{.links = rich.links,
                      .bounds = Rect::Between(corner, corner + block.size * scale),
                      .lineCount = static_cast<int>(block.lines.size()),
                      .scale = scale};

    for (const Line& line : block.lines) {
        const float middle = layout.bounds.Max().y - line.depth * scale;
        const float height = line.size * kLinePitch * scale;
        Vec2 pen(corner.x + (block.size.x - line.width) * scale * gravity.x,
                 middle - line.size * kMiddleAboveBaseline * scale);
        for (const Sort& sort : line.sorts) {
            const Rect cell{pen.x, middle - height / 2, sort.advance * scale, height};
            layout.glyphs.push_back({sort.font, sort.id, sort.look, pen + sort.offset * scale, cell});
            layout.glyphs.back().look.size *= scale;
            pen.x += cell.width;
        }
    }
    return layout;
}

}  // namespace lk
