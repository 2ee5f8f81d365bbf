#include "engine/text/font.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <hb.h>

namespace lk {

struct Font::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;

    ~Handles() {
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);
    }
};

Font::Font(std::string bytes) : mBytes(std::move(bytes)), mHandles(std::make_unique<Handles>()) {
    const auto* data = reinterpret_cast<const FT_Byte*>(mBytes.data());
    if (FT_Init_FreeType(&mHandles->library) ||
        FT_New_Memory_Face(mHandles->library, data, std::ssize(mBytes), 0, &mHandles->face) ||
        FT_Set_Pixel_Sizes(mHandles->face, 0, kFieldPixelsPerEm)) {
        throw std::runtime_error("not a font");
    }
    FT_Property_Set(mHandles->library, "bsdf", "spread", &kFieldSpread);

    hb_blob_t* blob = hb_blob_create(mBytes.data(), mBytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    mHandles->shaper = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(mHandles->face, character) != 0; }

std::vector<ShapedGlyph> Font::Shape(std::u32string_view run) const {
    // A ligature would be one more shape for a young reader to learn.
    constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(run.data()), static_cast<int>(run.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(mHandles->shaper, buffer.get(), &kNoLigatures, 1);

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = mHandles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer.get()));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, places[i].x_advance / em,
                     Vec2(places[i].x_offset, places[i].y_offset) / em};
    }
    return glyphs;
}

GlyphField Font::Render(unsigned glyph) const {
    // The field is made from a bitmap, because one made from the outline shows seams where strokes overlap.
    const FT_GlyphSlot slot = mHandles->face->glyph;
    if (FT_Load_Glyph(mHandles->face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) || slot->bitmap.rows == 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) {
        return {};
    }
    const int width = static_cast<int>(slot->bitmap.width), height = static_cast<int>(slot->bitmap.rows);
    Pixels pixels{width, height, std::vector<std::uint8_t>(width * height * 4, 255)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.rgba[(y * width + x) * 4 + 3] = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    }
    const Vec2 topLeft = Vec2(slot->bitmap_left, slot->bitmap_top) / float{kFieldPixelsPerEm};
    return {std::move(pixels), Rect::Between(topLeft, topLeft + Vec2(width, -height) / float{kFieldPixelsPerEm})};
}

}  // namespace lk
