// The three Scapa Flow stages on maps of their own, each 4000 x 1000 pixels (a world of
// 4000 x 2000 around the origin): stage 1 with the boat in the east, the win zone in
// the west and land along the west edge (the left quarter of its collision image);
// stage 2 with the Royal Oak and the Pegasus at anchor in the north, the two patrols
// east and west with their two-point routes, two searchlights, two mines and the boat
// in the south; stage 3 with five search ships (the last without a route group), two
// mines and the win zone in the east. The ship types and the scout come from
// kvr_dbase_scapa_flow.sql. The shipped mode history holds one mission of three stages
// not begun, so a won stage shows as that mission's next stage.
#pragma once

#include "../battle/BattleFixture.h"
#include "LogCapture.h"
#include "PngWriter.h"
#include "battle/scene/BattleScene.h"
#include "battle/world/LevelMap.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "foundation/Options.h"
#include "missions/MissionStage.h"

#include <regex>
#include <string>
#include <vector>

class ScapaFlowFixture : public BattleFixture {
public:
    static constexpr const char* kStage1Map = R"(<?xml version="1.0"?>
<map width="40" height="20" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <objectgroup name="objects">
  <object name="player_ship" x="3000" y="500"><properties><property name="rot" value="180"/></properties></object>
  <object name="trigger_win" x="1200" y="400" width="200" height="200"/>
 </objectgroup>
 <objectgroup name="path_indicators">
  <object name="p0" x="2500" y="500"/>
  <object name="p1" x="1800" y="500"/>
 </objectgroup>
</map>
)";

    static constexpr const char* kStage2Map = R"(<?xml version="1.0"?>
<map width="40" height="20" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <objectgroup name="objects">
  <object name="player_ship" x="2000" y="950"><properties><property name="rot" value="90"/></properties></object>
  <object name="royal_oak" x="2000" y="50"/>
  <object name="pegasus" x="2600" y="50"/>
  <object name="reconnaissance_0" x="300" y="500"/>
  <object name="reconnaissance_1" x="3700" y="500"/>
  <object name="ray_0" x="100" y="100"><properties><property name="rot" value="30"/></properties></object>
  <object name="ray_1" x="3900" y="100"/>
 </objectgroup>
 <objectgroup name="reconnaissance_route_0">
  <object name="r0" x="300" y="300"/>
  <object name="r1" x="300" y="700"/>
 </objectgroup>
 <objectgroup name="reconnaissance_route_1">
  <object name="r0" x="3700" y="300"/>
  <object name="r1" x="3700" y="700"/>
 </objectgroup>
 <objectgroup name="mines">
  <object name="m0" x="1000" y="800"/>
  <object name="m1" x="3000" y="800"/>
 </objectgroup>
 <objectgroup name="path_indicators">
  <object name="p0" x="2000" y="700"/>
  <object name="p1" x="2000" y="300"/>
 </objectgroup>
</map>
)";

    static constexpr const char* kStage3Map = R"(<?xml version="1.0"?>
<map width="40" height="20" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <objectgroup name="objects">
  <object name="player_ship" x="300" y="500"><properties><property name="rot" value="0"/></properties></object>
  <object name="trigger_win" x="3600" y="300" width="300" height="400"/>
  <object name="search_0" x="1000" y="100"/>
  <object name="search_1" x="1600" y="900"/>
  <object name="search_2" x="2200" y="100"/>
  <object name="search_3" x="2800" y="900"/>
  <object name="search_4" x="3300" y="500"/>
 </objectgroup>
 <objectgroup name="search_route_0">
  <object name="s0" x="1000" y="900"/>
  <object name="s1" x="1000" y="150"/>
  <object name="s2" x="1200" y="500"/>
 </objectgroup>
 <objectgroup name="search_route_1">
  <object name="s0" x="1600" y="850"/>
  <object name="s1" x="1600" y="100"/>
 </objectgroup>
 <objectgroup name="search_route_2">
  <object name="s0" x="2200" y="900"/>
  <object name="s1" x="2200" y="150"/>
 </objectgroup>
 <objectgroup name="search_route_3">
  <object name="s0" x="2800" y="100"/>
  <object name="s1" x="2800" y="850"/>
 </objectgroup>
 <objectgroup name="mines">
  <object name="m0" x="1300" y="500"/>
  <object name="m1" x="2500" y="500"/>
 </objectgroup>
 <objectgroup name="path_indicators">
  <object name="p0" x="1500" y="500"/>
  <object name="p1" x="3000" y="500"/>
 </objectgroup>
