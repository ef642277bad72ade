/*
 * Checks how Label breaks text into lines and derives its size from them, for system fonts
 * measured by FontFreeType and for bitmap fonts measured by their glyph table. Expected widths
 * mostly come from the same measuring object the label relies on, so the tests hold for the
 * installed font without fixed numbers. Each test starts and ends without a Director and must
 * leave the captured log empty, so a test that provokes failures has to clear it.
 */
#include "engine/Label.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/FontFreeType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::destroyInstance(); }
    void TearDown() override {
        engine::Director::destroyInstance();
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    LogCapture log;
};

// The fonts of the set-up script are what the game names; without them labels still
// measure, with the fixed-advance model.
bool robotoInstalled() { return engine::FontFreeType::getInstance()->hasRealFont("Roboto-Bold"); }

// A fixed advance per character would give "WWW" and "iii" the same width, so these comparisons
// pass only with real glyph metrics.
TEST_F(LabelTest, RealGlyphsGiveRealWidths) {
    ASSERT_TRUE(robotoInstalled()) << "fonts-roboto is part of scripts/setup";
    engine::FontFreeType* fonts = engine::FontFreeType::getInstance();
    const float bold = fonts->measureLine("Roboto-Bold", 28, std::string("Loading"));
    const float regular = fonts->measureLine("Roboto-Regular", 28, std::string("Loading"));
    EXPECT_GT(bold, regular);
    EXPECT_GT(fonts->measureLine("Roboto-Regular", 28, std::string("WWW")),
              fonts->measureLine("Roboto-Regular", 28, std::string("iii")));
    // Twice the size, twice the width (within the rounding of pixel sizes).
    EXPECT_NEAR(fonts->measureLine("Roboto-Regular", 56, std::string("Loading")), 2 * regular, 2.0f);
    EXPECT_NE(fonts->findFontFile("Roboto-Bold"), fonts->findFontFile("Roboto-Regular"));
    // An unknown name falls back to the regular face.
    EXPECT_EQ(fonts->findFontFile("NoSuchFont"), fonts->findFontFile("Roboto-Regular"));
}

TEST_F(LabelTest, ContentSizeIsThatOfTheLines) {
    engine::Label* label = engine::Label::createWithSystemFont("Hello", "Roboto-Bold", 28);
    const float line = label->getLineHeight();
    EXPECT_GT(line, 28.0f);
    // Exact equality is fine here: the label must report the very width the font object measures,
    // with nothing added for margins.
    EXPECT_EQ(label->getContentSize().width,
              engine::FontFreeType::getInstance()->measureLine("Roboto-Bold", 28, std::string("Hello")));
    EXPECT_EQ(label->getContentSize().height, line);
    label->setString("Hello\nWorld");
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getContentSize().height, 2 * line);
    label->setLineSpacing(3);
    // Spacing lies between lines and not after each one: two lines add 3 once.
    EXPECT_EQ(label->getContentSize().height, 2 * line + 3);
    label->setString("");
    // An empty string has no lines at all, so the height is 0 and not that of one blank line.
    EXPECT_EQ(label->getContentSize(), engine::Size(0, 0));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(LabelTest, AWidthWrapsAtSpacesAndCutsLongWords) {
    // A width of 150 with a height of 0 fixes the wrapping width and lets the height follow the
    // number of lines.
    engine::Label* label =
        engine::Label::createWithSystemFont("one two three four five six seven", "Roboto-Regular", 28,
                                            engine::Size(150, 0), engine::TextHAlignment::CENTER);
    EXPECT_GT(label->getStringNumLines(), 1);
    // The content width is the requested one, not that of the longest line, which may be shorter.
    EXPECT_EQ(label->getContentSize().width, 150.0f);
    EXPECT_EQ(label->getContentSize().height, label->getStringNumLines() * label->getLineHeight());
    std::string joined;
    for (size_t i = 0; i < label->getLines().size(); ++i) {
        EXPECT_LE(label->getLineWidths()[i], 150.0f) << label->getLines()[i];
        EXPECT_NE(label->getLines()[i].front(), ' ') << "no line starts with the space of its break";
        // Lines are joined with one space, so the original comes back only if each break used up
        // exactly the one space it stood on.
        joined += (i ? " " : "") + label->getLines()[i];
    }
    EXPECT_EQ(joined, "one two three four five six seven");

    // A word with no space to break at is cut; joining its pieces with nothing between them must
    // give it back whole.
    label->setString("Supercalifragilistic");
    EXPECT_GT(label->getStringNumLines(), 1);
    std::string whole;
    for (const std::string& line : label->getLines()) {
        whole += line;
    }
    EXPECT_EQ(whole, "Supercalifragilistic");
    label->setDimensions(150, 40);
    EXPECT_EQ(label->getContentSize(), engine::Size(150, 40)) << "a fixed height is kept";
}

