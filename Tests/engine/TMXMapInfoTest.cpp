/*
 * Builds small map texts with helper functions, parses them with createWithXML() and compares the
 * resulting layers, tilesets, object groups and properties. A map that parses must do so without a
 * log line, while a refused map gives null and exactly one line with the reason. Tile gids carry
 * flip flags in their high bits: layers keep them, and the lookups for tilesets and rectangles
 * ignore them. Object positions are turned from the file's downward y to an upward y.
 */
#include "engine/TMXMapInfo.h"

#include "LogCapture.h"
#include "TmxText.h"
#include "engine/TMXTilesetInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Size;
using engine::TMXMapInfo;
using engine::Value;
using engine::ValueMap;

class TMXMapInfoTest : public ::testing::Test {
protected:
    // Fails a test in which a valid map caused a message, and shows the first such line.
    void TearDown() override { EXPECT_TRUE(log.lines().empty()) << log.lines().front(); }

    LogCapture log;
};

// 4 x 2 tiles; the second row starts with flipped copies of gids 2 and 5.
const std::vector<uint32_t> kGids = {1, 2, 0, 5, 0x80000002u, 0x40000005u | 0x20000000u, 0, 0};

TEST_F(TMXMapInfoTest, EveryTileEncodingGivesTheSameGids) {
    // The same eight gids in five spellings. Two of them have flag bits set, so an encoding that
    // read gids as signed or cut off high bits would show up here.
    const std::pair<const char*, std::string> encodings[] = {
        {"csv", tmx_text::csv(kGids)},
        {"base64", tmx_text::base64Data(kGids, "")},
        {"base64 zlib", tmx_text::base64Data(kGids, "zlib")},
        {"base64 gzip", tmx_text::base64Data(kGids, "gzip")},
        {"one element per tile", tmx_text::xmlTiles(kGids)},
    };
    for (const auto& [what, data] : encodings) {
        TMXMapInfo* info =
            TMXMapInfo::createWithXML(tmx_text::map(4, 2, 32, tmx_text::layer("islands", 4, 2, data)), "");
        ASSERT_NE(info, nullptr) << what;
        // Stops before the first layer is taken from an empty list.
        ASSERT_EQ(info->getLayers().size(), 1u) << what;
        const engine::TMXLayerInfo& layer = info->getLayers()[0];
        EXPECT_EQ(layer.name, "islands") << what;
        EXPECT_EQ(layer.tiles, kGids) << what;
        // Column 0 of row 1 is index 1 * 4 + 0 = 4, the first flipped gid, with its flag still
        // set.
        EXPECT_EQ(layer.getTileGIDAt(0, 1), 0x80000002u) << what << ": row 1 is the file's second row";
        // Column 4 lies outside the row and gives 0; it must not run on into index 4, which is the
        // first tile of the next row.
        EXPECT_EQ(layer.getTileGIDAt(4, 0), 0u) << what;
    }
}

