// The first tutorial's stage on the map "tutorial_1": its script checked kind by kind
// with the arguments that matter, the ships and the HUD it sets up, the options it
// switches off, the ally's step with and without the ally, the immortality rule and the end of
// the battle after the last step.
#include "TutorialBattleFixture.h"
#include "battle/view/GuiTopInfo.h"
#include "battle/view/UIWeaponButton.h"
#include "battle/world/Shape.h"
#include "foundation/Helper.h"
#include "foundation/Options.h"
#include "missions/TutorialStepDelay.h"
#include "missions/TutorialStepEvent.h"
#include "missions/TutorialStepFadeIn.h"
#include "missions/TutorialStepFadeOut.h"
#include "missions/TutorialStepFunc.h"
#include "missions/TutorialStepGirlMessage.h"
#include "missions/TutorialStepGirlMessageNoWait.h"
#include "missions/TutorialStepKillShipByGuns.h"
#include "missions/TutorialStepKillShipByTorpedoes.h"
#include "missions/TutorialStepMoveCamera.h"
#include "missions/TutorialStepSelectWeapon.h"
#include "missions/TutorialStepSetTargetShip.h"
#include "missions/TutorialStepTouchToArea.h"
#include "missions/TutorialStepUseButton.h"
#include "missions/TutorialStepVoice.h"
#include "missions/TutorialStepWeaponButtonControl.h"
#include "player/GamePlayer.h"
#include "ui/ButtonSimple.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The tests start the battle through the base fixture and reach the stage, its ships and its HUD
// from there. For the script test, describe() turns each step into one line of text, with role()
// naming the ship a step is aimed at, so that the whole script can be compared with a list of
// strings. The other tests jump straight to a step by its index, so a step added or removed before
// that index means changing those numbers as well.
class MissionTutorialStage1Test : public TutorialBattleFixture {
protected:
    // The ship's role in the script, by its id.
    std::string role(int shipID) const {
        // The ids are asked from the stage because serials do not tell the ships apart: the
        // torpedo target and the smoke enemy are both 300, the raider and the destroyer both 67.
        // An id without a role here, such as the ally's, comes out as "ship" and its number, which
        // keeps a mismatch readable.
        const MissionTutorialStage1* s = stage();
        if (shipID == s->getRaiderID()) {
            return "raider";
        }
        if (shipID == s->getTorpedoTargetID()) {
            return "torpedo target";
        }
        if (shipID == s->getSmokeEnemyID()) {
            return "smoke enemy";
        }
        if (shipID == s->getDestroyerID()) {
            return "destroyer";
        }
        return "ship " + std::to_string(shipID);
    }

    // Cuts off the fraction, so 2.9 would read as "2" and a change below a whole unit goes
    // unnoticed. The camera step uses it for its margin too.
    static std::string seconds(float value) { return std::to_string(static_cast<int>(value)); }