TEST_F(LabelTest, BreakingWithoutSpacesFillsEachLineAsFarAsItFits) {
    ASSERT_TRUE(robotoInstalled());
    const std::string text = "ab cdefghij klmnop qrstuv wxyz";
    engine::FontFreeType* fonts = engine::FontFreeType::getInstance();
    // The width is exactly that of "ab cdefg", so that text must still fit: a line as wide as the
    // limit is not too wide.
    const float width = fonts->measureLine("Roboto-Regular", 20, std::string("ab cdefg"));
    engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Regular", 20, engine::Size(width, 0));
    // The lines are copied because the label lays its text out anew when the mode changes below.
    const std::vector<std::string> atSpaces = label->getLines();
    EXPECT_EQ(atSpaces.front(), "ab") << "the landed wrap moves the whole word down";

    label->setLineBreakWithoutSpace(true);
    ASSERT_GT(label->getStringNumLines(), 1);
    EXPECT_EQ(label->getLines().front(), "ab cdefg") << "the line breaks inside the word where it is full";
    EXPECT_LT(label->getStringNumLines(), static_cast<int>(atSpaces.size()));
    std::u32string joined;
    for (size_t i = 0; i < label->getLines().size(); ++i) {
        // Working in UTF-32 makes the first element a whole character, where a UTF-8 byte could be
        // just part of one.
        const std::u32string line = engine::FontFreeType::toUtf32(label->getLines()[i]);
        EXPECT_LE(label->getLineWidths()[i], width) << label->getLines()[i];
        ASSERT_FALSE(line.empty());
        EXPECT_NE(line.front(), U' ') << "the space of a break is dropped";
        if (i + 1 < label->getLines().size()) {
            // Nothing more would have fitted: the next character makes the line too wide.
            const std::u32string next = engine::FontFreeType::toUtf32(label->getLines()[i + 1]);
            EXPECT_GT(fonts->measureLine("Roboto-Regular", 20, line + next.substr(0, 1)), width)
                << label->getLines()[i];
        }
        joined += line;
    }
    // Spaces at breaks are dropped, so both sides are compared without any spaces; the other
    // characters must match in number and order.
    auto letters = [](std::u32string s) {
        s.erase(std::remove(s.begin(), s.end(), U' '), s.end());
        return s;
    };
    EXPECT_EQ(letters(joined), letters(engine::FontFreeType::toUtf32(text))) << "no character is lost";
    EXPECT_EQ(label->getContentSize().height, label->getStringNumLines() * label->getLineHeight());
}

// Layout work grows with the text, not with its square: a 20,000-character message
// (one long word, or words) measures each character a few times only.
TEST_F(LabelTest, WrappingMeasuresEachCharacterABoundedNumberOfTimes) {
    ASSERT_TRUE(robotoInstalled());
    const size_t length = 20000;
    std::string words;
    while (words.size() < length) {
        words += "lorem ipsum dolor ";
    }
    // Three shapes strain different paths: one word without a break, many short words, and a long
    // run of spaces before a word.
    const std::string texts[] = {std::string(length, 'x'), words, std::string(length, ' ') + "end"};
    engine::FontFreeType* fonts = engine::FontFreeType::getInstance();
    for (const std::string& text : texts) {
        // The counter belongs to the shared font object and keeps growing, so only its increase
        // during this label's layout counts.
        const uint64_t before = fonts->getMeasuredGlyphCount();
        engine::Label* label = engine::Label::createWithSystemFont(text, "Roboto-Regular", 20, engine::Size(300, 0));
        ASSERT_NE(label, nullptr);
        EXPECT_GT(label->getStringNumLines(), 10) << text.substr(0, 20);
        // For 20,000 characters the bound is 80,000 measurements. Measuring every prefix of a line
        // anew would exceed it, as a line holds dozens of characters.
        EXPECT_LE(fonts->getMeasuredGlyphCount() - before, 4 * text.size()) << text.substr(0, 20);
    }
}

