/*
 * Builds small tile maps out of generated TMX text and images, loads them as LevelMap objects and
 * checks what comes out: water animation, the critical area, spawn points, paths, shapes,
 * coordinates and sea shadows. A test writes its resources first, because the map reads them while
 * it is constructed, and then queries the map or advances it with update(). Object positions pass
 * from the file's downward y to map pixels and then through the scene's camera to world points.
 * Failed loads are followed through the log and the list of message boxes, which outlives a single
 * test and is therefore cleared around each one.
 */
#include "battle/world/LevelMap.h"

#include "../BattleFixture.h"
#include "../MapFiles.h"
#include "LogCapture.h"
#include "TmxText.h"
#include "battle/view/GameCamera.h"
#include "battle/world/BoxShape.h"
#include "battle/world/PolylineShape.h"
#include "battle/world/ShipCache.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/TMXLayer.h"
#include "engine/TMXTiledMap.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Adds the source, weighted by its alpha, to what is already drawn. Water layers and sea shadows
// are both expected to use it.
const engine::BlendFunc kAdditive{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE};

// Supplies a scene for the maps to attach to and a writer for small map files. Message boxes are
// recorded statically, so they are cleared on both sides of a test; otherwise a count of one could
// include an older box.
class LevelMapTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        engine::MessageBox::clearShown();
        battle = makeScene();
    }
    void TearDown() override {
        engine::MessageBox::clearShown();
        BattleFixture::TearDown();
    }

    // A 4 x 2 map of 8-pixel tiles with those layers (each on its own tileset image).
    void writeMap(const std::string& name, const std::vector<std::pair<std::string, std::string>>& layers,
                  const std::string& groups = "") {
        // Tilesets and layers are written in two passes, since a TMX file lists its tilesets ahead
        // of the layers that use them.
        std::string body;
        int firstGid = 1;
        for (const auto& [layer, image] : layers) {
            body += tmx_text::tileset(firstGid, image, 8, 8);
            // With an 8 x 8 image a tileset holds a single tile, so the next one starts one ID
            // higher.
            firstGid += 1;
        }
        // Counting starts again so that the n-th layer gets the n-th tileset. With two layers the
        // first is filled with tile 1 and the second with tile 2.
        firstGid = 1;
        for (const auto& [layer, image] : layers) {
            // Eight equal cells fill the 4 x 2 grid, so each layer has tiles that lead to its own
            // tileset.
            body +=
                tmx_text::layer(layer, 4, 2, tmx_text::csv(std::vector<uint32_t>(8, static_cast<uint32_t>(firstGid))));
            firstGid += 1;
        }
        // The object groups follow the layers as raw XML. The finished map measures 32 x 16
        // pixels, the size behind the coordinates expected below.
        resources.write(name + ".tmx", tmx_text::map(4, 2, 8, body + groups));
    }

    BattleScene* battle = nullptr;
};

TEST_F(LevelMapTest, AnIslandsTilesetWithWaterFramesGetsAnAdditiveWaterCopyCyclingEveryThreeTenths) {
    // Number 4 is left out on purpose: frames 0 to 3 are found and number 5 is never reached.
    for (const char* image : {"isles.png", "isles_water0.png", "isles_water1.png", "isles_water2.png",
                              "isles_water3.png", "isles_water5.png"}) {
        map_files::png(resources, image, 8, 8);
    }
    writeMap("isles", {{"islands", "isles.png"}});
    LevelMap map(battle, "isles");
    ASSERT_EQ(map.getWaterFrames().size(), 4u) << "the series stops at the first missing file";
    // One layer comes from the file, the other is the water copy placed after it.
    ASSERT_EQ(map.getLayers().size(), 2u);
    engine::TMXLayer* water = map.getWaterLayer();
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water, map.getLayers()[1]);
    EXPECT_NE(water, map.getLayer("islands")) << "look-ups find the land layer first";
    EXPECT_EQ(water->getParent(), map.getNode());
    EXPECT_EQ(water->getBlendFunc(), kAdditive);
    EXPECT_NE(map.getLayer("islands")->getBlendFunc(), kAdditive);

    map.update(0.3f);
    EXPECT_EQ(map.getWaterFrameIndex(), 0) << "the frame changes only past 0.3 s";
    // Four frames wrap round, so the fourth step returns to 0. Each update of 0.31 s moves on by
    // one frame.
    for (int step : {1, 2, 3, 0, 1}) {
        map.update(0.31f);
        EXPECT_EQ(map.getWaterFrameIndex(), step);
        EXPECT_EQ(water->getTexture(), map.getWaterFrames()[static_cast<size_t>(step)]);
    }
}