</map>
)";

    static constexpr const char* kNoSearchRoute =
        "MissionScapaFlowStage3::createSearchShips() -> route points missing, "
        "the ship lies still [search_route_4]";

    void SetUp() override {
        resources.write("scapa_flow_stage1.tmx", kStage1Map);
        resources.write("scapa_flow_stage2.tmx", kStage2Map);
        resources.write("scapa_flow_stage3.tmx", kStage3Map);
        writeWestLand("scapa_flow_stage1_collision.png");
        VariantVector stages(3, Variant(VariantMap{{"ClassName", Variant("MissionScapaFlowStage1")}}));
        const VariantMap mission{{"Stage", Variant(0)}, {"Stages", Variant(stages)}};
        const VariantMap history{{"Missions", Variant(VariantVector{Variant(mission)})}};
        engine::FileUtils::getInstance()->writeValueMapToFile(history, resources.file(GameLogic::kHistoryFileName));
        // The guide's marker and arrow.
        const std::vector<unsigned char> png = writeRgbaPng(2, 2, std::vector<uint16_t>(16, 255));
        for (const char* name : {"tutorial/tutorial_check_point.png", "tutorial/tutorial_check_arrow.png"}) {
            resources.write(name, std::string(png.begin(), png.end()));
        }
        BattleFixture::SetUp();
    }

    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql", "kvr_dbase_scapa_flow.sql"};
    }

    // The left quarter of the world is land.
    void writeWestLand(const std::string& file) {
        std::vector<uint16_t> samples(4 * 4 * 4, 0);
        for (int y = 0; y < 4; ++y) {
            for (int c = 0; c < 4; ++c) {
                samples[static_cast<size_t>(y * 4 * 4 + c)] = 0xFF;
            }
        }
        ASSERT_TRUE(writeFile(resources.file(file), writeRgbaPng(4, 4, samples)));
    }

    // The stage as the history screen starts it: the scene makes the stage, which
    // starts its own controller.
    template <typename Stage> Stage* start(const char* className, uint32_t seed = 7u) {
        releaseScene();
        engine::Random::simulation().seed(seed);
        scene = BattleScene::create(className, VariantMap(), false, true);
        if (scene) {
            scene->retain();
        }
        engine::AutoreleasePool::getInstance()->clear();
        return scene ? dynamic_cast<Stage*>(scene->missionStage) : nullptr;
    }

    MissionStage* anyStage() const { return scene->missionStage; }
    Ship* boat() const { return scene->shipCache->getShipByID(anyStage()->getPlayerShipID()); }
    Ship* shipByID(int id) const { return scene->shipCache->getShipByID(id); }
    std::string reason() const { return Helper::getMapString(anyStage()->getResults(), "reason"); }
    bool victory() const { return Helper::getMapBool(anyStage()->getResults(), "victory"); }

    static int historyStage() {
        const VariantMap* mission = GameLogic::getInstance()->getActiveHistoryMission();
        return mission ? Helper::getMapInt(*mission, "Stage") : -1;
    }

    static float storedOption(const std::string& key) { return Options::GetInstance()->GetOption(key).asFloat(); }

    // A sunk submarine's sound, missing from the test resources.
    static void expectSubmarineSinkSound() {
        LogCapture::expect("preloadSound() -> file 'sounds/ship_sunk_ss.ogg' not found");
        LogCapture::expect(std::regex(R"(.* -> .*not found \[sounds/ship_sunk_ss\.ogg\])"));
    }

    // The world point of a map pixel (Tiled's y runs down).
    engine::Vec2 mapPoint(float x, float y) const { return scene->levelMap->mapToWorld(engine::Vec2(x, 1000.0f - y)); }
};
