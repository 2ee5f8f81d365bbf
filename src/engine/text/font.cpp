/*
 * Loads a font from bytes in memory, turns runs of text into placed glyphs and draws single glyphs
 * as distance fields. HarfBuzz and FreeType read the same bytes, so a glyph number that Shape
 * returns is one that Render takes. Both answer in ems, so their results scale to any text size.
 * Render loads an outline, flattens it into segments and hands those to MakeDistanceField.
 */
#include "engine/text/font.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/text/distance_field.h"

namespace lk {

namespace {

// Follows an outline in straight steps.
struct Pen {
    Vec2 at{0};
    std::vector<Segment> segments;

    // FreeType counts in 64ths of a pixel here, so 96 becomes 1.5.
    static Vec2 InPixels(const FT_Vector* point) { return Vec2(point->x, point->y) / 64.0f; }

    // A Bezier curve from where the pen is: a line has one further point, a cubic three.
    template <class... Points>
    static int Draw(Points... points, void* user) {
        constexpr int kStepsPerDegree = 4;
        constexpr int kDegree = sizeof...(points), kSteps = kDegree == 1 ? 1 : kDegree * kStepsPerDegree;
        Pen& pen = *static_cast<Pen*>(user);
        const std::array controls{pen.at, InPixels(points)...};
        for (int step = 1; step <= kSteps; ++step) {
            std::array blend = controls;
            // Each round mixes neighbours and leaves one point fewer, until blend[0] lies on the
            // curve (de Casteljau). The index must rise, as blend[i + 1] has to hold the previous
            // round's value still.
            for (int count = kDegree; count > 0; --count) {
                for (int i = 0; i < count; ++i)
                    blend[i] = glm::mix(blend[i], blend[i + 1], static_cast<float>(step) / kSteps);
            }
            // The exchange moves the pen and yields where it stood, so each segment starts exactly
            // where the last one ended.
            pen.segments.push_back({std::exchange(pen.at, blend[0]), blend[0]});
        }
        return 0;
    }
    static int Move(const FT_Vector* to, void* user) {
        static_cast<Pen*>(user)->at = InPixels(to);
        return 0;
    }
};

std::vector<Segment> Flatten(FT_Outline& outline) {
    using Point = const FT_Vector*;
    const FT_Outline_Funcs strokes{Pen::Move, Pen::Draw<Point>, Pen::Draw<Point, Point>,
                                   Pen::Draw<Point, Point, Point>};
    Pen pen;
    // FreeType closes each contour with a line back to its start, which the winding count relies
    // on.
    FT_Outline_Decompose(&outline, &strokes, &pen);
    return std::move(pen.segments);
}

}  // namespace

struct Font::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;

    ~Handles() {
        hb_font_destroy(shaper);
        // This frees the face as well.
        FT_Done_FreeType(library);
    }
};

// Neither library copies the bytes, so mBytes must stay unchanged for as long as the handles live.
// The handles are a member already when the body throws, so what was opened is still freed.
Font::Font(std::string bytes) : mBytes(std::move(bytes)), mHandles(std::make_unique<Handles>()) {
    const auto* data = reinterpret_cast<const FT_Byte*>(mBytes.data());
    if (FT_Init_FreeType(&mHandles->library) ||
        FT_New_Memory_Face(mHandles->library, data, std::ssize(mBytes), 0, &mHandles->face) ||
        FT_Set_Pixel_Sizes(mHandles->face, 0, kFieldPixelsPerEm)) {
        throw std::runtime_error("not a font");
    }

    hb_blob_t* blob = hb_blob_create(mBytes.data(), mBytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    mHandles->shaper = hb_font_create(face);
    // The font keeps its own reference to the face, and the face to the blob; only ours are
    // dropped.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
}

Font::~Font() = default;

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(mHandles->face, character) != 0; }

std::vector<ShapedGlyph> Font::Shape(std::u32string_view run) const {
    // A ligature would be one more shape for a young reader to learn.
    constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(run.data()), static_cast<int>(run.size()), 0,
                        -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(mHandles->shaper, buffer.get(), &kNoLigatures, 1);

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // HarfBuzz's scale is left at its default, the font's units per em: an advance of 500 in a
    // 1000-unit font becomes 0.5.
    const float em = mHandles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer.get()));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // After shaping, codepoint holds a glyph number, and cluster the index in `run` that the
        // glyph came from.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, places[i].x_advance / em,
                     Vec2(places[i].x_offset, places[i].y_offset) / em};
    }
    return glyphs;
}

// Loading overwrites the face's one glyph slot, so calls on the same font must not overlap, const
// or not. A glyph that fails to load or has no outline, such as a space, gives an empty field.
GlyphField Font::Render(unsigned glyph) const {
    if (FT_Load_Glyph(mHandles->face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    std::vector<Segment> outline = Flatten(mHandles->face->glyph->outline);
    if (outline.empty()) return {};

    Vec2 min = outline.front().from, max = min;
    for (const Segment& segment : outline) {
        min = glm::min(min, segment.to);
        max = glm::max(max, segment.to);
    }
    // The margin leaves room for alpha to fall to 0, and whole pixels give the picture a whole
    // size: with a spread of 4, 3.2 to 17.6 becomes -1 to 22, 23 pixels.
    min = glm::floor(min - kFieldSpread);
    max = glm::ceil(max + kFieldSpread);
    for (Segment& segment : outline) segment = {segment.from - min, segment.to - min};
    const glm::ivec2 size(max - min);
    return {MakeDistanceField(outline, size.x, size.y, kFieldSpread),
            Rect::Between(min / float{kFieldPixelsPerEm}, max / float{kFieldPixelsPerEm})};
}

}  // namespace lk
