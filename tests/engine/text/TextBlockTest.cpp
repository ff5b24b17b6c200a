/*
 * Checks how text is measured, shrunk and parsed before it is drawn. Blocks are set with words in
 * several scripts and measured against given widths, reading direction is taken from the text
 * itself, and markup is split into plain text and spans that index into it.
 */
#include <gtest/gtest.h>

#include "engine/text/Markup.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Typesetter.h"

namespace brindlecot {
namespace {

TextBlock Block(const std::string& words) {
    TextBlock block;
    block.SetWords(words);
    return block;
}

TEST(TextBlockTest, EveryScriptHasGlyphsWrapsAndKeepsTheSameLineHeight) {
    const float line = Block("A").Measure(1000).y;
    for (const char* words : {"Größe wählen, s'il vous plaît", "Выберите размер мира",
                              "ワールドの大きさを選んでください", "اختر حجم العالم من فضلك الآن"}) {
        TextBlock block = Block(words);
        EXPECT_FALSE(block.HasMissingGlyphs()) << words;
        EXPECT_NEAR(block.Measure(1000).y, line, 2) << words;
        // At a width of 150 the words must break into at least two lines. The factor 1.8 leaves
        // room for small differences in line height.
        EXPECT_GT(block.Measure(150).y, 1.8f * line) << words;
    }
    // A private use code point, for which no font is expected to have a glyph.
    EXPECT_TRUE(Block("\U0010FFF0").HasMissingGlyphs());
}

TEST(TextBlockTest, ArabicRunsFromTheRight) {
    EXPECT_TRUE(IsRightToLeft("12 عالم"));
    EXPECT_FALSE(IsRightToLeft("12 worlds"));
    // With markup on, the Latin letter inside the tag must not decide the direction.
    EXPECT_TRUE(IsRightToLeft("<b>برميل</b>", true));
}

TEST(TextBlockTest, ALongWordShrinksBeforeItOverflows) {
    TextBlock block = Block("Einstellungen");
    EXPECT_EQ(block.FitInto({400, 100}).fontSize, 24);
    EXPECT_LT(block.FitInto({130, 100}).fontSize, 24);
    EXPECT_FALSE(block.FitInto({130, 100}).overflows);
    // Shrinking has a limit: past it the block reports overflow but still keeps to the width.
    EXPECT_TRUE(block.FitInto({40, 20}).overflows);
    EXPECT_LE(block.FitInto({40, 20}).size.x, 40);
}

TEST(TextBlockTest, MarkupNestsAndEscapedTextStaysAsItIs) {
    const std::string foreign = "<b>&lt;<color=#ff0000>";
    const ParsedMarkup parsed =
        ParseMarkup("<b>a<color=#102030>b</b></color><color=#zz>" + EscapeMarkup(foreign));
    EXPECT_EQ(parsed.plain, "ab<color=#zz>" + foreign);
    ASSERT_EQ(parsed.spans.size(), 2U);
    EXPECT_EQ(parsed.spans[0].end, 2U);
    EXPECT_EQ(parsed.spans[1].begin, 1U);
    EXPECT_EQ(parsed.spans[1].rgb, 0x102030U);
}

}  // namespace

}  // namespace brindlecot
