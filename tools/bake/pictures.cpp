// Pictures become textures with their sprites; those of an "_Atlas" folder share one texture.
#include <filesystem>
#include <sstream>

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <nlohmann/json.hpp>
#include <stb_rect_pack.h>

#include "bake/bake.h"
#include "engine/render/baked_png.h"
#include "engine/render/sprite.h"

namespace lk::bake {

namespace {

namespace fs = std::filesystem;

// Turns .svg and .png sources into sprites, sheet descriptions and PNG textures. BakePictures
// reads and measures the sources one after another, groups them into sheets, then hands the sheets
// to InParallel. Within EmitSheet the layout comes before the descriptions, because a sprite's
// rect depends on the sheet's final height. Pixels are made last, in a callback given to
// bake.Cached, so nothing before that may depend on them. The limit below holds for shared sheets
// only.
constexpr int kLargestSheet = 2048;
// Each picture's edge is repeated this far outwards, so that filtering never pulls in a neighbour.
constexpr int kMargin = 3;
// Change it along with the way pixels are made, to leave the cached ones behind.
constexpr std::string_view kCacheVersion = "pictures 1";

// A source picture, measured in canvas units and baked at scale pixels per unit. Only an SVG can
// set border, pivot and scale; a PNG keeps these defaults.
struct Picture {
    // Without the extension.
    std::string path;
    std::string bytes;
    bool isSvg = false;
    // In canvas units.
    Vec2 size{0};
    Vec4 border{0};
    Vec2 pivot{0.5f};
    float scale = 1;
    // In its texture, from the top left.
    int x = 0, y = 0;

    // At least 1, so that a tiny picture still has a pixel. Otherwise rounded: 33 units at scale
    // 1.5 are 49.5 and become 50.
    int Width() const { return std::max(1, static_cast<int>(std::lround(size.x * scale))); }
    int Height() const { return std::max(1, static_cast<int>(std::lround(size.y * scale))); }
};

struct Sheet {
    std::string path;
    bool isAtlas = false;
    std::vector<Picture> pictures;
    int width = 0, height = 0;
};

void ReadAttribute(const std::string& tag, const std::string& name, float* values, int count) {
    // The leading blank keeps width from matching inside stroke-width. A missing attribute leaves
    // the caller's default.
    const size_t at = tag.find(" " + name + "=");
    if (at == tag.npos) return;
    // Skips the blank, the equals sign and the opening quote, so reading starts at the first
    // digit. What follows the last number, such as px, is ignored.
    std::istringstream numbers(tag.substr(at + name.size() + 3));
    for (int i = 0; i < count; ++i) {
        if (!(numbers >> values[i])) throw std::runtime_error(fmt::format("{} needs {} numbers", name, count));
    }
}

void MeasureSvg(Picture& picture) {
    // Without an svg tag this is the end of the bytes, so the tag is empty and ReadPicture rejects
    // the zero size.
    const size_t open = std::min(picture.bytes.find("<svg"), picture.bytes.size());
    std::string tag = picture.bytes.substr(open, picture.bytes.find('>', open) - open);
    // Attributes may stand on lines of their own, while ReadAttribute looks for a plain blank
    // before the name.
    std::ranges::replace_if(tag, [](unsigned char c) { return std::isspace(c); }, ' ');
    ReadAttribute(tag, "width", &picture.size.x, 1);
    ReadAttribute(tag, "height", &picture.size.y, 1);
    ReadAttribute(tag, "data-border", &picture.border.x, 4);
    ReadAttribute(tag, "data-pivot", &picture.pivot.x, 2);
    ReadAttribute(tag, "data-scale", &picture.scale, 1);
}

void MeasurePng(Picture& picture) {
    constexpr size_t kWidthAt = 16, kHeightAt = 20;
    const auto number = [&](size_t at) {
        unsigned value = 0;
        // Big-endian, so 00 00 02 80 gives 640. The bytes must be unsigned, or those from 80 up
        // would turn negative.
        for (const unsigned char byte : picture.bytes.substr(at, 4)) value = value << 8 | byte;
        return static_cast<float>(value);
    };
    if (picture.bytes.starts_with("\x89PNG")) picture.size = {number(kWidthAt), number(kHeightAt)};
}

Picture ReadPicture(const Bake& bake, const std::string& source) {
    Picture picture{fs::path(source).replace_extension(), bake.Read(source), source.ends_with(".svg")};
    picture.isSvg ? MeasureSvg(picture) : MeasurePng(picture);
    if (picture.size.x <= 0 || picture.size.y <= 0) throw std::runtime_error("has no width and height");
    return picture;
}

Pixels Rasterise(const Picture& picture) {
    Pixels pixels{picture.Width(), picture.Height()};
    pixels.rgba.resize(static_cast<size_t>(pixels.width) * pixels.height * 4);

    GError* error = nullptr;
    // Cairo draws straight into pixels.rgba, so the vector must not be resized while the surface
    // exists. It starts as zeros, so what the SVG leaves unpainted stays transparent.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels.rgba.data(), CAIRO_FORMAT_ARGB32,
                                                                   pixels.width, pixels.height, pixels.width * 4);
    cairo_t* cairo = cairo_create(surface);
    // Uses the rounded pixel size rather than scale, so that the drawing fills the texture to its
    // edge: 50 / 33 instead of 1.5.
    cairo_scale(cairo, pixels.width / picture.size.x, pixels.height / picture.size.y);
    const RsvgRectangle viewport{0, 0, picture.size.x, picture.size.y};
    if (RsvgHandle* svg = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.bytes.data()),
                                                    picture.bytes.size(), &error)) {
        rsvg_handle_render_document(svg, cairo, &viewport, &error);
        g_object_unref(svg);
    }
    // Released before the error is looked at, since the throw would skip it.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (error)
        throw Mistake(picture.path + ".svg",
                      std::unique_ptr<GError, decltype(&g_error_free)>(error, g_error_free)->message);

    // Cairo's pixels are premultiplied BGRA.
    for (size_t i = 0; i < pixels.rgba.size(); i += 4) {
        std::uint8_t* pixel = &pixels.rgba[i];
        std::swap(pixel[0], pixel[2]);
        // Undoes the premultiplying, rounded to nearest: 64 at alpha 128 gives (64 * 255 + 64) /
        // 128 = 128. Alpha 0 would divide by zero.
        for (int c = 0; c < 3 && pixel[3] != 0; ++c)
            pixel[c] = static_cast<std::uint8_t>(std::min(255, (pixel[c] * 255 + pixel[3] / 2) / pixel[3]));
    }
    return pixels;
}

