// One font file: it shapes runs of characters and draws glyphs as distance fields. Lengths are in ems.
#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace lk {

struct ShapedGlyph {
    unsigned id = 0;
    // The index of its first character in the run.
    size_t character = 0;
    float advance = 0;
    Vec2 offset{0};
};

struct GlyphField {
    // White. The alpha is one half on the glyph's edge, and falls to zero Font::kReach outside it.
    Pixels pixels;
    // What the pixels cover, from the pen on the baseline.
    Rect area;
};

class Font {
public:
    // A font's file is named for its outlines, TrueType or OpenType, so the package names both of its faces in full.
    static constexpr std::string_view kExtension = ".ttf";
    static constexpr std::string_view kLatinFile = "Fonts/latin.ttf", kChineseFile = "Fonts/chinese.otf";
    static Asset<Font> Decode(const AssetFile& file) { return std::make_shared<Font>(file.Read()); }

    static constexpr int kFieldPixelsPerEm = 64;
    static constexpr float kFieldSpread = 13;
    static constexpr float kReach = kFieldSpread / kFieldPixelsPerEm;

    // Throws when the bytes are no font.
    explicit Font(std::string bytes);
    ~Font();

    bool Has(char32_t character) const;
    std::vector<ShapedGlyph> Shape(std::u32string_view run) const;
    // Without pixels for a blank.
    GlyphField Render(unsigned glyph) const;

private:
    struct Handles;

    std::string mBytes;
    std::unique_ptr<Handles> mHandles;
};

}  // namespace lk
