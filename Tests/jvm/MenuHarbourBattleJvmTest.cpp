// The harbour assault screen's room commands as the game room receives them: the real
// session through the JVM, logged in and in a game room of the scripted game server,
// the screen with its embedded battle under the online controller, the assault's
// pushes arriving from the server.
#include "HarbourAssaultRoomFixture.h"
#include "LogCapture.h"
#include "ShipStates.h"

#include "battle/scene/BattleScene.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Director.h"
#include "screens/harbour/MenuHarbourBattle.h"
#include "ui/ButtonTextRed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MenuHarbourBattleTest : public HarbourAssaultRoomFixture {
protected:
    // One frame of the server, the session and the engine (the screen's actions).
    void step(float dt) {
        frame(dt);
        engine::Director::getInstance()->mainLoop(dt);
    }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10.0f + 0.5f); ++i) {
            step(0.1f);
        }
    }

    // Two attackers (server IDs 10 and 11) against one defender (20); the ships have
    // no game data of their own.
    static VariantMap stageState(int stage) {
        VariantVector ships;
        VariantVector attackers;
        for (int id : {10, 11}) {
            ships.emplace_back(onlineShipState(101, id, 0));
            attackers.emplace_back(VariantMap{{"shipType", 101}, {"shipID", id}, {"attacker", true}});
        }
        ships.emplace_back(onlineShipState(101, 20, 1));
        return VariantMap{{"stage", stage},
                          {"stageTimer", 60},
                          {"mapName", "sea"},
                          {"shipStates", ships},
                          {"attackerShips", attackers},
                          {"defenderShips", VariantVector{Variant(VariantMap{{"shipType", 101}, {"shipID", 20}})}}};
    }

    MenuHarbourBattle* open() {
        step(0.0f);
        screen = MenuHarbourBattle::create(VariantMap{{"stageState", stageState(1)}});
        if (screen) {
            engine::Director::getInstance()->getRunningScene()->addChild(screen);
        }
        return screen;
    }

    int localID(int serverID) const { return screen->battleScene->shipCache->getShipIDByServerID(serverID); }

    MenuHarbourBattle* screen = nullptr;
};

TEST_F(MenuHarbourBattleTest, OpeningSendsReadyAndTheStageStartFollowsTheStartEffect) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(sent(), (Lines{"ready {}"}));
    ScriptedGameServer::clearRecordedRequests();
    run(1.0f);
    EXPECT_TRUE(sent().empty()) << "1.2 s after the load";
    run(0.4f);
    EXPECT_EQ(sent(), (Lines{"startStage {}"}));
}

TEST_F(MenuHarbourBattleTest, AfterAStageChangeStartStageIsSentAtTheLoadAndAgainAfterTheOpening) {
    ASSERT_NE(open(), nullptr);
    ScriptedGameServer::pushAt(2.0, "harbourStartStage", VariantMap());
    ScriptedGameServer::pushAt(3.0, "harbourLoadStageState", stageState(2));
    run(3.0f);
    EXPECT_FALSE(screen->paused);
    ScriptedGameServer::clearRecordedRequests();
    // Black after 1.5 + 0.5 s, the rebuild 1.2 s later.
    run(3.0f);
    EXPECT_EQ(screen->stage, 1);
    EXPECT_TRUE(sent().empty());
    run(0.4f);
    EXPECT_EQ(screen->stage, 2);
    EXPECT_EQ(sent(), (Lines{"startStage {}"})) << "at the load";
    ScriptedGameServer::clearRecordedRequests();
    run(0.6f);
    EXPECT_TRUE(sent().empty());
    run(0.8f);
    EXPECT_EQ(sent(), (Lines{"startStage {}"})) << "and once more 1.2 s after the load";
}

TEST_F(MenuHarbourBattleTest, OnlyATapOnAShipOtherThanOnesOwnAttackersSendsATargetFromThePlayerShip) {
    ASSERT_NE(open(), nullptr);
    ScriptedGameServer::pushAt(0.5, "harbourStartStage", VariantMap());
    run(1.5f);
    ASSERT_FALSE(screen->paused);
    ScriptedGameServer::clearRecordedRequests();

    screen->selectedShipIDChanged(localID(20));
    EXPECT_TRUE(sent().empty()) << "no player ship yet";
    screen->selectedShipIDChanged(localID(10));
    screen->selectedShipIDChanged(localID(11));
    screen->selectedShipIDChanged(-1);
    EXPECT_TRUE(sent().empty()) << "one's own attackers are followed";
    EXPECT_EQ(screen->battleScene->playerShipID, localID(11));

    screen->selectedShipIDChanged(localID(20));
    EXPECT_EQ(sent(), (Lines{"setTargetShip {sourceShipID: INT 11, targetShipID: INT 20}"}));

    // A ship without a state goes by its own server ID; one of the server's negative
    // IDs is never a target.
    ScriptedGameServer::clearRecordedRequests();
    Ship* stray = screen->battleScene->shipCache->createShipServer(onlineShipState(101, 33, 1));
    Ship* local = screen->battleScene->shipCache->createShipServer(onlineShipState(101, -5, 1));
    ASSERT_NE(stray, nullptr);
    ASSERT_NE(local, nullptr);
    screen->selectedShipIDChanged(local->getLocalID());
    screen->selectedShipIDChanged(stray->getLocalID());
    screen->selectedShipIDChanged(999);
    EXPECT_EQ(sent(), (Lines{"setTargetShip {sourceShipID: INT 11, targetShipID: INT 33}"}));
}

TEST_F(MenuHarbourBattleTest, SurrenderGoesToTheRoomOnlyWhileAScreenIsLive) {
    MenuHarbourBattle::surrender();
    MenuHarbourBattle::startStage();
    EXPECT_TRUE(sent().empty());
    ASSERT_NE(open(), nullptr);
    ScriptedGameServer::clearRecordedRequests();
    MenuHarbourBattle::surrender();
    ASSERT_NE(screen->surrenderButton, nullptr);
    screen->surrenderButton->getClickCallback()(screen->surrenderButton);
    EXPECT_EQ(sent(), (Lines{"surrender {}", "surrender {}"})) << "the call and the button";
}

} // namespace
