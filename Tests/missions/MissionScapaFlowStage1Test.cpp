// The first Scapa Flow stage: the boat it builds, and how the stage ends (land, a
// shot, the win zone) or does not end (the boat's sinking, until the player leaves).
#include "missions/MissionScapaFlowStage1.h"

#include "LogCapture.h"
#include "ScapaFlowFixture.h"
#include "battle/scene/Bullet.h"
#include "battle/world/CheckPointController.h"
#include "battle/world/Shape.h"
#include "engine/DrawNode.h"
#include "missions/ShipTrigger.h"

#include <gtest/gtest.h>

namespace {

// The helpers are public because the lambdas in WhatEndsTheStage call stage() through a reference
// to this class. Those lambdas live in a test class derived from it, where protected access
// through such a reference would not compile.
class MissionScapaFlowStage1Test : public ScapaFlowFixture {
public:
    MissionScapaFlowStage1* startStage() { return start<MissionScapaFlowStage1>(MissionScapaFlowStage1::kClassName); }
    // Read from the scene on each call, so it follows a restart instead of keeping an old pointer.
    // The result is null when the scene has no stage or one of another type.
    MissionScapaFlowStage1* stage() const { return dynamic_cast<MissionScapaFlowStage1*>(scene->missionStage); }
};

TEST_F(MissionScapaFlowStage1Test, TheStageSailsTheU47WithItsGuideAndAnOpenWinZone) {
    ASSERT_NE(startStage(), nullptr);
    EXPECT_EQ(stage()->getMapName(), "scapa_flow_stage1");
    EXPECT_EQ(stage()->getResultType(), GameLogic::Historical);
    ASSERT_NE(boat(), nullptr);
    EXPECT_EQ(boat()->getTRVQ(), MissionScapaFlowStage::kBoatSerial);
    EXPECT_EQ(boat()->getName(), "LS_TUT_SCAPA_FLOW_U_47");
    EXPECT_TRUE(boat()->isSubmarine());
    EXPECT_FLOAT_EQ(boat()->getSpeed(), MissionScapaFlowStage::kStartSpeed);
    EXPECT_EQ(scene->shipCache->getShipCount(), 1u) << "the boat sails alone";
    ASSERT_NE(stage()->getWinTrigger(), nullptr);
    EXPECT_TRUE(stage()->getWinTrigger()->_enabled);
    ASSERT_NE(stage()->getWinTrigger()->getShape(), nullptr);
    ASSERT_NE(stage()->getGuide(), nullptr);
    // One update without moving the boat shows that its starting place lies outside the win zone
    // and off the land.
    stage()->update(0.1f);
    EXPECT_FALSE(stage()->isFinished());
    // The guide leads west: the first path point lies 500 west of the boat.
    EXPECT_EQ(stage()->getGuide()->GetClosestPointIndex(), 0);
    EXPECT_TRUE(stage()->getMinePositions().empty());
}

TEST_F(MissionScapaFlowStage1Test, WhatEndsTheStage) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and receive the fixture as
        // their argument.
        void (*act)(MissionScapaFlowStage1Test&);
        bool finished;
        bool victory;
        const char* reason;
    };
    const Case cases[] = {
        {"grazing land",
         [](MissionScapaFlowStage1Test& t) {
             // Moving the boat onto land is not all this case does: the boat's own fixedUpdate
             // runs before the stage's update. The win zone case needs only the new position and
             // the stage's update.
             t.boat()->setWorldPosition(t.mapPoint(500.0f, 500.0f));
             t.boat()->fixedUpdate(0.1f);
         },
         true, false, "LS_TUT_SCAPA_FLOW_CRASH"},
        {"a shot of the boat",
         [](MissionScapaFlowStage1Test& t) { t.stage()->shipUsedArmament(t.boat()->getLocalID(), 3); }, true, false,
         "LS_TUT_SCAPA_FLOW_PLAYER_DETECTED"},
        {"the win zone",
         [](MissionScapaFlowStage1Test& t) {
             t.boat()->setWorldPosition(t.stage()->getWinTrigger()->getShape()->getPosition());
         },
         true, true, "LS_TUT_STAGE_COMPLETED"},
        {"open water", [](MissionScapaFlowStage1Test&) {}, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(startStage(), nullptr);
        c.act(*this);
        // The same single update follows every act. Open water is the control case: it shows that
        // the update alone ends nothing.
        stage()->update(0.1f);
        ASSERT_EQ(stage()->isFinished(), c.finished);
        if (c.finished) {
            EXPECT_EQ(reason(), c.reason);
            EXPECT_EQ(victory(), c.victory);
            EXPECT_EQ(historyStage(), c.victory ? 1 : 0) << "only a won stage advances the mission";
        }
        // A win leaves the mission at stage 1. Setting it back to 0 makes each case start from the
        // same progress, so the expected 1 or 0 does not depend on the order of the cases.
        GameLogic::getInstance()->getActiveHistoryMission()->at("Stage") = Variant(0);
    }
}

