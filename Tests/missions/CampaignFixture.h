// Campaign missions of chapter 5 of nation 1 (kvr_dbase_campaign.sql) on the map
// "campaign_sea": 4000 x 1000 pixels (a world of 4000 x 2000 around the origin), the
// player's start on the west side, the enemy's spawn groups on the east side and the
// escape zone along the east edge. The account has a captain in slot 0 whose active ship
// (account id 11) is a light cruiser, and a logged-in session, so that the stage's
// profile commands wait for their replies.
#pragma once

#include "../battle/BattleFixture.h"
#include "battle/scene/BattleScene.h"
#include "battle/world/Shape.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/AutoreleasePool.h"
#include "foundation/Helper.h"
#include "missions/MissionCampaignStage.h"
#include "missions/ShipTrigger.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <string>
#include <vector>

class CampaignFixture : public BattleFixture {
protected:
    static constexpr int kNation = 1;
    static constexpr int kChapter = 5;
    static constexpr int kAccountShipID = 11;
    static constexpr int kPlayerSerial = 1002;
    // Mission 1's rows in order: primary enemy, secondary enemy, ally, serial 0.
    static constexpr int kPrimarySerial = 1003;

    static constexpr const char* kMap = R"(<?xml version="1.0"?>
<map width="40" height="20" tilewidth="100" tileheight="50">
 <layer name="islands" width="1" height="1"><data encoding="csv">0</data></layer>
 <objectgroup name="objects">
  <object name="player_ship" x="600" y="500"><properties><property name="rot" value="0"/></properties></object>
  <object name="trigger_escape" x="3700" y="0" width="300" height="1000"/>
 </objectgroup>
 <objectgroup name="enemy_start">
  <object name="e0" x="3300" y="400"><properties><property name="rot" value="180"/></properties></object>
  <object name="e1" x="3300" y="600"><properties><property name="rot" value="180"/></properties></object>
 </objectgroup>
 <objectgroup name="ally_start">
  <object name="a0" x="500" y="650"/>
 </objectgroup>
 <objectgroup name="enemy_random">
  <object name="r0" x="3400" y="500"/>
 </objectgroup>
 <objectgroup name="enemy_goal">
  <object name="g0" x="3500" y="100"/>
 </objectgroup>
</map>
)";

    void SetUp() override {
        resources.write("campaign_sea.tmx", kMap);
        BattleFixture::SetUp();
        GamePlayer* player = GamePlayer::getInstance();
        player->getProfile()["Caps"] = VariantMap{{"0", GamePlayer::createCaptainImp(0)}};
        player->setActiveCaptain(0);
        player->createShip(0, kAccountShipID, kPlayerSerial, "", 0);
        (*player->getCaptain(0))["ActiveShipID"] = Variant(kAccountShipID);
        GameServer::getInstance()->_loggedIn = true;
    }

    void TearDown() override {
        releaseScene();
        GameServer::getInstance()->_loggedIn = false;
        BattleFixture::TearDown();
    }

    std::vector<std::string> gameDataFiles() const override {
        return {"kvr_dbase_battle.sql",     "kvr_dbase_ballistics.sql",     "kvr_dbase_turrets.sql",
                "kvr_dbase_behaviours.sql", "kvr_dbase_offline_battle.sql", "kvr_dbase_campaign.sql"};
    }

    // The mission's battle as a launcher starts it: the offline controller, then the scene.
    BattleScene* startMission(int mission) {
        releaseScene();
        GameLogic::getInstance()->createGameController(0);
        scene = BattleScene::create(
            "MissionCampaignStage",
            VariantMap{{"nation", Variant(kNation)}, {"chapter", Variant(kChapter)}, {"mission", Variant(mission)}},
            false, true);
        if (scene) {
            scene->retain();
        }
        engine::AutoreleasePool::getInstance()->clear();
        return scene;
    }

    MissionCampaignStage* stage() const {
        return scene ? dynamic_cast<MissionCampaignStage*>(scene->missionStage) : nullptr;
    }

    Ship* player() const { return scene->shipCache->getShipByID(stage()->getPlayerShipID()); }

    // The computer ship of a serial, or null.
    Ship* shipOf(int serial) const {
        for (const auto& state : stage()->getShipStates()) {
            if (state.ship->getTRVQ() == serial) {
                return state.ship;
            }
        }
        return nullptr;
    }

    // The built stage of either kind, as its events and results are read.
    MissionStage* anyStage() const { return scene ? scene->missionStage : nullptr; }
    void sink(Ship* ship, int killerID) { anyStage()->shipKilled(ship->getLocalID(), killerID, 0, false); }
    int playerID() const { return anyStage()->getPlayerShipID(); }
    const VariantMap& results() const { return anyStage()->getResults(); }
    std::string reason() const { return Helper::getMapString(results(), "reason"); }
    int result(const char* key) const { return Helper::getMapInt(results(), key); }

    static bool waitsFor(const std::string& command) {
        return !GameServer::getInstance()->getResponses(command).empty();
    }
};