TEST_F(TMXMapInfoTest, ReadsSizesTilesetsLayersAndTypedProperties) {
    // The two tilesets meet without a gap: the first has 64 / 32 = 2 columns and 2 rows, so gids 1
    // to 4, and the second starts at 5. The property "note" has its value as element text instead
    // of an attribute, which is how a line break is kept.
    const std::string body = "<properties>\n"
                             " <property name=\"title\" value=\"Straits\"/>\n"
                             " <property name=\"waves\" type=\"int\" value=\"3\"/>\n"
                             " <property name=\"speed\" type=\"float\" value=\"0.25\"/>\n"
                             " <property name=\"night\" type=\"bool\" value=\"true\"/>\n"
                             " <property name=\"note\">two\nlines</property>\n"
                             "</properties>\n" +
                             tmx_text::tileset(1, "isles.png", 32, 64) +
                             "<tileset firstgid=\"5\" name=\"sea\" tilewidth=\"16\" tileheight=\"16\" spacing=\"2\" "
                             "margin=\"1\">\n <image source=\"sea0.png\" width=\"37\" height=\"37\"/>\n</tileset>\n" +
                             tmx_text::layer("islands", 4, 2, tmx_text::csv({1, 2, 3, 4, 0, 0, 0, 0})) +
                             tmx_text::layer("water", 4, 2, tmx_text::csv({0, 0x80000006u, 0, 0, 0, 0, 0, 0}),
                                             " visible=\"0\" opacity=\"0.5\" offsetx=\"3\" offsety=\"4\"") +
                             tmx_text::layer("empty", 4, 2, tmx_text::csv(std::vector<uint32_t>(8, 0)));
    TMXMapInfo* info = TMXMapInfo::createWithXML(tmx_text::map(4, 2, 32, body), "maps");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getMapSize(), Size(4, 2));
    EXPECT_EQ(info->getTileSize(), Size(32, 32));
    EXPECT_EQ(info->getOrientation(), "orthogonal");
    const ValueMap& properties = info->getProperties();
    // Values are compared with their type, so "waves" has to be an int and "night" a bool, not
    // their texts.
    EXPECT_EQ(properties.at("title"), Value("Straits"));
    EXPECT_EQ(properties.at("waves"), Value(3));
    EXPECT_EQ(properties.at("speed"), Value(0.25f));
    EXPECT_EQ(properties.at("night"), Value(true));
    EXPECT_EQ(properties.at("note"), Value("two\nlines"));

    // Guards the two indexed reads that follow.
    ASSERT_EQ(info->getTilesets().size(), 2u);
    engine::TMXTilesetInfo* isles = info->getTilesets()[0];
    engine::TMXTilesetInfo* sea = info->getTilesets()[1];
    EXPECT_EQ(isles->sourceImage, "maps/isles.png") << "behind the resource path";
    EXPECT_EQ(isles->firstGid, 1);
    EXPECT_EQ(isles->imageSize, Size(64, 64));
    EXPECT_EQ(sea->tileSize, Size(16, 16));
    ASSERT_EQ(info->getLayers().size(), 3u);
    EXPECT_EQ(info->getTilesetForLayer(info->getLayers()[0]), isles);
    // 0x80000006 without its flag is 6, which falls in the tileset starting at 5. With the flag
    // left in, the gid would be a huge number.
    EXPECT_EQ(info->getTilesetForLayer(info->getLayers()[1]), sea) << "by the gid without its flip flag";
    // A layer of zeros uses no tile, so there is no tileset to name.
    EXPECT_EQ(info->getTilesetForLayer(info->getLayers()[2]), nullptr);
    const engine::TMXLayerInfo& water = info->getLayers()[1];
    EXPECT_FALSE(water.visible);
    // 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(water.opacity, 128);
    EXPECT_EQ(water.offset, engine::Vec2(3, 4));
    // A layer without these attributes is visible and fully opaque.
    EXPECT_TRUE(info->getLayers()[0].visible);
    EXPECT_EQ(info->getLayers()[0].opacity, 255);

    // Two columns of 16-pixel tiles with 2 pixels between and 1 around.
    EXPECT_EQ(sea->getRectForGID(5), Rect(1, 1, 16, 16));
    // Gid 6 is index 1, so column 1: the margin of 1 plus one tile and one gap, 1 + 16 + 2 = 19.
    EXPECT_EQ(sea->getRectForGID(6), Rect(19, 1, 16, 16));
    // Gid 7 is index 2. With two columns it begins the second row, at y = 1 + 18 = 19, and the
    // flip flag must not change that.
    EXPECT_EQ(sea->getRectForGID(7 | engine::kTMXFlippedVertically), Rect(1, 19, 16, 16));
}

TEST_F(TMXMapInfoTest, TileRectanglesOfASquareTileset) {
    engine::TMXTilesetInfo* tileset = engine::TMXTilesetInfo::create();
    tileset->firstGid = 1;
    tileset->tileSize = Size(64, 64);
    tileset->imageSize = Size(256, 256);
    EXPECT_EQ(tileset->getRectForGID(1), Rect(0, 0, 64, 64));
    // Four columns of 64 pixels: index 15 is column 3 in row 3, so both coordinates are 3 * 64 =
    // 192.
    EXPECT_EQ(tileset->getRectForGID(16), Rect(192, 192, 64, 64));
    // Index 16 would be row 4. The result is not clamped to the image, so a caller can get a
    // rectangle outside the texture.
    EXPECT_EQ(tileset->getRectForGID(17), Rect(0, 256, 64, 64)) << "below the image";
    tileset->imageSize = Size(0, 0);
    // With one column, index 2 lies in row 2, at y = 2 * 64 = 128. The column count must not
    // become 0, since the index is divided by it.
    EXPECT_EQ(tileset->getRectForGID(3), Rect(0, 128, 64, 64)) << "an unknown image is one column";
    // 3e9 is more than a signed 32-bit int can hold, so converting this size directly to int would
    // be undefined.
    tileset->imageSize = Size(3e9f, 3e9f);
    EXPECT_EQ(tileset->getRectForGID(1), Rect(0, 0, 64, 64)) << "a damaged size stays countable";
}