    // A step's kind and the arguments the script gives it.
    std::string describe(const TutorialStep* step) const {
        // The first cast that succeeds decides the text, and a dynamic_cast also accepts derived
        // classes. A more special kind therefore has to be tested before the kind it derives from.
        if (auto* s = dynamic_cast<const TutorialStepEvent*>(step)) {
            return "Event " + std::to_string(s->getStage());
        }
        if (auto* s = dynamic_cast<const TutorialStepVoice*>(step)) {
            return "Voice " + std::to_string(s->getVoice());
        }
        if (dynamic_cast<const TutorialStepDelay*>(step)) {
            return "Delay " + seconds(step->getDuration());
        }
        // Tested ahead of the plain girl message, so that a no-wait step cannot be reported as a
        // waiting one. Its number is the time the message is shown, while the plain message gives
        // the duration of the step.
        if (auto* s = dynamic_cast<const TutorialStepGirlMessageNoWait*>(step)) {
            return "Girl no wait " + s->getMessageKey() + " " + seconds(s->getShowTime());
        }
        if (auto* s = dynamic_cast<const TutorialStepGirlMessage*>(step)) {
            return "Girl " + s->getMessageKey() + " " + seconds(step->getDuration());
        }
        // A function step gives nothing to compare but its place in the script. What such a step
        // does has to be tested by running it, as the tests for steps 47 and 68 do.
        if (dynamic_cast<const TutorialStepFunc*>(step)) {
            return "Func";
        }
        if (dynamic_cast<const TutorialStepFadeIn*>(step)) {
            return "FadeIn " + seconds(step->getDuration());
        }
        if (dynamic_cast<const TutorialStepFadeOut*>(step)) {
            return "FadeOut " + seconds(step->getDuration());
        }
        if (auto* s = dynamic_cast<const TutorialStepMoveCamera*>(step)) {
            // The target is compared with the stage's own point instead of being printed as
            // coordinates; a camera sent anywhere else shows as "?" and fails the comparison.
            const bool atPoint = s->getTarget() == stage()->getTouchToMovePoint();
            return "MoveCamera " + step->getTextKey() + (atPoint ? " touch_to_move " : " ? ") + seconds(s->getMargin());
        }
        // The cast serves only as a test of the kind, and the text key is all that is compared.
        // The void cast keeps the unused pointer from raising a warning.
        if (auto* s = dynamic_cast<const TutorialStepTouchToArea*>(step)) {
            (void)s;
            return "TouchToArea " + step->getTextKey();
        }
        if (auto* s = dynamic_cast<const TutorialStepSetTargetShip*>(step)) {
            return "SetTargetShip " + std::to_string(s->getWeaponClass()) + " " + role(s->getTargetShipID());
        }
        if (auto* s = dynamic_cast<const TutorialStepWeaponButtonControl*>(step)) {
            return "WeaponButtonControl " + std::to_string(s->getWeaponClass()) +
                   (s->isButtonEnabled() ? " enabled" : " disabled") + (s->isButtonVisible() ? " visible" : " hidden");
        }
        if (auto* s = dynamic_cast<const TutorialStepKillShipByGuns*>(step)) {
            return "KillShipByGuns " + role(s->getTargetShipID());
        }
        if (auto* s = dynamic_cast<const TutorialStepSelectWeapon*>(step)) {
            return "SelectWeapon " + std::to_string(s->getWeaponClass());
        }
        if (auto* s = dynamic_cast<const TutorialStepKillShipByTorpedoes*>(step)) {
            return "KillShipByTorpedoes " + role(s->getTargetShipID());
        }
        if (auto* s = dynamic_cast<const TutorialStepUseButton*>(step)) {
            return "UseButton " + s->getItemName();
        }
        // No expected line is a bare "?", so a step of a kind not handled above fails the script
        // test until it gets its own branch.
        return "?";
    }
};

TEST_F(MissionTutorialStage1Test, TheScriptHasSixtyNineStepsOfTheirKindsAndArguments) {
    ASSERT_NE(startTutorialBattle(), nullptr);
    ASSERT_NE(stage(), nullptr);
    // The position in this list is the step's index, with a mark at every tenth. The function step
    // at 47 is the ally's and the one at 68 the last, the two that other tests jump to. Both
    // changes of scene have the same shape, a function step between a fade in and a fade out, at
    // 30 to 32 and 39 to 41.
    const std::vector<std::string> expected = {
        "Event 0", "Func", "Delay 1", "Voice 33", "Delay 3", "Girl LS_TUT_GIRL_MOVE_SHIP_TO_GOAL 4",
        "MoveCamera LS_TUT_TOUCH_AND_MOVE_CAMERA touch_to_move 200", "Event 1", "Voice 35", "Func",
        // 10
        "Girl no wait LS_TUT_SET_RUDDER_TARGET 10", "TouchToArea LS_TUT_TOUCH", "Event 2", "Delay 2",
        "Girl LS_TUT_GIRL_GOOD_JOB 3", "Delay 3", "Func", "Voice 45", "Delay 3", "Girl LS_TUT_GIRL_RAIDER_FOUND 2",
        // 20
        "Func", "Girl no wait LS_TUT_GIRL_TOUCH_ENEMY_SHIP_TO_FIGHT 5", "SetTargetShip 1 raider", "Event 3",
        "WeaponButtonControl 1 enabled visible", "Delay 1", "KillShipByGuns raider", "Delay 3",
        "Girl LS_TUT_GIRL_GOOD_JOB 2", "Event 4",
        // 30
        "FadeIn 1", "Func", "FadeOut 1", "Girl no wait LS_TUT_GIRL_TRY_TORPEDOES 5", "SelectWeapon 3", "Event 5",
        "KillShipByTorpedoes torpedo target", "Event 6", "Girl LS_TUT_GIRL_GOOD_JOB 3", "FadeIn 1",
        // 40
        "Func", "FadeOut 1", "Girl no wait LS_TUT_GIRL_USE_SMOKE_TO_HIDE 5", "Func", "UseButton smoke", "Event 7",
        "Girl LS_TUT_GIRL_SMOKE_SHIP_HIDDEN 3", "Func",
        "Girl no wait LS_TUT_GIRL_ALLY_SHIP_DETECT_ENEMY_FIGHT_FROM_SMOKE 5", "SelectWeapon 1",
        // 50
        "Girl no wait LS_TUT_GIRL_TOUCH_ENEMY_SHIP_TO_FIGHT 5", "Func", "KillShipByGuns smoke enemy", "Event 8",
        "Girl LS_TUT_GIRL_GOOD_JOB 3", "Delay 1", "Girl no wait LS_TUT_GIRL_USE_REPAIR 5", "UseButton repair",
        "Event 9", "Girl no wait LS_TUT_GIRL_TOUCH_ENEMY_SHIP_TO_FIGHT 5",
        // 60
        "KillShipByGuns destroyer", "Event 10", "Delay 3", "Girl no wait LS_TUT_GIRL_SALUTE_TO_SAY_THANKS 5",
        "UseButton fireworks", "Event 11", "Delay 2", "Girl LS_TUT_GIRL_STAGE4_COMPLETED 2", "Func"};
    // Asserted before the loop, so that a shorter script stops the test here instead of being
    // asked for steps it does not have.
    ASSERT_EQ(stage()->getTutorialStepCount(), 69u);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(describe(stage()->getTutorialStep(static_cast<int>(i))), expected[i]) << "step " << i;
        const TutorialStep* step = stage()->getTutorialStep(static_cast<int>(i));
        // These two kinds have nothing to tell the player, so neither may bring a speech bubble.
        if (dynamic_cast<const TutorialStepFunc*>(step) || dynamic_cast<const TutorialStepDelay*>(step)) {
            EXPECT_EQ(step->getBubble(), nullptr) << "step " << i << " has no bubble";
        }
    }
    EXPECT_EQ(stage()->getCurrTutorialStepIndex(), 0) << "the tutorial has started";
}

