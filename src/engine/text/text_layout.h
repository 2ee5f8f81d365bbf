// Where the glyphs of a text go in a box: shaped, wrapped, shrunk and aligned. Nothing is drawn for it.
#pragma once

#include "engine/text/rich_text.h"

namespace lk {

class Font;

struct PlacedGlyph {
    const Font* font = nullptr;
    unsigned id = 0;
    // Its size is the one after shrinking.
    TextLook look;
    // The pen, on the baseline.
    Vec2 origin{0};
    // Its advance across, and the line's height up.
    Rect cell;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<std::string> links;
    Rect bounds;
    int lineCount = 0;
    // Below 1 when the text had to shrink.
    float scale = 1;

    // A side of the box that has no length sets no limit.
    static TextLayout Make(std::string_view text, const TextStyle& style, const Rect& box);
};

}  // namespace lk
