/*
 * Parses bitmap font descriptions and checks the resulting glyph table or the reason for a
 * refusal. One test loads a fixture through FileUtils, while others pass text straight to parse(),
 * often behind the header that font() adds. A log capture spans each test, and its remaining lines
 * are checked at the end.
 */
#include "engine/BMFontConfiguration.h"

#include "LogCapture.h"
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::BMFontConfiguration;

class BMFontConfigurationTest : public ::testing::Test {
protected:
    // A line left in the log fails the test, so a test that expects one has to clear it. The front
    // line is evaluated for the message only on failure, when the list is not empty.
    void TearDown() override { EXPECT_TRUE(log.lines().empty()) << log.lines().front(); }

    // The header declares one page, number 0, so a glyph line that follows may refer to page 0 but
    // not to page 1.
    static std::string font(const std::string& chars) {
        return "common lineHeight=30 base=24 pages=1\npage id=0 file=\"digits.png\"\n" + chars;
    }

    LogCapture log;
};

TEST_F(BMFontConfigurationTest, TheFixtureGivesItsGlyphMetrics) {
    engine::FileUtils::getInstance()->addSearchPath(KVR_FIXTURES_DIR "/engine/", true);
    const auto table = BMFontConfiguration::createWithFile("hit_numbers.fnt");
    ASSERT_NE(table, nullptr);
    EXPECT_FLOAT_EQ(table->getLineHeight(), 30.0f);
    EXPECT_FLOAT_EQ(table->getBase(), 24.0f);
    EXPECT_EQ(table->getPages(), std::vector<std::string>{"hit_numbers.png"});
    EXPECT_EQ(table->getGlyphCount(), 4u);
    const BMFontConfiguration::Glyph* one = table->getGlyph('1');
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->rect, engine::Rect(20, 0, 10, 26));
    EXPECT_FLOAT_EQ(one->xOffset, 2.0f);
    EXPECT_FLOAT_EQ(one->yOffset, 2.0f);
    EXPECT_FLOAT_EQ(one->xAdvance, 12.0f);
    // A character the font lacks gives null, which callers have to check before reading metrics.
    EXPECT_EQ(table->getGlyph('9'), nullptr);
}

TEST_F(BMFontConfigurationTest, BrokenTextIsRefusedWholeWithItsReason) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // Each text breaks one rule, and the reason quotes the offending key and value where there is
    // one. Id 1114112 is 0x110000, the first number past the Unicode range, and the twenty-digit
    // id does not fit in 64 bits, so number reading has to notice overflow. With count=1 the first
    // glyph is accepted and the second causes the refusal.
    const Case cases[] = {
        {"", "no common line"},
        {"info face=x\nchar id=48 x=0 y=0 width=1 height=1 xadvance=1", "glyph before the common line"},
        {"common lineHeight=abc", "value out of range [lineHeight=abc]"},
        {"common lineHeight=30 pages=17", "value out of range [pages=17]"},
        {font("chars count=4097\n"), "value out of range [count=4097]"},
        {font("chars count=-1\n"), "value out of range [count=-1]"},
        {font("char id=1114112 x=0 y=0 width=1 height=1"), "value out of range [id=1114112]"},
        {font("char id=99999999999999999999 x=0"), "value out of range [id=99999999999999999999]"},
        {font("char x=0 y=0 width=1 height=1"), "glyph without an id"},
        {font("char id=48 width=-3"), "value out of range [width=-3]"},
        {font("char id=48 xadvance=8193"), "value out of range [xadvance=8193]"},
        {font("char id=48 page=1"), "value out of range [page=1]"},
        {font("chars count=1\nchar id=48\nchar id=49\n"), "more glyphs than declared"},
        {"common lineHeight=30\npage id=0 file=\"../secret.png\"", "page file outside the font's folder"},
        {"common lineHeight=30\npage id=0 file=\"/etc/x.png\"", "page file outside the font's folder"},
        {"common lineHeight=30\npage id=3 file=\"a.png\"", "value out of range [id=3]"},
    };
    for (const Case& c : cases) {
        BMFontConfiguration table;
        std::string error;
        EXPECT_FALSE(table.parse(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.reason) << c.text;
        // Refusal leaves no half-filled table: the header from font() sets a line height of 30,
        // yet a fault in a later line brings it back to 0.
        EXPECT_EQ(table.getGlyphCount(), 0u) << c.text;
        EXPECT_FLOAT_EQ(table.getLineHeight(), 0.0f) << c.text;
    }
}

TEST_F(BMFontConfigurationTest, QuotedValuesWindowsLineEndsAndRepeatedGlyphsRead) {
    BMFontConfiguration table;
    std::string error;
    // The text mixes both kinds of line end and has a quoted name with a space in it. The repeated
    // id 48 counts once against the declared count of 1, so it is not taken as one glyph too many,
    // and the negative kerning amount does not cause a refusal.
    ASSERT_TRUE(
        table.parse("info face=\"Hit Numbers\" size=32\r\n" + font("chars count=1\r\n") +
                        "char id=48 xadvance=9\r\nchar id=48 xadvance=11\r\nkerning first=48 second=48 amount=-1",
                    &error))
        << error;
    EXPECT_EQ(table.getGlyphCount(), 1u) << "a repeated id replaces the glyph";
    // Character '0' is code 48; the later line wins, giving 11 and not 9.
    EXPECT_FLOAT_EQ(table.getGlyph('0')->xAdvance, 11.0f);
}

TEST_F(BMFontConfigurationTest, AMissingFileGivesNoTableAndALine) {
    EXPECT_EQ(BMFontConfiguration::createWithFile("font/none.fnt"), nullptr);
    EXPECT_TRUE(log.contains("BMFontConfiguration::createWithFile() -> file not found [font/none.fnt]"));
    // The expected line is removed so that the check in TearDown finds an empty log.
    log.clear();
}

} // namespace