TEST_F(MissionTutorialStage1Test, TheStageSetsUpTheMapTheShipsTheHudAndSwitchesTheOptionsOff) {
    // Both options are switched on first; otherwise finding them off after the start would prove
    // nothing.
    Options::GetInstance()->SetOption(Options::STORE_DISABLE_SIMPLE_MOVE, true);
    Options::GetInstance()->SetOption(Options::STORE_MANUAL_GUN_MODE, true);
    ASSERT_NE(startTutorialBattle(), nullptr);
    ASSERT_NE(stage(), nullptr);
    EXPECT_EQ(stage()->getMapName(), "tutorial_1");
    EXPECT_FALSE(Options::GetInstance()->GetOption(Options::STORE_DISABLE_SIMPLE_MOVE).asBool());
    EXPECT_FALSE(Options::GetInstance()->GetOption(Options::STORE_MANUAL_GUN_MODE).asBool());
    // Dropping the instance makes the next GetInstance() build a new one, so the value read below
    // has to come from what was stored and not from memory.
    Options::destroyInstance();
    EXPECT_FALSE(Options::GetInstance()->GetOption(Options::STORE_MANUAL_GUN_MODE).asBool()) << "saved at once";

    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->getTRVQ(), MissionTutorialStage1::kPlayerSerial);
    EXPECT_EQ(player()->getLocalID(), stage()->getPlayerShipID());
    ASSERT_NE(stage()->getTargetArea(), nullptr);
    EXPECT_EQ(stage()->getTargetArea()->getName(), "ship_target");
    struct ShipCase {
        int id;
        int serial;
        const char* point;
        int team;
        bool enabled;
    };
    const MissionTutorialStage1* s = stage();
    // Only the raider is active at the start. The other four already exist on their points but are
    // switched off, which isAlive() reports as false, and wait for their chapter of the script.
    for (const ShipCase& c : {ShipCase{s->getRaiderID(), 67, "enemy_ship", 1, true},
                              ShipCase{s->getTorpedoTargetID(), 300, "enemy_ship3", 1, false},
                              ShipCase{s->getAllyID(), 37, "ally_ship4", 0, false},
                              ShipCase{s->getSmokeEnemyID(), 300, "enemy_ship4", 1, false},
                              ShipCase{s->getDestroyerID(), 67, "enemy_ship5", 1, false}}) {
        SCOPED_TRACE(c.point);
        Ship* ship = shipByID(c.id);
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->getTRVQ(), c.serial);
        EXPECT_EQ(ship->getTeam(), c.team);
        EXPECT_EQ(ship->isAlive(), c.enabled);
        // Within one unit rather than equal, which allows for a slight difference from the point.
        EXPECT_LT(ship->getPosition().distance(point(c.point).getPosition()), 1.0f);
    }

    GuiLayer* hud = scene->guiLayer;
    EXPECT_FALSE(pad()->isToolsEnabled());
    EXPECT_FALSE(pad()->getWeaponButton(WEAPON_CLASS_PRIMARY_GUN)->isVisible());
    EXPECT_FALSE(pad()->getWeaponButton(WEAPON_CLASS_SECONDARY_TORPEDO)->isVisible());
    EXPECT_FALSE(hud->topInfo->isVisible());
    // The lamp button may be absent from the HUD, in which case there is nothing to check.
    if (hud->signalLampButton) {
        EXPECT_FALSE(hud->signalLampButton->isVisible());
    }
}