TEST_F(LevelMapTest, AWaterTilesetNamesItsFramesFromItsZero) {
    struct Case {
        std::vector<const char*> files;
        size_t frames;
    };
    // The second series has a gap at 1, so only its frame 0 counts, although sea2.png exists.
    const Case cases[] = {{{"sea0.png", "sea1.png", "sea2.png"}, 3u}, {{"sea0.png", "sea2.png"}, 1u}};
    int index = 0;
    for (const Case& c : cases) {
        // A folder per case keeps the files apart; in a shared one the first case's sea1.png would
        // fill the gap of the second.
        const std::string folder = "c" + std::to_string(index++) + "/";
        for (const char* file : c.files) {
            map_files::png(resources, folder + file, 8, 8);
        }
        writeMap("sea", {{"islands", folder + "land.png"}, {"water", folder + "sea0.png"}});
        map_files::png(resources, folder + "land.png", 8, 8);
        LevelMap map(battle, "sea");
        ASSERT_EQ(map.getWaterFrames().size(), c.frames) << folder;
        engine::TMXLayer* water = map.getWaterLayer();
        ASSERT_EQ(water, map.getLayer("water"));
        EXPECT_EQ(map.getLayers().size(), 2u) << "a map with a water layer gets no copy";
        EXPECT_EQ(water->getBlendFunc(), kAdditive);
        // Texture and blending are wiped first, so finding them again proves that the frame change
        // set both.
        water->setTexture(nullptr);
        water->setBlendFunc(engine::BlendFunc());
        map.update(0.31f);
        // With three frames the index moves to 1. With one frame it wraps back to 0, and the
        // texture is still put back.
        EXPECT_EQ(water->getTexture(), map.getWaterFrames()[c.frames == 1 ? 0 : 1]) << folder;
        EXPECT_EQ(water->getBlendFunc(), kAdditive) << "the blending is set again with each frame";
    }
}

TEST_F(LevelMapTest, WithoutFramesTheWaterStandsStill) {
    map_files::png(resources, "land.png", 8, 8);
    // Both layers use land.png, whose name has no zero to count up from, so no series of frames is
    // found.
    writeMap("still", {{"islands", "land.png"}, {"water", "land.png"}});
    LevelMap map(battle, "still");
    EXPECT_TRUE(map.getWaterFrames().empty());
    engine::Texture2D* texture = map.getWaterLayer()->getTexture();
    // Five seconds are far beyond the 0.3 s of a frame, so an animation would have shown itself.
    map.update(5.0f);
    EXPECT_EQ(map.getWaterLayer()->getTexture(), texture);
    EXPECT_EQ(map.getWaterFrameIndex(), 0);
}

TEST_F(LevelMapTest, ALayerWithoutTilesHasNoTilesetToNameFrames) {
    // Tile ID 0 means an empty cell in TMX, so neither layer has a tile that leads to an image.
    // The map must load all the same, with just its own two layers.
    resources.write("bare.tmx",
                    tmx_text::map(4, 2, 8,
                                  tmx_text::layer("islands", 4, 2, tmx_text::csv(std::vector<uint32_t>(8, 0))) +
                                      tmx_text::layer("water", 4, 2, tmx_text::csv(std::vector<uint32_t>(8, 0)))));
    LevelMap map(battle, "bare");
    ASSERT_TRUE(map.isLoaded());
    EXPECT_TRUE(map.getWaterFrames().empty());
    EXPECT_EQ(map.getLayers().size(), 2u);
}

