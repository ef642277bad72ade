/*
 * Checks the validator that looks for tile ids lying outside their tileset image and draws its
 * findings over the map. The fixture writes a small map to the resources and builds the live map
 * from the same text; doValidate() reads the file again, while the drawing hangs on the live map.
 * It returns an empty string on success or an error text, and validate() shows the outcome in a
 * message box. The static helpers for tile ids and layer tilesets are also tested alone, on data
 * built in memory.
 */
#include "battle/world/TiledMapValidator.h"

#include "../BattleFixture.h"
#include "../MapFiles.h"
#include "LogCapture.h"
#include "TmxText.h"
#include "engine/DrawNode.h"
#include "engine/MessageBox.h"
#include "engine/TMXMapInfo.h"
#include "engine/TMXTiledMap.h"
#include "engine/TMXTilesetInfo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::DrawNode;

// The message box keeps its shown messages in static state, so the list is emptied on both sides
// of a test. Without that, a check for exactly one message would depend on the tests run before
// it.
class TiledMapValidatorTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        engine::MessageBox::clearShown();
    }
    void TearDown() override {
        engine::MessageBox::clearShown();
        BattleFixture::TearDown();
    }

    // A 2 x 2 map of 64-pixel tiles on one tileset "tiles.png" (first id 1).
    std::unique_ptr<TiledMapValidator> validator(const std::string& name, const std::vector<uint32_t>& gids,
                                                 const std::string& image = "tiles.png") {
        // A 256-pixel image with 64-pixel tiles holds 4 x 4 = 16 tiles, so ids 1 to 16 are good
        // and 17 is the first bad one.
        const std::string text = tmx_text::map(
            2, 2, 64, tmx_text::tileset(1, image, 64, 256) + tmx_text::layer("ground", 2, 2, tmx_text::csv(gids)));
        // The file must exist under the validator's name before doValidate() runs, since that is
        // where the map data is read from.
        resources.write(name + ".tmx", text);
        map = engine::TMXTiledMap::createWithXML(text, "");
        return std::make_unique<TiledMapValidator>(name, map);
    }

    // Counting by kind keeps the checks free of the order in which lines and circles are drawn.
    static size_t count(const DrawNode* node, DrawNode::Kind kind) {
        size_t n = 0;
        for (const DrawNode::Shape& shape : node->getShapes()) {
            n += shape.kind == kind ? 1 : 0;
        }
        return n;
    }

    // Set by validator() and null until then. The fixture does not release it.
    engine::TMXTiledMap* map = nullptr;
};

TEST_F(TiledMapValidatorTest, TheDrawingHangsUnderTheMapAsDebug) {
    map_files::png(resources, "tiles.png", 256, 256);
    std::unique_ptr<TiledMapValidator> check = validator("m", {1, 2, 3, 4});
    DrawNode* node = check->getDrawNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), map);
    EXPECT_EQ(node->getName(), "debug");
    EXPECT_EQ(node->getLocalZOrder(), 10000);
    EXPECT_EQ(node->getCameraMask(), 2);
    EXPECT_EQ(node->getLineWidth(), 2.0f);
    // Both validators share one map, so the second must take the "debug" name over and detach the
    // first drawing, or the map would carry two.
    TiledMapValidator second("m", map);
    EXPECT_EQ(map->getChildByName("debug"), second.getDrawNode()) << "a new validator replaces the drawing";
    EXPECT_EQ(node->getParent(), nullptr);
}

TEST_F(TiledMapValidatorTest, ACleanMapSucceedsWithGridAndGreenMarks) {
    map_files::png(resources, "tiles.png", 256, 256);
    // Flip flags do not count: 16 with all three flags is still tile 16.
    std::unique_ptr<TiledMapValidator> check = validator("clean", {1, 0, 16u | 0xE0000000u, 5});
    EXPECT_EQ(check->doValidate(), "");
    const DrawNode* node = check->getDrawNode();
    EXPECT_EQ(count(node, DrawNode::Kind::LINE), 6u) << "three lines each way on a 2 x 2 grid";
    EXPECT_EQ(count(node, DrawNode::Kind::CIRCLE), 3u) << "empty cells get no mark";
    for (const DrawNode::Shape& shape : node->getShapes()) {
        if (shape.kind == DrawNode::Kind::CIRCLE) {
            EXPECT_EQ(shape.fillColor.g, 1.0f);
            EXPECT_EQ(shape.segments, 16u);
            EXPECT_EQ(shape.radius, 32.0f);
        }
    }
    // The six grid lines come first, so index 6 is the first mark. The map is 2 x 64 = 128 high
    // with y pointing up, which puts the middle of the top left cell at (32, 128 - 32) = (32, 96).
    const DrawNode::Shape& first = node->getShapes()[6];
    EXPECT_EQ(first.points[0], engine::Vec2(32, 96)) << "the file's top row is drawn at the top";
    check->validate();
    ASSERT_EQ(engine::MessageBox::getShown().size(), 1u);
    EXPECT_EQ(engine::MessageBox::getShown()[0].title, "clean validation");
    EXPECT_EQ(engine::MessageBox::getShown()[0].message, "Succeeded");
}