TEST_F(MissionTutorialStage1Test, TheAllysStepStillSendsTheDestroyerWhenTheAllyWasLost) {
    ASSERT_NE(startTutorialBattle(), nullptr);
    const int ally = stage()->getAllyID();
    // The ally starts switched off, so it is enabled first to make the kill count as the loss of
    // an active ship.
    shipByID(ally)->setEnabled(true);
    shipByID(ally)->kill();
    // The kill does not remove the ship at once. The frames let the cache drop it, and the
    // assertion below makes sure that the step really meets a missing ally.
    frames(6);
    ASSERT_EQ(shipByID(ally), nullptr);
    Ship* destroyer = shipByID(stage()->getDestroyerID());
    // The destroyer has to be off at this point, or the check after the step would pass without
    // the step having done anything.
    ASSERT_FALSE(destroyer->isAlive());
    // Setting the index runs the function step straight away: the destroyer is checked with no
    // frame in between.
    stage()->setCurrTutorialStep(47);
    EXPECT_TRUE(destroyer->isAlive());
    EXPECT_NE(destroyer->getBehavior(), nullptr);
}

TEST_F(MissionTutorialStage1Test, TheAllyOfTheLastChapterGetsUnderWayOnItsPath) {
    ASSERT_NE(startTutorialBattle(), nullptr);
    Ship* ally = shipByID(stage()->getAllyID());
    // The same step as in the test before, this time with the ally still there: it is switched on,
    // given a speed of 40 and a behaviour to steer it.
    stage()->setCurrTutorialStep(47);
    EXPECT_TRUE(ally->isAlive());
    EXPECT_FLOAT_EQ(ally->getSpeed(), 40.0f);
    EXPECT_NE(ally->getBehavior(), nullptr);
}

TEST_F(MissionTutorialStage1Test, ThePlayersShipIsKeptAfloatFromBelowHalfItsHealth) {
    ASSERT_NE(startTutorialBattle(), nullptr);
    Ship* ship = player();
    // The limit is half the full health, tried from both sides: 51 % leaves the ship mortal, 49 %
    // makes it immortal. A frame follows each change because the stage checks the health during
    // its update.
    ship->setHealth(ship->getTotalHealth() * 0.51f);
    frames(1);
    EXPECT_FALSE(ship->isGodMode());
    ship->setHealth(ship->getTotalHealth() * 0.49f);
    frames(1);
    EXPECT_TRUE(ship->isGodMode());
    // Full health does not lift the protection again, so once it is set the ship stays immortal.
    ship->setHealth(ship->getTotalHealth());
    frames(1);
    EXPECT_TRUE(ship->isGodMode()) << "never cleared";
    ship->kill();
    // As many frames as it takes the killed ally to vanish in the test above, so a player's ship
    // that is still there was spared and is not just waiting for its removal.
    frames(6);
    EXPECT_EQ(player(), ship) << "a kill is ignored";
}

TEST_F(MissionTutorialStage1Test, TheBattleEndsAsAVictoryOnlyAfterTheLastStep) {
    // Starts from 0, so that the 1 read at the end shows the finished battle has moved the
    // tutorial progress on.
    GamePlayer::getInstance()->getProfile()["TutorialMission"] = 0;
    ASSERT_NE(startTutorialBattle(), nullptr);
    // Jumping to the last step does not end the battle by itself. The next frame takes the script
    // past its end, and only then is the stage completed and the battle finished.
    stage()->setCurrTutorialStep(68);
    EXPECT_FALSE(stage()->isFinished());
    frames(1);
    EXPECT_TRUE(stage()->isCompleted());
    EXPECT_TRUE(stage()->isFinished());
    const VariantMap& results = stage()->getResults();
    EXPECT_TRUE(Helper::getMapBool(results, "victory"));
    EXPECT_EQ(Helper::getMapString(results, "reason"), "LS_MISSION_COMPLETED");
    EXPECT_EQ(Helper::getMapInt(results, "playerShipType"), 27);
    EXPECT_EQ(Helper::getMapInt(results, "rewardGold"), 100);
    EXPECT_EQ(GamePlayer::getInstance()->getTutorialMission(), 1);
}

} // namespace