TEST_F(LabelTest, Utf8TextIsMeasuredByCharacters) {
    // Six Cyrillic letters take twelve bytes in UTF-8; the size must count the letters.
    EXPECT_EQ(engine::FontFreeType::toUtf32("Привет").size(), 6u);
    EXPECT_EQ(engine::FontFreeType::toUtf8(engine::FontFreeType::toUtf32("Привет, 世界")), "Привет, 世界");
    // Broken sequences become replacement marks instead of running past the end.
    EXPECT_EQ(engine::FontFreeType::toUtf32("a\xD0"), (std::u32string{U'a', 0xFFFD}));
    // 0x80 can only continue a sequence, so alone it becomes a mark, and decoding resumes at the
    // very next byte without swallowing the "z".
    EXPECT_EQ(engine::FontFreeType::toUtf32("\x80z"), (std::u32string{0xFFFD, U'z'}));
}

TEST_F(LabelTest, EffectsAreKept) {
    engine::Label* label = engine::Label::createWithSystemFont("x", "Roboto-Bold", 20);
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Size(2.0f, -3.464f));
    label->setTextColor(engine::Color4B(240, 223, 193, 255));
    EXPECT_TRUE(label->isOutlineEnabled());
    EXPECT_EQ(label->getOutlineSize(), 1);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowOffset(), engine::Size(2.0f, -3.464f));
    EXPECT_EQ(label->getTextColor(), engine::Color4B(240, 223, 193, 255));
    // One call takes away the outline and the shadow together.
    label->disableEffect();
    EXPECT_FALSE(label->isOutlineEnabled());
    EXPECT_FALSE(label->isShadowEnabled());
}

// The fixture font: "0" advances 20, "1" 12, "2" 19, "-" 14; lines are 30 high.
TEST_F(LabelTest, ABitmapFontLabelIsMeasuredByItsGlyphAdvances) {
    engine::FileUtils::getInstance()->addSearchPath(KVR_FIXTURES_DIR "/engine/", true);
    engine::Label* label = engine::Label::createWithBMFont("hit_numbers.fnt", "102");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getBMFontFilePath(), "hit_numbers.fnt");
    ASSERT_NE(label->getBMFontConfiguration(), nullptr);
    EXPECT_EQ(label->getString(), "102");
    // The width is 12 + 20 + 19 = 51, and the height is one line of 30.
    EXPECT_EQ(label->getContentSize(), engine::Size(51, 30));
    label->setString("-1x\n0");
    EXPECT_EQ(label->getLines(), (std::vector<std::string>{"-1x", "0"}));
    // "-1x" measures 14 + 12 + 0 = 26 and "0" measures 20. The unknown "x" stays in the text of
    // the line, and the wider line sets the content width.
    EXPECT_EQ(label->getLineWidths(), (std::vector<float>{26, 20})) << "a glyph the font lacks takes no room";
    EXPECT_EQ(label->getContentSize(), engine::Size(26, 60));
}

TEST_F(LabelTest, AMissingOrBrokenBitmapFontGivesAnEmptyLabel) {
    TempDir dir;
    dir.write("broken.fnt", "common lineHeight=0\n");
    engine::FileUtils::getInstance()->addSearchPath(dir.path(), true);
    struct Case {
        const char* file;
        const char* line;
    };
    const Case cases[] = {
        {"absent.fnt", "BMFontConfiguration::createWithFile() -> file not found [absent.fnt]"},
        {"broken.fnt",
         "BMFontConfiguration::createWithFile() -> broken font, value out of range [lineHeight=0] [broken.fnt]"},
    };
    for (const Case& c : cases) {
        engine::Label* label = engine::Label::createWithBMFont(c.file, "123");
        // A font that can't be loaded gives a label without text, not a null pointer, so the "123"
        // passed in is dropped.
        ASSERT_NE(label, nullptr) << c.file;
        EXPECT_EQ(label->getString(), "") << c.file;
        EXPECT_EQ(label->getBMFontConfiguration(), nullptr) << c.file;
        EXPECT_EQ(label->getContentSize(), engine::Size()) << c.file;
        EXPECT_TRUE(log.contains(c.line)) << c.file;
    }
    // The failure lines were provoked on purpose; left in place they would fail the check in
    // TearDown().
    log.clear();
}

} // namespace