TEST_F(LevelMapTest, TheCriticalAreaStartsHiddenAndBlinksWhenShown) {
    // The capture has to start before the map is built, because the line is logged during
    // construction.
    LogCapture log;
    resources.write(
        "zone.tmx",
        tmx_text::map(4, 2, 8, tmx_text::layer("critical_area", 4, 2, tmx_text::csv(std::vector<uint32_t>(8, 0)))));
    LevelMap map(battle, "zone");
    engine::TMXLayer* layer = map.getCriticalAreaLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(log.contains("layer LAYER_CRITICAL_AREA found!"));
    EXPECT_FALSE(layer->isVisible());
    // The action is already there while the layer is hidden; the calls below are checked for
    // visibility only.
    EXPECT_EQ(layer->getNumberOfRunningActions(), 1u);
    map.showCriticalArea(true);
    EXPECT_TRUE(layer->isVisible());
    map.showCriticalArea(false);
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(LevelMapTest, PointsPathsAndTheWinTriggerComeFromTheirGroups) {
    const std::string groups = R"(
<objectgroup name="waypoints"><object name="w0" x="0" y="0" width="8" height="4"/></objectgroup>
<objectgroup name="team0">
 <object name="a" x="8" y="8"><properties><property name="rot" value="45"/></properties></object>
 <object name="path" x="0" y="16"><polyline points="0,0 16,0"/></object>
</objectgroup>
<objectgroup name="team1"><object name="b" x="24" y="8"/></objectgroup>
<objectgroup name="triggerarea"><object name="triggerarea" x="0" y="0" width="32" height="16"/></objectgroup>
)";
    writeMap("points", {}, groups);
    LevelMap map(battle, "points");
    ASSERT_EQ(map.getWaypoints().size(), 1u);
    // The rectangle's centre is 2 pixels below the top of a 16-pixel map, so its y counted from
    // the bottom is 16 - 2 = 14.
    EXPECT_EQ(map.getWaypoints()[0].getPosition(), map.mapToWorld(Vec2(4, 14)));
    ASSERT_EQ(map.getTeamSpawnPoints(0).size(), 2u) << "every object of a team group is a spawn point";
    EXPECT_EQ(map.getTeamSpawnPoints(0)[0].getRotation(), 45.0f);
    EXPECT_EQ(map.getTeamSpawnPoints(1).size(), 1u);
    EXPECT_TRUE(map.getTeamSpawnPoints(2).empty());
    // The polyline object counts twice: as a spawn point above and as a path here. The plain
    // object "a" gives no path.
    ASSERT_EQ(map.getTeamPaths(0).size(), 1u);
    // The line lies at y = 16 in the file, the bottom edge, which is 0 once y is turned round.
    EXPECT_EQ(map.getTeamPaths(0)[0], std::vector<Vec2>({map.mapToWorld(Vec2(0, 0)), map.mapToWorld(Vec2(16, 0))}));
    EXPECT_TRUE(map.getTeamPaths(1).empty());
    ASSERT_NE(map.getWinTrigger(), nullptr) << "the trigger falls back on triggerarea";
    EXPECT_EQ(map.getWinTrigger()->getName(), "triggerarea");
    EXPECT_EQ(map.getWinTrigger()->getType(), SHAPE_BOX);

    // This map keeps the triggerarea group and adds trigger_win, so it shows which of the two is
    // preferred when both exist.
    writeMap(
        "both", {},
        groups +
            R"(<objectgroup name="objects"><object name="trigger_win" x="0" y="0" width="4" height="4"/></objectgroup>)");
    LevelMap both(battle, "both");
    ASSERT_NE(both.getWinTrigger(), nullptr);
    EXPECT_EQ(both.getWinTrigger()->getName(), "trigger_win");
}

