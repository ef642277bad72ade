// The Bismarck chase's tests on the map "bismark_stage" (40 x 20 tiles of 100 x 50: a
// world of 4000 x 2000 around the origin) with the fleet of kvr_dbase_bismark.sql: the
// player's start in the west, four escort points beside it, two points for the
// Bismarck in the east and the waypoints of both sides. The active history mission is
// the first of the shipped history, with three stages and none won. The stage starts
// as the history briefing starts it, on a seeded battle stream.
#pragma once

#include "../battle/BattleFixture.h"
#include "HistoryFile.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "missions/MissionBismarkStage.h"

#include <string>
#include <vector>

inline constexpr const char* kBismarckName = "LS_TUT3_BISMAR\xD0\xA1K";

// The map with `escortPoints` points in "team0" (at most four), `bismarckPoints` in
// "team1" and the waypoint groups; `clusteredTargets` puts every team 0 waypoint within
// 100 of the first escort point.
inline std::string bismarkMap(int escortPoints, int bismarckPoints, bool clusteredTargets = false) {
    std::string text = R"(<?xml version="1.0"?>
<map width="40" height="20" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <objectgroup name="objects">
  <object name="player_ship" x="600" y="500"><properties><property name="rot" value="90"/></properties></object>
 </objectgroup>
 <objectgroup name="team0">
)";
    const int escortY[] = {200, 400, 600, 800};
    for (int i = 0; i < escortPoints && i < 4; ++i) {
        text += "  <object name=\"k" + std::to_string(i) + "\" x=\"500\" y=\"" + std::to_string(escortY[i]) +
                "\"><properties><property name=\"rot\" value=\"90\"/></properties></object>\n";
    }
    text += " </objectgroup>\n <objectgroup name=\"team1\">\n";
    const int bismarckY[] = {500, 800};
    for (int i = 0; i < bismarckPoints && i < 2; ++i) {
        text += "  <object name=\"b" + std::to_string(i) + "\" x=\"3300\" y=\"" + std::to_string(bismarckY[i]) +
                "\"><properties><property name=\"rot\" value=\"270\"/></properties></object>\n";
    }
    text += " </objectgroup>\n <objectgroup name=\"team0_target\">\n";
    if (clusteredTargets) {
        text += R"(  <object name="c0" x="520" y="200"/>
  <object name="c1" x="480" y="210"/>
  <object name="c2" x="500" y="190"/>
)";
    } else {
        text += R"(  <object name="t0" x="1500" y="500"/>
  <object name="t1" x="2500" y="500"/>
  <object name="t2" x="3500" y="500"/>
)";
    }
    text += R"( </objectgroup>
 <objectgroup name="team1_target">
  <object name="u0" x="1000" y="200"/>
  <object name="u1" x="3000" y="200"/>
 </objectgroup>
</map>
)";
    return text;
}

class BismarkFixture : public BattleFixture {
protected:
    void SetUp() override {
        resources.write("bismark_stage.tmx", bismarkMap(4, 2));
        resources.write(GameLogic::kHistoryFileName, historyFile({MissionBismarkStage::kClassName,
                                                                  "MissionScapaFlowStage1", "MissionScapaFlowStage2"}));
        BattleFixture::SetUp();
    }

    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql",     "kvr_dbase_ballistics.sql",     "kvr_dbase_turrets.sql",
                "kvr_dbase_behaviours.sql", "kvr_dbase_offline_battle.sql", "kvr_dbase_bismark.sql"};
    }

    void useMap(const std::string& text) {
        resources.write("bismark_stage.tmx", text);
        engine::FileUtils::getInstance()->purgeCachedEntries();
    }

    // The stage as the history briefing starts it: the offline controller, then the scene.
    BattleScene* start(uint32_t seed = 11u) {
        releaseScene();
        engine::Random::simulation().seed(seed);
        GameLogic::getInstance()->createGameController(0);
        scene = BattleScene::create(MissionBismarkStage::kClassName, VariantMap(), false, true);
        if (scene) {
            scene->retain();
        }
        engine::AutoreleasePool::getInstance()->clear();
        return scene;
    }

    MissionBismarkStage* stage() const {
        return scene ? dynamic_cast<MissionBismarkStage*>(scene->missionStage) : nullptr;
    }
    Ship* player() const { return scene->shipCache->getShipByID(stage()->getPlayerShipID()); }
    Ship* bismarck() const { return stage()->getBismarck(); }
    Ship* escort(size_t index) const { return stage()->getEscorts().at(index); }
    const VariantMap& results() const { return stage()->getResults(); }

    static int historyStage() {
        const VariantMap* mission = GameLogic::getInstance()->getActiveHistoryMission();
        return mission ? Helper::getMapInt(*mission, "Stage") : -1;
    }

    engine::Vec2 target(int team, size_t index) const { return stage()->getTargets(team).at(index).getPosition(); }
};
