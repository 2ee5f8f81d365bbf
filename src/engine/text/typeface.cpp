#include "engine/text/typeface.h"

#include <map>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/faults.h"
#include "engine/core/strings.h"
#include "engine/render/alpha_texture.h"
#include "engine/text/rich_text.h"

namespace lk::Typeface {

namespace {

// The first page holds all that the Latin font is asked for, and the home page's text in either language; the device
// keeps every texel of a page from the start, so only Chinese text that goes on to need more pays for the larger ones.
constexpr int kFirstPageSize = 1024, kPageSize = 2048;
constexpr int kGutter = 2;

// Glyphs are put side by side on shelves, from the top left.
class Atlas {
public:
    AtlasGlyph Add(const GlyphField& field) {
        const int width = field.pixels.width, height = field.pixels.height;
        if (width == 0) return {};
        if (mX + width > PageSize()) StartShelf(mY + mShelfHeight);
        if (mPages.empty() || mY + height > PageSize()) StartPage();
        mPages.back()->Update(mX, mY, field.pixels);

        const float size = static_cast<float>(PageSize());
        const Vec2 lowerLeft = Vec2(mX, PageSize() - mY - height) / size;
        mX += width + kGutter;
        mShelfHeight = std::max(mShelfHeight, height + kGutter);
        return {mPages.back().get(), Rect::Between(lowerLeft, lowerLeft + Vec2(width, height) / size), field.area};
    }

private:
    void StartShelf(int y) {
        mX = mShelfHeight = 0;
        mY = y;
    }
    // Of the last page; the first page's size while there is none.
    int PageSize() const { return mPages.size() > 1 ? kPageSize : kFirstPageSize; }
    void StartPage() {
        const int size = mPages.empty() ? kFirstPageSize : kPageSize;
        mPages.push_back(std::make_shared<AlphaTexture>(size, size));
        StartShelf(0);
    }

    std::vector<Asset<Texture>> mPages;
    int mX = 0, mY = 0, mShelfHeight = 0;
};

struct State {
    Asset<Font> latin, chinese;
    std::set<char32_t> reported;
    Atlas atlas;
    std::map<std::pair<const Font*, unsigned>, AtlasGlyph> glyphs;
} sState;

const Font& Loaded(Asset<Font>& font, std::string_view path) {
    if (!font) font = Resources::Decode<Font>(Resources::FindInStore(Strings::ToLower(path)));
    if (!font) throw std::runtime_error(fmt::format("The font {} is missing", path));
    return *font;
}

}  // namespace

const Font& FontFor(char32_t character) {
    const Font& latin = Loaded(sState.latin, Font::kLatinFile);
    if (character < U' ' || latin.Has(character)) return latin;
    const Font& chinese = Loaded(sState.chinese, Font::kChineseFile);
    if (chinese.Has(character)) return chinese;
    if (sState.reported.insert(character).second) {
        Faults::Report(fmt::format("No font has the character U+{:04X}", static_cast<unsigned>(character)));
    }
    return latin;
}

std::string Showable(std::string_view text, size_t mostCharacters) {
    const Font& latin = Loaded(sState.latin, Font::kLatinFile);
    const Font& chinese = Loaded(sState.chinese, Font::kChineseFile);
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::string shown;
    for (; !text.empty() && mostCharacters > 0; --mostCharacters) {
        const std::string_view bytes(text.begin(), std::find_if_not(text.begin() + 1, text.end(), continues));
        const std::u32string decoded = DecodeUtf8(bytes);
        shown += decoded.size() == 1 && (latin.Has(decoded[0]) || chinese.Has(decoded[0])) ? bytes : "□";
        text.remove_prefix(bytes.size());
    }
    return shown;
}

// Dense Chinese characters would clog.
float BoldGrowth(const Font& font) { return &font == sState.latin.get() ? 0.017f : 0.002f; }

const AtlasGlyph& Glyph(const Font& font, unsigned id) {
    const auto [entry, isNew] = sState.glyphs.try_emplace({&font, id});
    if (isNew) entry->second = sState.atlas.Add(font.Render(id));
    return entry->second;
}

void Clear() { sState = {}; }

}  // namespace lk::Typeface
