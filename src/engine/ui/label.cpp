/*
 * Draws text in coats, each over all the glyphs: shadow, outline, the text itself, and underlines
 * last. Draw, Area and LinkAt share the arrangement that Layout returns, so what is hit matches
 * what is shown. Cache makes a new TextLayout only when the text, style or box has changed since
 * its last call.
 */
#include "engine/ui/label.h"

#include <array>

#include "engine/core/faults.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"
#include "engine/ui/canvas.h"

namespace lk {

LK_COMPONENT(Label);

namespace {

// In ems.
constexpr float kShadowBlur = 0.03f;
constexpr float kUnderlineDrop = 0.2f, kUnderlineWidth = 0.06f;

// One pass over all glyphs, so that no glyph's outline covers its neighbour. Lengths are in ems.
struct Coat {
    // The text's own when there is none.
    std::optional<Color> color;
    // Growth widens the glyph, drop lowers it, and blur softens its edge.
    float growth = 0, drop = 0, blur = 0;
};

// A distance from the edge of a glyph, in the units of its field.
float FieldUnits(float ems) { return ems / Font::kReach / 2; }

std::array<FlatVertex, 4> Quad(const Rect& area, const Rect& uv, Color color, Vec2 edge) {
    const auto corner = [&](Vec2 at) {
        return FlatVertex{Vec3(area.Min() + area.Size() * at, 0), uv.Min() + uv.Size() * at, color, edge};
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

std::array<FlatVertex, 4> GlyphQuad(const PlacedGlyph& glyph, const Typeface::AtlasGlyph& picture, const Coat& coat,
                                    Color color) {
    const float size = glyph.look.size;
    const Vec2 origin = glyph.origin - Vec2(0, coat.drop * size);
    const Rect area = Rect::Between(origin + picture.area.Min() * size, origin + picture.area.Max() * size);
    const float growth = coat.growth + (glyph.look.bold ? Typeface::BoldGrowth(*glyph.font) : 0);
    // A level of 0.5 is the glyph's own edge, and a lower one lies further out. Growth equal to
    // the font's reach would bring it to 0, so the cap leaves room for the shadow's blur.
    const float level = 0.5f - FieldUnits(std::min(growth, Font::kReach - kShadowBlur));
    return Quad(area, picture.uv, color, {level, FieldUnits(coat.blur)});
}

Rect UnderlineOf(const PlacedGlyph& glyph) {
    // At size 50 the line starts 10 below the glyph's origin and is 3 thick.
    return {glyph.cell.x, glyph.origin.y - kUnderlineDrop * glyph.look.size, glyph.cell.width,
            kUnderlineWidth * glyph.look.size};
}

// Finds a missing character when the text is set, since it may never be drawn in a test.
void CheckCharacters(std::string_view text) {
    // Plain ASCII skips the decoding and the search for a font.
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) return;
    Faults::Guard([&] { std::ranges::for_each(DecodeUtf8(text), Typeface::FontFor); });
}

}  // namespace

struct Label::Cache {
    std::string text;
    TextStyle style;
    Rect box;
    TextLayout layout;

    // The reference holds until a later call replaces this cache's layout or the label goes away.
    static const TextLayout& Get(std::unique_ptr<Cache>& cache, const std::string& text, const TextStyle& style,
                                 const Rect& box) {
        if (!cache || cache->box != box || cache->style != style || cache->text != text) {
            cache = std::make_unique<Cache>(text, style, box, TextLayout::Make(text, style, box));
        }
        return cache->layout;
    }
};

Label::Label() = default;
Label::~Label() = default;

void Label::Describe(Fields& f) {
    Graphic::Describe(f);
    f.Words("text", mText);
    f("size", style.size);
    f("align", style.align);
    f("valign", style.valign);
    f("lineSpacing", style.lineSpacing);
    f("wrap", style.wrap);
    f("shrink", style.shrink);
    f("bold", style.bold);
    f("rich", style.rich);
    f("outline", outline);
    f("outlineColor", outlineColor);
    f("shadow", shadow);
    f("shadowColor", shadowColor);
}

void Label::OnCreate() { CheckCharacters(mText); }

void Label::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    CheckCharacters(mText);
}

std::string Label::PlainText() const { return RichText::Parse(mText, style).plain; }

const TextLayout& Label::Layout() { return Cache::Get(mShown, mText, style, node->LocalRect()); }

Vec2 Label::PreferredSize(float width) {
    TextStyle fullSize = style;
    // The size wanted is the one before any shrinking, so the copy of the style turns it off.
    fullSize.shrink = false;
    // Has a cache of its own: sharing one with Layout, whose box and style can differ, would
    // rebuild the text at each turn between the two.
    return Cache::Get(mMeasured, mText, fullSize, {0, 0, width, 0}).bounds.Size();
}

Rect Label::Area() {
    const Rect rect = node->LocalRect();
    // A rectangle with a side of zero could not be hit, so the bounds of the text stand in for it.
    return rect.width > 0 && rect.height > 0 ? rect : Layout().bounds;
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) {
    const Ref<Camera> camera = CameraOf(*node);
    const std::optional<Vec2> point = camera ? ScreenToLocal(*node, screenPoint, *camera) : std::nullopt;
    if (!point) return std::nullopt;
    const TextLayout& layout = Layout();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Tests whole cells, not ink, so a tap between the strokes of a letter still counts.
        if (glyph.look.link && glyph.cell.Contains(*point)) return layout.links[*glyph.look.link];
    }
    return std::nullopt;
}

void Label::Draw(DrawList& list, const CanvasState& state) {
    // The quad comes by value, since Place moves its vertices into the world.
    const auto add = [&](Texture* page, std::array<FlatVertex, 4> quad) {
        Place(quad, state);
        list.AddQuads(StyleFor(page, state), quad);
    };
    const auto inkOf = [&](const PlacedGlyph& glyph, const Coat& coat) {
        // The coat's colour comes before the glyph's own, so coloured words keep a uniform outline
        // and shadow.
        const std::optional<Color> special = coat.color ? coat.color : glyph.look.color;
        // The label's alpha still applies: a shadow of 0.45 in a label at 0.5 is drawn at 0.225,
        // so everything fades together.
        return special ? special->WithAlpha(special->a * color.a) : color;
    };
    const std::vector<PlacedGlyph>& glyphs = Layout().glyphs;
    const auto paint = [&](const Coat& coat) {
        for (const PlacedGlyph& glyph : glyphs) {
            const Typeface::AtlasGlyph& picture = Typeface::Glyph(*glyph.font, glyph.id);
            if (picture.page) add(picture.page, GlyphQuad(glyph, picture, coat, inkOf(glyph, coat)));
        }
    };

    // Grows by the outline's width, so that the shadow is that of the outlined text.
    if (shadow > 0) paint({shadowColor, outline, shadow, kShadowBlur});
    if (outline > 0) paint({outlineColor, outline});
    paint({});
    for (const PlacedGlyph& glyph : glyphs) {
        // No texture and no edge: a plain bar in the colour of the text above it.
        if (glyph.look.underline) add(nullptr, Quad(UnderlineOf(glyph), {}, inkOf(glyph, {}), {}));
    }
}

}  // namespace lk