TEST_F(TMXMapInfoTest, ObjectsAreValueMapsMeasuredFromTheLowerLeftCorner) {
    // 10 x 10 tiles of 32 pixels: the map is 320 pixels high.
    const std::string group =
        "<objectgroup name=\"objects\" offsetx=\"2\" offsety=\"3\">\n"
        " <properties><property name=\"wave\" type=\"int\" value=\"2\"/></properties>\n"
        " <object id=\"7\" name=\"trigger_win\" type=\"box\" x=\"100\" y=\"100\" width=\"50\" height=\"20\">\n"
        "  <properties>\n"
        "   <property name=\"rot\" type=\"float\" value=\"45.5\"/>\n"
        "   <property name=\"x\" type=\"float\" value=\"999\"/>\n"
        "  </properties>\n"
        " </object>\n"
        " <object id=\"8\" name=\"mine1\" x=\"10\" y=\"300\">\n"
        "  <polygon points=\"0,0 20,0 20,-10\"/>\n"
        " </object>\n"
        " <object id=\"9\" name=\"path\" class=\"polyline\" x=\"0.5\" y=\"20\" rotation=\"30\">\n"
        "  <polyline points=\"0,0 -4.5,6.25\"/>\n"
        " </object>\n"
        " <object id=\"10\" name=\"rock\" gid=\"3\" x=\"64\" y=\"96\" width=\"32\" height=\"32\"/>\n"
        "</objectgroup>\n"
        "<objectgroup name=\"team0\"/>\n";
    TMXMapInfo* info = TMXMapInfo::createWithXML(tmx_text::map(10, 10, 32, group), "");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->getObjectGroups().size(), 2u);
    const engine::TMXObjectGroup& objects = info->getObjectGroups()[0];
    EXPECT_EQ(objects.getGroupName(), "objects");
    // The group's offset is kept as written in the file, with y not turned upwards.
    EXPECT_EQ(objects.getPositionOffset(), engine::Vec2(2, 3));
    EXPECT_EQ(objects.getProperty("wave"), Value(2));
    // An absent property gives a null value, so callers can ask without checking first.
    EXPECT_TRUE(objects.getProperty("missing").isNull());
    ASSERT_EQ(objects.getObjects().size(), 4u);

    const ValueMap& box = objects.getObject("trigger_win");
    EXPECT_EQ(box.at("name"), Value("trigger_win"));
    EXPECT_EQ(box.at("type"), Value("box"));
    EXPECT_EQ(box.at("id"), Value(7));
    // The object also has a custom property named x with 999; the position from its attribute
    // wins.
    EXPECT_EQ(box.at("x"), Value(100.0f)) << "a property never replaces the object's own key";
    EXPECT_EQ(box.at("y"), Value(200.0f)) << "320 - 100 - 20";
    EXPECT_EQ(box.at("width"), Value(50.0f));
    EXPECT_EQ(box.at("height"), Value(20.0f));
    EXPECT_EQ(box.at("rot"), Value(45.5f));
    // Only objects with an outline get this key, so its absence marks a plain box.
    EXPECT_EQ(box.count("points"), 0u);

    const ValueMap& polygon = objects.getObject("mine1");
    // This object has no height, so its y is 320 - 300 - 0 = 20.
    EXPECT_EQ(polygon.at("y"), Value(20.0f));
    // The key exists even when the file gives no type, so at() does not throw.
    EXPECT_EQ(polygon.at("type"), Value(""));
    const engine::ValueVector& points = polygon.at("points").asValueVector();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[2].asValueMap().at("x"), Value(20.0f));
    // The points are relative to the object and keep the file's downward y, unlike the object's
    // own position. Code that draws them has to turn their sign itself.
    EXPECT_EQ(points[2].asValueMap().at("y"), Value(-10.0f)) << "offsets stay as the file has them";

    const ValueMap& polyline = objects.getObject("path");
    EXPECT_EQ(polyline.at("type"), Value("polyline")) << "newer files call the type class";
    EXPECT_EQ(polyline.at("x"), Value(0.5f));
    EXPECT_EQ(polyline.at("rotation"), Value(30.0f));
    // Open lines have a key of their own, apart from the "points" of closed polygons, so the two
    // shapes can be told apart.
    const engine::ValueVector& line = polyline.at("polylinePoints").asValueVector();
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[1].asValueMap().at("x"), Value(-4.5f));
    EXPECT_EQ(line[1].asValueMap().at("y"), Value(6.25f));

    const ValueMap& tile = objects.getObject("rock");
    // 320 - 96 = 224, without taking off the height of 32 as is done for boxes.
    EXPECT_EQ(tile.at("y"), Value(224.0f)) << "a tile object's y is already its bottom";
    EXPECT_EQ(tile.at("gid"), Value(3u));

    // An unknown name gives an empty map, not an error.
    EXPECT_TRUE(objects.getObject("nothing").empty());
    // A group without objects is still listed, under its place in the file.
    EXPECT_TRUE(info->getObjectGroups()[1].getObjects().empty());
}