TEST_F(LevelMapTest, LookUpsByGroupAndName) {
    LogCapture::expect("loadSpawnPoint() -> layer[h] not found");
    LogCapture::expect("loadSpawnPoint() -> point['nothing'] not found in layer[g]");
    writeMap("look", {}, R"(
<objectgroup name="g">
 <object name="box" x="0" y="0" width="8" height="8"/>
 <object name="poly" x="0" y="0"><polygon points="0,0 8,0 8,-8"/></object>
 <object name="line" x="0" y="0"><polyline points="0,0 8,0"/></object>
 <object name="bad" x="0" y="0" type="polygon"/>
 <object name="line2" x="8" y="0"><polyline points="0,0 0,-8"/></object>
</objectgroup>
<objectgroup name="empty"/>
)");
    LevelMap map(battle, "look");
    EXPECT_TRUE(map.hasObjectLayer("g"));
    EXPECT_FALSE(map.hasObjectLayer("h"));
    EXPECT_TRUE(map.hasObject("g", "poly"));
    EXPECT_FALSE(map.hasObject("g", "nothing"));
    EXPECT_FALSE(map.hasObject("h", "poly"));
    // The group has five objects. The one named "bad" claims to be a polygon but brings no points,
    // so four shapes remain.
    EXPECT_EQ(map.loadShapes("g").size(), 4u) << "the polygon without points is left out";
    EXPECT_EQ(map.loadShape("g", "bad"), nullptr);
    EXPECT_NE(map.loadShapeT<BoxShape>("g", "box"), nullptr);
    // The typed look-up gives null when the object exists but is of another kind; a polygon does
    // not pass for a polyline either.
    EXPECT_EQ(map.loadShapeT<BoxShape>("g", "poly"), nullptr);
    EXPECT_EQ(map.loadShapeT<PolylineShape>("g", "poly"), nullptr);
    EXPECT_EQ(map.loadPolygonPoints("g", "poly").size(), 3u);
    // The point readers are strict about the kind as well: asking for polygon points of a polyline
    // gives an empty list.
    EXPECT_TRUE(map.loadPolygonPoints("g", "line").empty());
    EXPECT_EQ(map.loadPolylinePoints("g", "line").size(), 2u);
    EXPECT_EQ(map.loadPolylinesPoints("g").size(), 2u);
    EXPECT_TRUE(map.loadPolylinesPoints("empty").empty());

    const std::map<std::string, std::vector<SpawnPoint>> all = map.LoadSpawnPointsFromAllLayers();
    // A group without objects still gets its key, with an empty list.
    ASSERT_EQ(all.size(), 2u);
    // Spawn points need no valid shape, so "bad" is counted here although loadShapes() left it
    // out.
    EXPECT_EQ(all.at("g").size(), 5u);
    EXPECT_TRUE(all.at("empty").empty());

    SpawnPoint point;
    EXPECT_TRUE(map.loadSpawnPoint("g", "box", point));
    // The point is the centre of the 8 x 8 box: 4 pixels below the top, so 16 - 4 = 12 from the
    // bottom.
    EXPECT_EQ(point.getPosition(), map.mapToWorld(Vec2(4, 12))) << "the file's y runs down from the top";
    EXPECT_FALSE(map.loadSpawnPoint("g", "nothing", point));

    // Started only now, so that the comparison below sees the lines of the next two calls and none
    // from the look-ups above.
    LogCapture log;
    const SpawnPoint missingGroup = map.loadSpawnPoint("h", "box");
    const SpawnPoint missingObject = map.loadSpawnPoint("g", "nothing");
    EXPECT_EQ(log.lines(), std::vector<std::string>({"loadSpawnPoint() -> layer[h] not found",
                                                     "loadSpawnPoint() -> point['nothing'] not found in layer[g]"}));
    // This form cannot report failure through its result; it returns a default point at the
    // origin, without rotation or name.
    for (const SpawnPoint& p : {missingGroup, missingObject}) {
        EXPECT_EQ(p.getPosition(), Vec2());
        EXPECT_EQ(p.getRotation(), 0.0f);
        EXPECT_EQ(p.getName(), "");
    }
}

TEST_F(LevelMapTest, ShapeKindsComeFromTheKeysAndThenTheType) {
    // A single point will do, as the detection is expected to go by which keys are present and not
    // by a usable outline.
    const VariantVector points{Variant(VariantMap{{"x", Variant(0)}, {"y", Variant(0)}})};
    struct Case {
        VariantMap object;
        EShapeType kind;
    };
    // A known type wins over the keys: points with type "box" is a box. An unknown type such as
    // "spawn", or an empty one, falls back on the keys, where "points" beats "polylinePoints".
    // With neither keys nor type the result is a box. Type "polygon" without points is still a
    // polygon, which is how the "bad" object above fails to load.
    const Case cases[] = {
        {VariantMap(), SHAPE_BOX},
        {VariantMap{{"points", Variant(points)}}, SHAPE_POLYGON},
        {VariantMap{{"polylinePoints", Variant(points)}}, SHAPE_POLYLINE},
        {VariantMap{{"points", Variant(points)}, {"polylinePoints", Variant(points)}}, SHAPE_POLYGON},
        {VariantMap{{"points", Variant(points)}, {"type", Variant("box")}}, SHAPE_BOX},
        {VariantMap{{"type", Variant("ellipse")}}, SHAPE_ELLIPSE},
        {VariantMap{{"type", Variant("circle")}}, SHAPE_ELLIPSE},
        {VariantMap{{"type", Variant("polygon")}}, SHAPE_POLYGON},
        {VariantMap{{"points", Variant(points)}, {"type", Variant("polyline")}}, SHAPE_POLYLINE},
        {VariantMap{{"polylinePoints", Variant(points)}, {"type", Variant("spawn")}}, SHAPE_POLYLINE},
        {VariantMap{{"points", Variant(points)}, {"type", Variant("")}}, SHAPE_POLYGON},
    };
    // The cases have no names, so the row number identifies a failing one.
    int row = 0;
    for (const Case& c : cases) {
        EXPECT_EQ(LevelMap::detectShapeType(c.object), c.kind) << "row " << row;
        ++row;
    }
}