TEST_F(MissionScapaFlowStage1Test, AWonStageStoresTheBoatsHealthAndOxygen) {
    ASSERT_NE(startStage(), nullptr);
    // Both values are set before the boat enters the zone, because the winning update is what
    // stores them. Uncommon figures make it unlikely that a default would pass for them.
    boat()->setHealth(345.0f);
    boat()->setOxygen(61.5f);
    boat()->setWorldPosition(stage()->getWinTrigger()->getShape()->getPosition());
    stage()->update(0.1f);
    ASSERT_TRUE(victory());
    EXPECT_FLOAT_EQ(storedOption(Options::STORE_HISTORY_SET_HEALTH), 345.0f);
    EXPECT_FLOAT_EQ(storedOption(Options::STORE_HISTORY_SET_OXYGEN), 61.5f);
}

TEST_F(MissionScapaFlowStage1Test, TheBoatsSinkingGoesOnUntilTheExitCancelsTheBattle) {
    expectSubmarineSinkSound();
    ASSERT_NE(startStage(), nullptr);
    // The ID is kept because the boat is deleted below and can no longer be asked for it.
    const int boatID = boat()->getLocalID();
    stage()->shipKilled(boatID, -1, Bullet::kShellMine, false);
    // Removing the boat makes the two updates that follow run without a player's ship, which the
    // stage has to bear while it stays unfinished.
    scene->shipCache->deleteShipByID(boatID);
    stage()->update(0.1f);
    stage()->update(0.1f);
    EXPECT_FALSE(stage()->isFinished()) << "the sinking alone does not end the stage";
    // The battle ends here by the exit, so the reason is the cancelling and not the sinking, and
    // the history stays at stage 0.
    stage()->setBattleCancel();
    ASSERT_TRUE(stage()->isFinished());
    EXPECT_TRUE(stage()->isBattleCancelled());
    EXPECT_FALSE(victory());
    EXPECT_EQ(reason(), "LS_PLAY_BATTLE_CANCEL");
    EXPECT_EQ(historyStage(), 0);
}

TEST_F(MissionScapaFlowStage1Test, TheDeveloperLinesShowTheWinZoneByWhetherItListens) {
    ASSERT_NE(startStage(), nullptr);
    engine::DrawNode* node = engine::DrawNode::create();
    // Drawn once with the option still off, which must leave the node empty; only then is the
    // option switched on.
    stage()->drawOnGui(node);
    EXPECT_TRUE(node->getShapes().empty()) << "the lines are off";
    Options::GetInstance()->SetOption(Options::STORE_RENDER_LINES, true);
    struct Case {
        // The expected fill tells the two states apart: blue while the trigger is enabled, a
        // fainter yellow once it is disabled.
        bool enabled;
        engine::Color4F colour;
    };
    for (const Case& c :
         {Case{true, engine::Color4F(0.0f, 0.5f, 1.0f, 0.75f)}, Case{false, engine::Color4F(1.0f, 1.0f, 0.0f, 0.5f)}}) {
        SCOPED_TRACE(c.enabled);
        stage()->getWinTrigger()->_enabled = c.enabled;
        // Shapes add up in the node, so it is cleared to keep the first case's drawing out of the
        // second.
        node->clear();
        stage()->drawOnGui(node);
        ASSERT_FALSE(node->getShapes().empty());
        // The zone is taken to be the last shape drawn. Anything drawn after it in drawOnGui would
        // be picked up here instead.
        const engine::DrawNode::Shape& zone = node->getShapes().back();
        EXPECT_EQ(zone.kind, engine::DrawNode::Kind::SOLID_RECT);
        EXPECT_FLOAT_EQ(zone.fillColor.r, c.colour.r);
        EXPECT_FLOAT_EQ(zone.fillColor.g, c.colour.g);
        EXPECT_FLOAT_EQ(zone.fillColor.b, c.colour.b);
        EXPECT_FLOAT_EQ(zone.fillColor.a, c.colour.a);
    }
}

} // namespace