TEST_F(TMXMapInfoTest, LayersAndGroupsInsideGroupLayersAreRead) {
    // The group layers are flattened: their contents join the map's lists in file order at any
    // depth shown here, and the groups add no entries of their own.
    const std::string body = "<group name=\"sea\">\n" + tmx_text::layer("water", 2, 1, tmx_text::csv({1, 1})) +
                             "<group name=\"deeper\"><objectgroup name=\"team1\"/></group>\n</group>\n" +
                             tmx_text::layer("islands", 2, 1, tmx_text::csv({0, 1}));
    TMXMapInfo* info = TMXMapInfo::createWithXML(tmx_text::map(2, 1, 8, body), "");
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->getLayers().size(), 2u);
    EXPECT_EQ(info->getLayers()[0].name, "water");
    EXPECT_EQ(info->getLayers()[1].name, "islands");
    ASSERT_EQ(info->getObjectGroups().size(), 1u);
    EXPECT_EQ(info->getObjectGroups()[0].getGroupName(), "team1");
}

TEST_F(TMXMapInfoTest, RefusesBrokenMapsWithOneLine) {
    LogCapture::expect("TMXMapInfo::parse() -> broken base64 tile data in layer [bad]");
    LogCapture::expect("TMXMapInfo::parse() -> layer size out of range [big]");
    LogCapture::expect("TMXMapInfo::parse() -> map size out of range [0x2 tiles of 8x8]");
    LogCapture::expect("TMXMapInfo::parse() -> map size out of range [1x1 tiles of 100000x100000]");
    LogCapture::expect("TMXMapInfo::parse() -> map size out of range [70000x1 tiles of 1x1]");
    LogCapture::expect("TMXMapInfo::parse() -> tileset image size out of range [set1]");
    LogCapture::expect("TMXMapInfo::parse() -> tileset tile size out of range [set1]");
    LogCapture::expect("TMXMapInfo::parse() -> unknown tile compression [zlib in layer w]");
    LogCapture::expect("TMXMapInfo::parse() -> unknown tile compression [zstd in layer w]");
    LogCapture::expect("TMXMapInfo::parse() -> unknown tile encoding [hex in layer w]");
    LogCapture::expect("TMXMapInfo::parse() -> unsupported orientation [isometric]");
    const std::string fourTiles = tmx_text::csv({1, 1, 1, 1});
    // Five tiles, one more than the 2 x 2 layer it is used for, so surplus data behind compression
    // is noticed too.
    const std::string longZlib = tmx_text::base64Data({1, 1, 1, 1, 1}, "zlib");
    // One broken map and its log line, without the prefix that the loop adds.
    struct Case {
        std::string text;
        std::string line;
    };
    // Where tile data fails, the count decides: "short" needs 2 * 3 = 6 tiles and gets 4, "long"
    // needs 2 and gets 4. The value 4294967296 is 2^32, one more than a 32-bit gid can hold, and
    // is reported with the same line. AAAA is valid base64 but decodes to three zero bytes, which
    // are no zlib stream, while the * in AA*A is not in the base64 alphabet at all.
    const Case cases[] = {
        {"", "no map text []"},
        {"<tileset/>", "no map element []"},
        {tmx_text::map(2, 2, 8, "", " infinite=\"1\""), "infinite maps are not supported []"},
        {tmx_text::map(2, 2, 8, "").replace(tmx_text::map(2, 2, 8, "").find("orthogonal"), 10, "isometric"),
         "unsupported orientation [isometric]"},
        {tmx_text::map(1, 1, 100000, ""), "map size out of range [1x1 tiles of 100000x100000]"},
        {tmx_text::map(70000, 1, 1, ""), "map size out of range [70000x1 tiles of 1x1]"},
        {tmx_text::map(0, 2, 8, ""), "map size out of range [0x2 tiles of 8x8]"},
        {tmx_text::map(2, 2, 8, tmx_text::layer("big", 3, 2, fourTiles)), "layer size out of range [big]"},
        {tmx_text::map(2, 3, 8, tmx_text::layer("short", 2, 3, fourTiles)),
         "tile data does not match the layer size [short]"},
        {tmx_text::map(2, 1, 8, tmx_text::layer("long", 2, 1, fourTiles)),
         "tile data does not match the layer size [long]"},
        {tmx_text::map(2, 1, 8, tmx_text::layer("word", 2, 1, "<data encoding=\"csv\">1,x</data>")),
         "tile data does not match the layer size [word]"},
        {tmx_text::map(2, 1, 8, tmx_text::layer("huge", 2, 1, "<data encoding=\"csv\">1,4294967296</data>")),
         "tile data does not match the layer size [huge]"},
        {tmx_text::map(2, 2, 8, tmx_text::layer("b64", 2, 2, tmx_text::base64Data({1, 1, 1}, ""))),
         "tile data does not match the layer size [b64]"},
        {tmx_text::map(2, 2, 8, tmx_text::layer("z", 2, 2, longZlib)), "tile data does not match the layer size [z]"},
        {tmx_text::map(2, 3, 8, tmx_text::layer("g", 2, 3, tmx_text::base64Data({1, 1, 1, 1}, "gzip"))),
         "tile data does not match the layer size [g]"},
        {tmx_text::map(2, 2, 8,
                       tmx_text::layer("z", 2, 2, "<data encoding=\"base64\" compression=\"zlib\">AAAA</data>")),
         "tile data does not match the layer size [z]"},
        {tmx_text::map(2, 2, 8, tmx_text::layer("bad", 2, 2, "<data encoding=\"base64\">AA*A</data>")),
         "broken base64 tile data in layer [bad]"},
        {tmx_text::map(2, 2, 8, tmx_text::layer("w", 2, 2, "<data encoding=\"hex\">00</data>")),
         "unknown tile encoding [hex in layer w]"},
        {tmx_text::map(2, 2, 8,
                       tmx_text::layer("w", 2, 2, "<data encoding=\"base64\" compression=\"zstd\">AAAA</data>")),
         "unknown tile compression [zstd in layer w]"},
        {tmx_text::map(2, 2, 8,
                       tmx_text::layer("w", 2, 2, "<data encoding=\"csv\" compression=\"zlib\">1,1,1,1</data>")),
         "unknown tile compression [zlib in layer w]"},
        {tmx_text::map(2, 2, 8, "<tileset firstgid=\"1\" source=\"../shared.tsx\"/>\n"),
         "external tilesets are not supported [../shared.tsx]"},
        {tmx_text::map(2, 2, 8, tmx_text::tileset(1, "a.png", 0, 16)), "tileset tile size out of range [set1]"},
        {tmx_text::map(2, 2, 8, tmx_text::tileset(1, "a.png", 8, 2147483647)),
         "tileset image size out of range [set1]"},
    };
    for (const Case& c : cases) {
        // Each row must add exactly one line, so the lines of the row before have to go.
        log.clear();
        EXPECT_EQ(TMXMapInfo::createWithXML(c.text, ""), nullptr) << c.line;
        EXPECT_EQ(log.lines(), std::vector<std::string>({"TMXMapInfo::parse() -> " + c.line}));
    }
    log.clear();
    EXPECT_EQ(TMXMapInfo::createWithXML("<map width=\"2\"", ""), nullptr);
    // The rest of the line is in brackets and depends on the XML error, so only its beginning is
    // compared; index 0 means it is the first line.
    EXPECT_EQ(log.indexOfPrefix("TMXMapInfo::parse() -> broken XML ["), 0);
    EXPECT_EQ(log.lines().size(), 1u);
    log.clear();
}

TEST_F(TMXMapInfoTest, AllLayersTogetherAreBounded) {
    // Five full layers of 2048 x 2048 tiles pass each layer's bound but not the sum;
    // the fifth is refused before its data is read.
    const std::string data = tmx_text::base64Data(std::vector<uint32_t>(2048u * 2048u, 0), "zlib");
    std::string body;
    for (const char* name : {"a", "b", "c", "d"}) {
        // Each layer has 2048 * 2048 = 4194304 tiles. Four make 16777216, which is still accepted,
        // and a fifth would make 20971520.
        body += tmx_text::layer(name, 2048, 2048, data);
    }
    // The last layer has no data. If its tiles were read before the sum was checked, the message
    // would be about missing data and not about the total.
    body += tmx_text::layer("e", 2048, 2048, "");
    EXPECT_EQ(TMXMapInfo::createWithXML(tmx_text::map(2048, 2048, 1, body), ""), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>({"TMXMapInfo::parse() -> too many tiles in all layers [e]"}));
    // The refusal was intended, so its line is removed before TearDown() looks at the log.
    log.clear();
}

} // namespace
