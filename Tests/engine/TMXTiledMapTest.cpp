/*
 * Turns TMX maps, given as text or as files, into nodes and checks the tile layers, textures and
 * object groups that come out, then the maps that must be refused. The fixture gives each test a
 * new temporary resource root with three small images and discards the director on both sides, so
 * textures and nodes do not carry over. Most tests parse one sample map whose image folder is a
 * parameter. Log output is part of what is checked: tear-down demands an empty log, so a test that
 * provokes messages has to compare them and then clear them.
 */
#include "engine/TMXTiledMap.h"

#include "LogCapture.h"
#include "PngWriter.h"
#include "TempDir.h"
#include "TmxText.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/TMXLayer.h"
#include "engine/TMXTilesetInfo.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::TMXLayer;
using engine::TMXTiledMap;

class TMXTiledMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(dir.path());
        files->setSearchPaths({});
        // The file lookup is shared by the tests in this process, while the root directory is new
        // for each one, so remembered paths must go.
        files->purgeCachedEntries();
        for (const char* image : {"maps/isles.png", "maps/sea0.png", "maps/sea1.png"}) {
            std::filesystem::create_directories(dir.file("maps"));
            // The 2 x 2 pixels of four channels make 16 samples. A failed assertion in SetUp keeps
            // gtest from running the test body, so no test starts with an image missing.
            ASSERT_TRUE(writeFile(dir.file(image), writeRgbaPng(2, 2, std::vector<uint16_t>(16, 0x40))));
        }
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        // The director goes first, so messages logged while it shuts down count too. The streamed
        // text is evaluated only when the expectation fails, which is why front() is not called on
        // an empty list.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    // 4 x 2 tiles of 16 pixels: islands, water (hidden, half opaque) and an empty layer.
    static std::string mapText(const std::string& imageFolder) {
        // A tile id picks the tileset with the highest first id not above it: 1 to 4 belong to the
        // one starting at 1, 5 and 6 to the one starting at 5, and 0 is an empty cell. The object
        // group stands between two layers to show that it takes no place among the children.
        return tmx_text::map(
            4, 2, 16,
            tmx_text::tileset(1, imageFolder + "isles.png", 16, 32) +
                tmx_text::tileset(5, imageFolder + "sea0.png", 16, 32) +
                tmx_text::layer("islands", 4, 2, tmx_text::csv({1, 2, 0, 0, 3, 4, 0, 0})) +
                "<objectgroup name=\"team0\">\n <object name=\"s0\" x=\"8\" y=\"8\"/>\n</objectgroup>\n" +
                tmx_text::layer("water", 4, 2, tmx_text::base64Data({5, 5, 5, 5, 6, 6, 6, 6}, "zlib"),
                                " visible=\"0\" opacity=\"0.5\"") +
                tmx_text::layer("critical_area", 4, 2, tmx_text::csv(std::vector<uint32_t>(8, 0))));
    }

    TempDir dir;
    LogCapture log;
};

TEST_F(TMXTiledMapTest, TileLayersAreChildrenInFileOrder) {
    TMXTiledMap* map = TMXTiledMap::createWithXML(mapText("maps/"), "");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapSize(), Size(4, 2));
    EXPECT_EQ(map->getTileSize(), Size(16, 16));
    EXPECT_EQ(map->getContentSize(), Size(64, 32));
    ASSERT_EQ(map->getChildrenCount(), 3u);
    const std::vector<std::string> names = {"islands", "water", "critical_area"};
    for (size_t i = 0; i < names.size(); ++i) {
        auto* layer = dynamic_cast<TMXLayer*>(map->getChildren()[i]);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getLayerName(), names[i]);
        EXPECT_EQ(layer->getName(), names[i]);
        // The z-order counts tile layers only: water gets 1 and critical_area gets 2, although an
        // object group lies between them in the text.
        EXPECT_EQ(layer->getLocalZOrder(), static_cast<int>(i));
        EXPECT_EQ(layer->getContentSize(), Size(64, 32));
        EXPECT_EQ(layer, map->getLayer(names[i]));
    }
    TMXLayer* islands = map->getLayer("islands");
    ASSERT_NE(islands->getTileSet(), nullptr);
    EXPECT_EQ(islands->getTileSet()->sourceImage, "maps/isles.png");
    ASSERT_NE(islands->getTexture(), nullptr);
    EXPECT_EQ(islands->getTexture()->getPixelsWide(), 2);
    // Column 1 of row 1 is entry 1 * 4 + 1 = 5 of the list, which holds 4. Rows count from the top
    // here.
    EXPECT_EQ(islands->getTileGIDAt(1, 1), 4u);
    EXPECT_TRUE(islands->isVisible());

    TMXLayer* water = map->getLayer("water");
    EXPECT_EQ(water->getTileSet()->sourceImage, "maps/sea0.png");
    EXPECT_FALSE(water->isVisible());
    // Half of 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ(water->getOpacity(), 128);
    TMXLayer* critical = map->getLayer("critical_area");
    EXPECT_EQ(critical->getTileSet(), nullptr) << "no tiles, no tileset";
    EXPECT_EQ(critical->getTexture(), nullptr);
    EXPECT_EQ(map->getLayer("missing"), nullptr);

    ASSERT_NE(map->getObjectGroup("team0"), nullptr);
    // Object positions are flipped to count y from the bottom: the map is 2 * 16 = 32 high, so y 8
    // in the text becomes 32 - 8 = 24.
    EXPECT_EQ(map->getObjectGroup("team0")->getObject("s0").at("y").asFloat(), 24.0f);
    EXPECT_EQ(map->getObjectGroup("team1"), nullptr);
}