Pixels PixelsOf(const Picture& picture) {
    if (picture.isSvg) return Rasterise(picture);
    auto decoded = Pixels::Decode(picture.bytes);
    if (!decoded) throw Mistake(picture.path + ".png", "is not a PNG picture");
    return std::move(*decoded);
}

// The height that the pictures need at that width; 0 when they do not fit.
int Arrange(std::vector<Picture>& pictures, int width) {
    std::vector<stbrp_rect> rects;
    rects.reserve(pictures.size());
    for (const Picture& picture : pictures)
        rects.push_back({.w = picture.Width() + 2 * kMargin, .h = picture.Height() + 2 * kMargin});
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kLargestSheet, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return 0;

    int height = 0;
    // Packing leaves the rects in the order they were given, so index i is still the same picture.
    for (size_t i = 0; i < rects.size(); ++i) {
        pictures[i].x = rects[i].x + kMargin;
        pictures[i].y = rects[i].y + kMargin;
        height = std::max(height, rects[i].y + rects[i].h);
    }
    // Rounds up to a multiple of 4, so 101 becomes 104. The limit of 2048 is such a multiple, so
    // this cannot pass it.
    return (height + 3) / 4 * 4;
}

void Pack(Sheet& sheet) {
    constexpr int kWidthStep = 128;
    for (int width = kWidthStep; width <= kLargestSheet; width += kWidthStep) {
        const int height = Arrange(sheet.pictures, width);
        // A tie in area keeps the earlier, narrower sheet: 640 x 240 does not replace 512 x 300.
        if (height == 0 || (sheet.width != 0 && width * height >= sheet.width * sheet.height)) continue;
        sheet.width = width;
        sheet.height = height;
    }
    if (sheet.width == 0) throw std::runtime_error(fmt::format("does not fit in {0} x {0}", kLargestSheet));
    // Each attempt overwrites the positions, so the chosen width is arranged once more.
    Arrange(sheet.pictures, sheet.width);
}

