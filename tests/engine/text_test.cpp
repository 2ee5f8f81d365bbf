/*
 * Tests rich text parsing, line breaking, shrinking to fit and the packing of glyphs into atlas
 * pages. The layout tests use the fonts of the real package at size 100, where a full-width
 * character is 100 wide, so expected lines can be counted by hand. Lines reduces a layout to
 * glyphs per line, with shrinking turned off to show the breaking alone; the shrinking tests look
 * at scale and bounds instead.
 */
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"
#include "support/engine_test.h"

namespace lk {
namespace {

class TextTest : public EngineTest {
protected:
    TextTest() { options.packageFolder = kPackage; }

    // How many glyphs each line has.
    static std::vector<int> Lines(std::string_view text, float width, TextAlign align = TextAlign::Center) {
        std::vector<int> counts;
        std::optional<float> baseline;
        for (const PlacedGlyph& glyph :
             TextLayout::Make(text, {.size = 100, .align = align, .shrink = false}, {0, 0, width, 0}).glyphs) {
            if (std::exchange(baseline, glyph.origin.y) != glyph.origin.y) counts.push_back(0);
            ++counts.back();
        }
        return counts;
    }
};

TEST(RichTextTest, TagsNestAndAnythingElseIsText) {
    const RichText text =
        RichText::Parse("a<b><size=50%>b<color=#F00>c</color></size></b>d 1<2> <i></b><size=x>", {.size = 40});
    // Only tags that are known, well formed and properly opened vanish. A closing tag without its
    // opener, an unknown name or an unreadable size stays as text.
    EXPECT_EQ(text.plain, "abcd 1<2> <i></b><size=x>");
    EXPECT_TRUE(text.looks[2].bold);
    // Looks are indexed by the characters of the plain text, so 2 is the c inside all three tags
    // and 3 the d after them. Half of the base size 40 is 20.
    EXPECT_EQ(text.looks[2].size, 20);
    EXPECT_EQ(text.looks[2].color, (Color{1, 0, 0}));
    EXPECT_FALSE(text.looks[3].bold || text.looks[3].color);
    EXPECT_EQ(RichText::Parse("<b>", {.rich = false}).plain, "<b>");
}

TEST(RichTextTest, OnlyLettersOutsideTagsBindATextToALanguage) {
    for (const std::string_view bound : {"Tea", "茶", "きっぷ", "Café <b>5</b>"})
        EXPECT_TRUE(HasLetters(bound)) << bound;
    // Letters inside a tag, such as those of FFFFFF, do not count, nor do digits, symbols and
    // full-width punctuation.
    for (const std::string_view free : {"", "12 × 3%", "<color=#FFFFFF>+5</color>", "★ → …", "？！"})
        EXPECT_FALSE(HasLetters(free)) << free;
}

TEST_F(TextTest, LinesBreakBetweenWordsAndNeverBeforeChinesePunctuation) {
    EXPECT_EQ(Lines("hot noodle soup", 620), (std::vector{10, 4}));
    // A width of 0 means no limit, so only the newline breaks. With a width of 1, below, each line
    // still takes one glyph.
    EXPECT_EQ(Lines("a\nbc", 0), (std::vector{1, 2}));
    // Four characters fit, but the comma may not begin a line, so 厨 moves down with it.
    EXPECT_EQ(Lines("灯笼小厨，灯笼", 400), (std::vector{3, 4}));
    EXPECT_EQ(Lines("ab", 1), (std::vector{1, 1}));
}

TEST_F(TextTest, ChineseLinesEndAtClausesAndCentredLinesAreEven) {
    // Greedy lines would split 皇帝 and leave 吗？ alone.
    EXPECT_EQ(Lines("告诉你一个秘密：我其实就是皇帝！咦，你早知道？是因为帽子吗？", 1400), (std::vector{8, 10, 12}));
    // Without punctuation in reach, a line still breaks between characters rather than stay short.
    EXPECT_EQ(Lines("好，一二三四五六七八九十", 800, TextAlign::Left), (std::vector{8, 4}));
    // The same twelve characters as above: left-aligned lines are filled up to eight, centred ones
    // are balanced into six and six. The English pair below does the same with whole words.
    EXPECT_EQ(Lines("好，一二三四五六七八九十", 800), (std::vector{6, 6}));
    EXPECT_EQ(Lines("one two three four five", 950, TextAlign::Left), (std::vector{18, 4}));
    EXPECT_EQ(Lines("one two three four five", 950), (std::vector{13, 9}));
}

TEST_F(TextTest, ChineseShrinksALittleRatherThanBreakBetweenCharacters) {
    const TextLayout once = TextLayout::Make("今天还有3次机会获得免费宝珠哦！", {.size = 100}, {0, 0, 1450, 0});
    // Fifteen full-width characters and a digit are a little over 1500 wide, so a slight shrink
    // saves the break.
    EXPECT_EQ(once.lineCount, 1);
    EXPECT_GT(once.scale, 0.8f);
    const TextLayout unavoidable =
        TextLayout::Make("一二三四五六七八九十一二三四五六七八九十", {.size = 100}, {0, 0, 800, 0});
    // Eight characters fit on a line, so twenty need three lines. Two lines would take ten each, a
    // scale of 0.8; the text keeps its full size instead.
    EXPECT_EQ(unavoidable.lineCount, 3);
    EXPECT_EQ(unavoidable.scale, 1);
}

TEST_F(TextTest, TextShrinksIntoItsBoxRatherThanSplitAWord) {
    const Rect box{0, 0, 300, 400};
    const TextLayout word = TextLayout::Make("Achievements", {.size = 100}, box);
    EXPECT_EQ(word.lineCount, 1);
    // The word is scaled until it just about fills the 300 of the box.
    EXPECT_NEAR(word.bounds.width, 295, 6);

    const TextLayout many = TextLayout::Make("one two one two one two one two one two", {.size = 100}, box);
    EXPECT_LE(many.bounds.height, 400.1f);
    // Text that already fits is not enlarged.
    EXPECT_EQ(TextLayout::Make("one", {.size = 100}, box).scale, 1);
}

TEST_F(TextTest, GlyphsFillTheFirstPageAndGoOnToLargerOnesWhereTheirFieldsWerePut) {
    const Font& chinese = Typeface::FontFor(U'灯');
    std::vector<Texture*> pages;
    std::vector<std::vector<Rect>> placed;
    // Goes through glyph ids until one lands on a second page, by which time the first has been
    // filled. placed runs parallel to pages.
    for (unsigned id = 1; pages.size() < 2; ++id) {
        const Typeface::AtlasGlyph& glyph = Typeface::Glyph(chinese, id);
        // Some glyphs have nothing to draw and get no place in the atlas.
        if (!glyph.page) continue;
        if (pages.empty() || pages.back() != glyph.page) {
            pages.push_back(glyph.page);
            placed.emplace_back();
        }
        // In texels of its own page.
        const Vec2 size(glyph.page->Width(), glyph.page->Height());
        const Rect texels{glyph.uv.x * size.x, glyph.uv.y * size.y, glyph.uv.width * size.x, glyph.uv.height * size.y};
        // Rendered afresh, to compare the size of the field with the rectangle reserved for it.
        // The 0.01 allows for rounding in the uv coordinates.
        const Pixels field = chinese.Render(id).pixels;
        ASSERT_NEAR(texels.width, field.width, 0.01f) << id;
        ASSERT_NEAR(texels.height, field.height, 0.01f) << id;
        ASSERT_GE(texels.x, -0.01f);
        ASSERT_GE(texels.y, -0.01f);
        ASSERT_LE(texels.x + texels.width, size.x + 0.01f);
        ASSERT_LE(texels.y + texels.height, size.y + 0.01f);
        // Compared only with rectangles on the same page, since others may well have the same
        // coordinates.
        for (const Rect& other : placed.back()) ASSERT_FALSE(texels.Overlaps(other)) << id;
        placed.back().push_back(texels);
    }
    // The first, which holds what most text needs, is the smaller.
    EXPECT_LT(pages[0]->Width(), pages[1]->Width());
    EXPECT_GT(placed[0].size(), 100u);
}

}  // namespace
}  // namespace lk