TEST_F(LevelMapTest, ASpawnPointFromPointsFacesItsSecondPoint) {
    const SpawnPoint none = LevelMap::createSpawnPointFromPoints({});
    EXPECT_EQ(none.getPosition(), Vec2());
    EXPECT_EQ(none.getRotation(), 0.0f);
    const SpawnPoint one = LevelMap::createSpawnPointFromPoints({Vec2(5, 6)});
    EXPECT_EQ(one.getPosition(), Vec2(5, 6));
    EXPECT_EQ(one.getRotation(), 0.0f);
    // From (0, 0) to (0, 10) the direction is straight up, which is 90 degrees. The third point
    // would turn the path to the right but has no say in the rotation.
    const SpawnPoint two = LevelMap::createSpawnPointFromPoints({Vec2(0, 0), Vec2(0, 10), Vec2(10, 10)});
    EXPECT_EQ(two.getPosition(), Vec2(0, 0));
    EXPECT_NEAR(two.getRotation(), 90.0f, 1e-4f);
    EXPECT_EQ(two.getName(), "");
}

TEST_F(LevelMapTest, CoordinatesGoThroughTheCameraAroundTheMapCentre) {
    writeMap("coords", {});
    LevelMap map(battle, "coords");
    // The map has 4 x 2 tiles of 8 pixels, so 32 x 16, and the node's vertical scale of 2 makes
    // the height 32.
    EXPECT_EQ(map.getWorldSize(), engine::Size(32, 32)) << "32 x 16 pixels drawn twice as tall";
    EXPECT_EQ(map.mapToWorld(Vec2(16, 8)), battle->camera->isometryToWorld(Vec2(0, 0)));
    // The offset from the centre (16, 8) is (4, 2) and goes to the camera as it is: the doubled
    // height of the node is not applied to it.
    EXPECT_EQ(map.mapToWorld(Vec2(20, 10)), battle->camera->isometryToWorld(Vec2(4, 2)));
    // Going there and back must return the starting point, within rounding.
    const Vec2 back = map.worldToMap(map.mapToWorld(Vec2(20, 10)));
    EXPECT_NEAR(back.x, 20.0f, 1e-4f);
    EXPECT_NEAR(back.y, 10.0f, 1e-4f);
    EXPECT_EQ(map.getNode()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(map.getNode()->getScaleY(), 2.0f);
}

TEST_F(LevelMapTest, OneShadowPerMillionSquarePixelsOfWhichSeventyPercentAtLeast) {
    map_files::png(resources, "menu/battle_underwater.png", 6, 2);
    resources.write("menu/battle_underwater.plist", map_files::atlas({"s1.png", "s2.png", "s3.png"}));
    // 3,200 x 2,000 pixels: total 6, and 6 x r x 0.3 + 4.2 truncated.
    resources.write("wide.tmx", tmx_text::map(32, 20, 100, ""));
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        // Has to come before the map is built, since the shadows are drawn by lot during
        // construction. Several seeds try the limits below with different draws.
        engine::Random::presentation().seed(seed);
        // Taken anew in each round, because the scene and its layer are shared by the five maps.
        const size_t before = battle->worldLayer2d->getChildrenCount();
        LogCapture log;
        LevelMap map(battle, "wide");
        const std::vector<std::string> lines = log.lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "total water shows 6");
        // The random count is known only from the log line, so the number is read from behind its
        // fixed prefix.
        const int count = std::stoi(lines[1].substr(std::string("final count ").size()));
        EXPECT_GE(count, 4) << seed;
        EXPECT_LE(count, 6) << seed;
        // The batch belongs to the ship cache and not to the map, so later maps in the same scene
        // find it again. That is why only the first round, seed 1, adds one child more than there
        // are shadows.
        engine::SpriteBatchNode* batch = battle->shipCache->getBatch("menu/battle_underwater", 1);
        ASSERT_NE(batch, nullptr);
        EXPECT_EQ(batch->getParent(), battle->worldLayer2d);
        EXPECT_EQ(batch->getLocalZOrder(), 1);
        const size_t added = battle->worldLayer2d->getChildrenCount() - before;
        ASSERT_EQ(added, static_cast<size_t>(count) + (seed == 1u ? 1u : 0u)) << "the batch is added once";
        engine::Sprite* shadow = nullptr;
        for (engine::Node* child : battle->worldLayer2d->getChildren()) {
            // The layer also holds the batch, so only sprites are considered. The last one found
            // stays in the variable and stands for the shadows just added.
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) {
                shadow = sprite;
            }
        }
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->getOpacity(), 80);
        EXPECT_EQ(shadow->getBlendFunc(), kAdditive);
        EXPECT_EQ(shadow->getLocalZOrder(), 0);
        // Shadows are scattered around the centre, so the limits are half of the 3200 x 2000
        // pixels.
        EXPECT_LE(std::abs(shadow->getPosition().x), 1600.0f);
        EXPECT_LE(std::abs(shadow->getPosition().y), 1000.0f);
        EXPECT_GE(shadow->getScaleX(), 1.0f);
        EXPECT_LE(shadow->getScaleX(), 9.0f);
        // The height factor is 80 to 100 percent of the width factor: a shadow 5 times as wide is
        // between 4 and 5 times as tall.
        EXPECT_LE(shadow->getScaleY(), shadow->getScaleX());
        EXPECT_GE(shadow->getScaleY(), shadow->getScaleX() * 0.8f);
    }
}

