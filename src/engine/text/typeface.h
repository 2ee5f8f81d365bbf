// The game's one typeface: a Latin font, a Chinese one for what that lacks, and the atlas of the glyphs drawn so far.
#pragma once

#include "engine/text/font.h"

namespace lk::Typeface {

struct AtlasGlyph {
    // Null for a blank.
    Texture* page = nullptr;
    Rect uv;
    // In ems from the pen.
    Rect area;
};

// A character that no font has is a fault, once, and gets the Latin font's box. Throws when the fonts are missing.
const Font& FontFor(char32_t character);
// For text from outside, which may hold anything: its first characters, with a box for each that no font has.
std::string Showable(std::string_view text, size_t mostCharacters);
// How far bold type grows on each side, in ems.
float BoldGrowth(const Font& font);
const AtlasGlyph& Glyph(const Font& font, unsigned id);

// For the engine's end.
void Clear();

}  // namespace lk::Typeface