Pixels Compose(const Sheet& sheet) {
    if (!sheet.isAtlas) return PixelsOf(sheet.pictures.front());
    Pixels whole{sheet.width, sheet.height};
    whole.rgba.resize(static_cast<size_t>(whole.width) * whole.height * 4);
    for (const Picture& picture : sheet.pictures) {
        const Pixels part = PixelsOf(picture);
        for (int y = -kMargin; y < part.height + kMargin; ++y) {
            for (int x = -kMargin; x < part.width + kMargin; ++x) {
                // Positions in the margin clamp to the nearest edge pixel: in a part 10 high, row
                // -2 reads row 0 and row 12 reads row 9.
                const size_t from = std::clamp(y, 0, part.height - 1) * part.width + std::clamp(x, 0, part.width - 1);
                const size_t to = (picture.y + y) * whole.width + picture.x + x;
                std::copy_n(&part.rgba[from * 4], 4, &whole.rgba[to * 4]);
            }
        }
    }
    return whole;
}

// The rect counts from the sheet's bottom while Picture counts from the top: y 3 and height 50 in
// a sheet 256 high give 203. pixelsPerUnit grows with scale, so a sprite's size in units does not
// depend on it.
Json Describe(const Picture& picture, const Sheet& sheet) {
    const Vec4 border = picture.border * picture.scale;
    return {
        {"rect", {picture.x, sheet.height - picture.y - picture.Height(), picture.Width(), picture.Height()}},
        {"border", {border.x, border.y, border.z, border.w}},
        {"pivot", {picture.pivot.x, picture.pivot.y}},
        {"pixelsPerUnit", std::lround(100 * picture.scale)},
    };
}

// A picture is baked larger than its size because it is shown larger, so that gives it no detail to spare.
float DensityOf(const Sheet& sheet) {
    return std::min(1.0f, std::ranges::min(sheet.pictures, {}, &Picture::scale).scale);
}

void EmitSheet(Bake& bake, Sheet& sheet) {
    if (sheet.isAtlas) {
        Pack(sheet);
    } else {
        sheet.width = sheet.pictures.front().Width();
        sheet.height = sheet.pictures.front().Height();
    }

    // The cache key. isAtlas is part of it because the same picture has margins in an atlas and
    // none alone. kMargin and the width step are not, so changing them needs a new kCacheVersion.
    std::string inputs = fmt::format("{} {}", kCacheVersion, sheet.isAtlas);
    Json entries = Json::array();
    for (const Picture& picture : sheet.pictures) {
        inputs += picture.bytes;
        Json sprite = Describe(picture, sheet), entry = sprite;
        sprite["texture"] = sheet.path;
        bake.Emit(picture.path + ".sprite", sprite.dump());
        entry["name"] = fs::path(picture.path).filename();
        entry["originWidth"] = std::lround(picture.size.x);
        entry["originHeight"] = std::lround(picture.size.y);
        entries.push_back(std::move(entry));
    }
    const Json data{{"type", "DynamicAssetData"}, {"path", sheet.path}, {"sprites", entries}};
    // A picture of its own is also a one-picture sheet, under the name by which a sheet is asked for.
    bake.Emit(sheet.path + "_dynamic.asset", data.dump());
    if (!sheet.isAtlas) bake.Emit(sheet.path + ".png.asset", data.dump());
    // The density is added after the cache, so it may change without a new kCacheVersion.
    std::string png = bake.Cached(inputs, [&] { return Compose(sheet).EncodePng(); });
    bake.Emit(sheet.path + ".png", BakedPng::WithDensity(std::move(png), DensityOf(sheet)));
}

}  // namespace

void BakePictures(Bake& bake) {
    std::map<std::string, Sheet> byPath;
    for (const char* suffix : {".svg", ".png"}) {
        for (const std::string& source : bake.Take(suffix)) {
            bake.Try(source, [&] {
                Picture picture = ReadPicture(bake, source);
                bake.spriteSizes[Resources::KeyOf(picture.path, Sprite::kExtension)] = picture.size;
                const std::string folder = fs::path(source).parent_path();
                // Only the direct parent counts: UI/Shop_Atlas/coin.svg joins the sheet
                // UI/Shop_Atlas, but a picture in a plain folder below that gets its own texture.
                const bool isAtlas = folder.ends_with("_Atlas");
                const std::string path = isAtlas ? folder : picture.path;
                byPath.try_emplace(path, path, isAtlas).first->second.pictures.push_back(std::move(picture));
            });
        }
    }
    // Pointers into a std::map stay valid, and byPath no longer changes from here on.
    std::vector<Sheet*> sheets;
    sheets.reserve(byPath.size());
    for (auto& [path, sheet] : byPath) sheets.push_back(&sheet);
    InParallel(sheets.size(), [&](size_t i) { bake.Try(sheets[i]->path, [&] { EmitSheet(bake, *sheets[i]); }); });
}

}  // namespace lk::bake