TEST_F(TMXTiledMapTest, ALayerFromASecondParseJoinsTheFirstMap) {
    TMXTiledMap* map = TMXTiledMap::createWithXML(mapText("maps/"), "");
    TMXTiledMap* copy = TMXTiledMap::createWithXML(mapText("maps/"), "");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(copy, nullptr);
    TMXLayer* islands = copy->getLayer("islands");
    // Removal drops the old parent's reference, which may be the last one. This extra reference
    // carries the layer across until the new map holds it, and is given back right after addChild.
    islands->retain();
    islands->removeFromParent();
    map->addChild(islands);
    islands->release();
    // The blend function is set before the texture on purpose of the check below: changing the
    // texture must leave a blend function chosen earlier as it was.
    islands->setBlendFunc({engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE});
    engine::Texture2D* frame = engine::Director::getInstance()->getTextureCache()->addImage("maps/sea1.png");
    islands->setTexture(frame);
    EXPECT_EQ(map->getChildrenCount(), 4u);
    EXPECT_EQ(map->getLayer("islands"), map->getChildren()[0]) << "the map's own layer is found first";
    EXPECT_EQ(map->getChildren()[1], islands) << "z-order 0, after the map's own layer of z 0";
    EXPECT_EQ(islands->getTexture(), frame);
    EXPECT_EQ(islands->getBlendFunc(), (engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE}));
    EXPECT_EQ(copy->getLayer("islands"), nullptr);
}

TEST_F(TMXTiledMapTest, AMapFileNamesItsImagesFromItsFolder) {
    // The text names bare files such as isles.png, so the folder in the expected source image can
    // come only from the path of the map file.
    dir.write("maps/straits.tmx", mapText(""));
    TMXTiledMap* map = TMXTiledMap::create("maps/straits.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLayer("islands")->getTileSet()->sourceImage, "maps/isles.png");
    EXPECT_NE(map->getLayer("islands")->getTexture(), nullptr);
}

TEST_F(TMXTiledMapTest, MissingOrRefusedMapsGiveNoNode) {
    // The messages are announced before the call that logs them. The order of the announcements
    // does not matter, but the comparison below does fix the order of the lines: the file lookup
    // reports first, then the map reader.
    LogCapture::expect("TMXMapInfo::create() -> cannot read map [maps/none.tmx]");
    LogCapture::expect("engine::FileUtils -> file not found [maps/none.tmx]");
    EXPECT_EQ(TMXTiledMap::create("maps/none.tmx"), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>({"engine::FileUtils -> file not found [maps/none.tmx]",
                                                     "TMXMapInfo::create() -> cannot read map [maps/none.tmx]"}));
    // Clearing here lets the next comparison see the parser's message alone.
    log.clear();
    // A layer of 2 x 1 needs two tile ids and gets one, so the whole map is refused rather than
    // padded.
    EXPECT_EQ(TMXTiledMap::createWithXML(tmx_text::map(2, 1, 8, tmx_text::layer("w", 2, 1, tmx_text::csv({1}))), ""),
              nullptr);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>({"TMXMapInfo::parse() -> tile data does not match the layer size [w]"}));
    log.clear();
}

TEST_F(TMXTiledMapTest, AMissingTilesetImageLeavesTheLayerWithoutTexture) {
    LogCapture::expect("TextureCache::addImage() -> file not found [maps/gone.png]");
    LogCapture::expect("engine::FileUtils -> file not found [maps/gone.png]");
    const std::string text = tmx_text::map(2, 1, 8,
                                           tmx_text::tileset(1, "maps/gone.png", 8, 16) +
                                               tmx_text::layer("islands", 2, 1, tmx_text::csv({1, 1})));
    // A missing image is milder than bad tile data: the map and its layer are still made, and the
    // tileset keeps the path that failed to load.
    TMXTiledMap* map = TMXTiledMap::createWithXML(text, "");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getLayer("islands"), nullptr);
    EXPECT_EQ(map->getLayer("islands")->getTexture(), nullptr);
    EXPECT_EQ(map->getLayer("islands")->getTileSet()->sourceImage, "maps/gone.png");
    EXPECT_EQ(log.lines(), std::vector<std::string>({"engine::FileUtils -> file not found [maps/gone.png]",
                                                     "TextureCache::addImage() -> file not found [maps/gone.png]"}));
    log.clear();
}

} // namespace