TEST_F(LevelMapTest, WithoutTheShadowAtlasThereAreNoShadows) {
    resources.write("wide.tmx", tmx_text::map(32, 20, 100, ""));
    LogCapture log;
    const size_t before = battle->worldLayer2d->getChildrenCount();
    LevelMap map(battle, "wide");
    // Not even the two count lines appear, so the shadow step ends before it works out a number.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(battle->worldLayer2d->getChildrenCount(), before);
}

TEST_F(LevelMapTest, AMissingMapShowsTheMessageBoxOnceAndLeavesAnEmptyMap) {
    LogCapture log;
    battle->createMap("nowhere", false);
    EXPECT_TRUE(log.contains("map not found for level: [nowhere]"));
    ASSERT_EQ(engine::MessageBox::getShown().size(), 1u);
    EXPECT_EQ(engine::MessageBox::getShown()[0].title, "nowhere");
    EXPECT_EQ(engine::MessageBox::getShown()[0].message, "critical error: map not found!");
    const LevelMap* map = battle->levelMap;
    // A map object is there even after a failed load. The look-ups that follow must therefore cope
    // with having no tile map and answer with empty lists, false or null.
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->isLoaded());
    EXPECT_EQ(map->getWorldSize(), engine::Size(0, 0));
    EXPECT_TRUE(map->getLayers().empty());
    EXPECT_EQ(map->getLayer("islands"), nullptr);
    EXPECT_FALSE(map->hasObjectLayer("team0"));
    EXPECT_TRUE(map->loadSpawnPoints("team0").empty());
    EXPECT_TRUE(map->loadShapes("weapons").empty());
    EXPECT_EQ(map->loadShape("objects", "trigger_win"), nullptr);
    EXPECT_EQ(map->getWinTrigger(), nullptr);
    EXPECT_TRUE(map->LoadSpawnPointsFromAllLayers().empty());
    EXPECT_TRUE(map->getWaterFrames().empty());
    // Advancing the empty map must simply do nothing. The call goes through the scene because the
    // pointer above is const.
    battle->levelMap->update(1.0f);
}

TEST_F(LevelMapTest, ABrokenMapIsAMissingMap) {
    resources.write("broken.tmx", "<map width=\"2\"");
    LogCapture log;
    LevelMap map(battle, "broken");
    EXPECT_FALSE(map.isLoaded());
    EXPECT_TRUE(log.contains("map not found for level: [broken]"));
    // The parser's complaint comes first in the log, ahead of the message about the missing map.
    EXPECT_EQ(log.indexOfPrefix("TMXMapInfo::parse() -> broken XML ["), 0);
    EXPECT_EQ(engine::MessageBox::getShown().size(), 1u);
}

TEST_F(LevelMapTest, DeletingTheMapTakesItsNodeOutOfTheWorld) {
    writeMap("gone", {});
    battle->createMap("gone", false);
    // Emptying the pool drops references still waiting for release, which would otherwise be
    // counted at the end.
    engine::AutoreleasePool::getInstance()->clear();
    engine::TMXTiledMap* node = battle->levelMap->getNode();
    // Keeps the node readable after its map is gone.
    node->retain();
    ASSERT_EQ(node->getParent(), battle->worldLayer3d);
    // Loading a map again, even under the same name, replaces the old LevelMap object and deletes
    // it.
    battle->createMap("gone", false);
    EXPECT_EQ(node->getParent(), nullptr);
    // The one reference left is the test's own, so neither the layer nor the deleted map still
    // holds the node.
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
}

} // namespace
