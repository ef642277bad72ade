/*
 * Steps floating labels and hit numbers through their one-second life and checks their motion,
 * fading, font and colour. The fixture puts the fonts in place, builds the scene and seeds the
 * random source; added() places a node in the 2D world and run() advances it by hand. Two tests
 * watch a text over time, one of them with the battle paused half-way. The third compares freshly
 * created nodes with a table of expected looks.
 */
#include "battle/view/FlyingNode.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "battle/view/FlyingNumber.h"
#include "battle/view/FlyingText.h"
#include "engine/Label.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using engine::Vec2;

constexpr float kDt = 1.0f / 60.0f;

// A battle with the fixture font as both hit-number fonts.
class FlyingNodeTest : public BattleFixture {
protected:
    void SetUp() override {
        std::filesystem::create_directories(resources.file("font"));
        for (const char* name : {"font/hit_numbers.fnt", "font/hit_numbers_critical.fnt"}) {
            // One fixture font serves under both names, so the tests tell normal from critical by
            // the path alone. Overwriting keeps the copy from failing when the file is already
            // there.
            std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/hit_numbers.fnt", resources.file(name),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        engine::Random::presentation().seed(7);
    }

    // Steps `node` until `seconds` have passed (or it has gone).
    static void run(FlyingNode* node, float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.2333 s is 13.998 frames and
        // gives 14, where plain truncation would give 13.
        const int steps = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < steps && node->getParent(); ++i) {
            node->update(kDt);
        }
    }

    // Passes null through, so that a failed creation is reported by the caller's own assertion and
    // does not crash here.
    FlyingNode* added(FlyingNode* node) {
        if (node) {
            scene->addToWorld2d(node, 100);
        }
        return node;
    }

    LogCapture log;
};

TEST_F(FlyingNodeTest, ALabelJumpsUpFallsBackAndFadesWithinASecond) {
    FlyingNode* node = added(FlyingText::createWith(scene, Vec2(100, 100), "miss", 0));
    ASSERT_NE(node, nullptr);
    // The node removes itself from the world at the end of its life. This reference keeps it
    // readable until the release at the end of the test.
    node->retain();
    engine::Label* label = node->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), node);
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_GE(node->getSpeed(), 500.0f);
    EXPECT_LE(node->getSpeed(), 515.0f);
    // The fade-in takes 0.1 s, so three frames bring the opacity to half of 255.
    run(node, 0.05f);
    EXPECT_NEAR(label->getOpacity(), 127, 2) << "half-way through the fade-in";
    run(node, 0.05f);
    EXPECT_NEAR(label->getOpacity(), 255, 1);
    run(node, 0.4f);
    EXPECT_NEAR(label->getOpacity(), 255, 1) << "until half a second before the end";
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-4f);
    // From y = 100, a start at 500 against a pull of 1000 gives 500 * 0.5 - 500 * 0.25 = 125 units
    // of rise. A start at 515 adds 7.5 more, which the tolerance of 8 covers.
    EXPECT_NEAR(node->getPositionY(), 225.0f, 8.0f) << "at 0.5 s";
    run(node, 0.25f);
    EXPECT_NEAR(label->getOpacity(), 127, 3) << "at 0.75 s";
    // The runs so far add up to 3 + 3 + 24 + 15 + 14 = 59 frames, one short of a second, so the
    // node must still be there. The two frames that follow cross the end.
    run(node, 0.2333f);
    EXPECT_NEAR(node->getPositionY(), 100.0f, 18.0f) << "back near the start";
    ASSERT_NE(node->getParent(), nullptr);
    run(node, 2 * kDt);
    EXPECT_EQ(node->getParent(), nullptr) << "gone after one second";
    node->release();
}

TEST_F(FlyingNodeTest, APausedBattleHoldsTheLabel) {
    FlyingNode* node = added(FlyingText::createWith(scene, Vec2(0, 0), "x", 0));
    ASSERT_NE(node, nullptr);
    run(node, 0.2f);
    const float y = node->getPositionY();
    scene->paused = true;
    // Two seconds would outlast the label's whole life, so its survival shows that its clock
    // stands still as well as its position.
    run(node, 2.0f);
    EXPECT_EQ(node->getPositionY(), y);
    EXPECT_NEAR(node->getElapsed(), 0.2f, 1e-3f);
    EXPECT_NE(node->getParent(), nullptr);
    scene->paused = false;
    // 0.2 s were used before the pause, so the remaining 0.8 s fit into this run.
    run(node, 1.0f);
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(FlyingNodeTest, NumbersAndTextsTakeTheirFontAndColourByType) {
    struct Case {
        FlyingNode* node;
        const char* font;
        engine::Color3B color;
        const char* text;
    };
    const engine::Color3B white(255, 255, 255);
    // The nodes are not added to the world, as their look is settled on creation. Type 2 changes
    // the font of a number but the colour of a text, and the unlisted type 5 falls back to white.
    // An empty font path marks a label drawn with a system font.
    const Case cases[] = {
        {FlyingNumber::createWith(scene, Vec2(), 120, 0), "font/hit_numbers.fnt", white, "120"},
        {FlyingNumber::createWith(scene, Vec2(), 120, 1), "font/hit_numbers.fnt", engine::Color3B(255, 255, 0), "120"},
        {FlyingNumber::createWith(scene, Vec2(), 120, 2), "font/hit_numbers_critical.fnt", white, "120"},
        {FlyingNumber::createGreen(scene, Vec2(), 40), "font/hit_numbers.fnt", engine::Color3B(0, 255, 0), "40"},
        {FlyingText::createWith(scene, Vec2(), "miss", 1), "", engine::Color3B(255, 255, 0), "miss"},
        {FlyingText::createWith(scene, Vec2(), "miss", 2), "", engine::Color3B(255, 0, 0), "miss"},
        {FlyingText::createWith(scene, Vec2(), "miss", 5), "", white, "miss"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.node, nullptr) << c.text;
        engine::Label* label = c.node->getLabel();
        ASSERT_NE(label, nullptr) << c.text;
        EXPECT_EQ(label->getBMFontFilePath(), c.font) << c.text;
        EXPECT_EQ(label->getColor(), c.color) << c.font << " " << c.text;
        EXPECT_EQ(label->getString(), c.text) << c.font;
    }
    // The indices here and below rely on the order of the table: 0 is a plain number, 6 a text.
    EXPECT_EQ(cases[0].node->getLabel()->getContentSize(), engine::Size(51, 30)) << "measured by the fixture's glyphs";
    EXPECT_EQ(cases[6].node->getLabel()->getSystemFontName(), "Roboto-Regular");
    EXPECT_FLOAT_EQ(cases[6].node->getLabel()->getSystemFontSize(), 14.0f);
}

} // namespace