TEST_F(TiledMapValidatorTest, ATileBeyondTheImageIsMarkedRedAndTheLayerReported) {
    map_files::png(resources, "tiles.png", 256, 256);
    // Id 16 is the last tile of the image and 17 is one past it, so one of the four cells is
    // wrong.
    std::unique_ptr<TiledMapValidator> check = validator("bad", {1, 16, 17, 2});
    EXPECT_EQ(check->doValidate(), "Found invalid tiles on layer:ground");
    size_t red = 0;
    for (const DrawNode::Shape& shape : check->getDrawNode()->getShapes()) {
        // The kind is tested along with the colour, so a grid line cannot be counted as a red
        // mark.
        red += shape.kind == DrawNode::Kind::CIRCLE && shape.fillColor.r == 1.0f ? 1 : 0;
    }
    EXPECT_EQ(red, 1u) << "the marks stay drawn";
    check->validate();
    EXPECT_EQ(engine::MessageBox::getShown().back().message, "Found invalid tiles on layer:ground");
}

TEST_F(TiledMapValidatorTest, TilesOfA256TilesetOf64PixelTiles) {
    engine::TMXTilesetInfo* tileset = engine::TMXTilesetInfo::create();
    tileset->firstGid = 1;
    tileset->tileSize = engine::Size(64, 64);
    tileset->imageSize = engine::Size(256, 256);
    for (uint32_t id = 1; id <= 16; ++id) {
        EXPECT_TRUE(TiledMapValidator::isTileValid(id, tileset)) << id;
    }
    EXPECT_FALSE(TiledMapValidator::isTileValid(17, tileset));
    EXPECT_FALSE(TiledMapValidator::isTileValid(0, tileset)) << "below the first id";
    // Tile 16 is in the fourth column and fourth row, so its lower edge is at 4 x 64 = 256. An
    // image height of 255.5 is still accepted, 255 is not.
    tileset->imageSize = engine::Size(256, 255.5f);
    EXPECT_TRUE(TiledMapValidator::isTileValid(16, tileset)) << "half a pixel short still fits";
    tileset->imageSize = engine::Size(256, 255);
    EXPECT_FALSE(TiledMapValidator::isTileValid(16, tileset));
}

TEST_F(TiledMapValidatorTest, ALayerDrawsFromTheLastTilesetItReaches) {
    // Tilesets start at ids 1 and 5. Layer "high" uses 2 and 6, and 6 reaches the second tileset,
    // so "b.png" wins for the layer as a whole. In "flipped" the id is 5 once the flag bit is
    // gone; unmasked it would be a huge number. A layer of zeros has no tileset and gives null.
    const std::string text = tmx_text::map(2, 1, 8,
                                           tmx_text::tileset(1, "a.png", 8, 16) + tmx_text::tileset(5, "b.png", 8, 16) +
                                               tmx_text::layer("low", 2, 1, tmx_text::csv({1, 0})) +
                                               tmx_text::layer("high", 2, 1, tmx_text::csv({2, 6})) +
                                               tmx_text::layer("flipped", 2, 1, tmx_text::csv({0, 0x80000005u})) +
                                               tmx_text::layer("none", 2, 1, tmx_text::csv({0, 0})));
    engine::TMXMapInfo* info = engine::TMXMapInfo::createWithXML(text, "");
    ASSERT_NE(info, nullptr);
    const auto& layers = info->getLayers();
    EXPECT_EQ(TiledMapValidator::getTilesetForLayer(info, layers[0])->sourceImage, "a.png");
    EXPECT_EQ(TiledMapValidator::getTilesetForLayer(info, layers[1])->sourceImage, "b.png");
    EXPECT_EQ(TiledMapValidator::getTilesetForLayer(info, layers[2])->sourceImage, "b.png");
    EXPECT_EQ(TiledMapValidator::getTilesetForLayer(info, layers[3]), nullptr);
}

TEST_F(TiledMapValidatorTest, AMissingTilesetImageIsReportedAndNothingDrawn) {
    LogCapture::expect("TextureCache::addImage() -> file not found [missing.png]");
    std::unique_ptr<TiledMapValidator> check;
    {
        LogCapture log;
        check = validator("noimage", {1, 1, 1, 1}, "missing.png");
        // Lines logged while the map was built are dropped here, so the comparison below sees just
        // what doValidate() logs.
        log.clear();
        EXPECT_EQ(check->doValidate(), "Cannot load tileset texture:missing.png");
        EXPECT_EQ(log.lines(), std::vector<std::string>({"TextureCache::addImage() -> file not found [missing.png]"}));
    }
    // The texture is checked before the drawing starts, so not even the grid appears.
    EXPECT_TRUE(check->getDrawNode()->getShapes().empty());
}

TEST_F(TiledMapValidatorTest, AMapThatNoLongerParsesIsReported) {
    LogCapture::expect("TMXMapInfo::parse() -> broken XML [Error parsing start element tag at 3]");
    map_files::png(resources, "tiles.png", 256, 256);
    std::unique_ptr<TiledMapValidator> check = validator("gone", {1, 1, 1, 1});
    // The live map was built from good text and stays intact. Breaking the file afterwards shows
    // that validation goes by the file, and the capture starts after this so that one log line is
    // expected.
    resources.write("gone.tmx", "<map");
    LogCapture log;
    EXPECT_EQ(check->doValidate(), "Cannot parse map data of map:gone");
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
