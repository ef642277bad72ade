/*
 * Checks how a repair ship hands hit points from a limited supply to friendly ships, through slots
 * that hold a target, a timer and a beam sprite. The fixture places a repair ship and a
 * half-damaged target 100 units apart and loads the game data; tests then choose a target, run
 * updates and look at the slot, the supply and the target's health. A transfer falls due when the
 * timer fills its cycle, while distance, depth or full health put the timer back to zero. Server
 * states and events reach the same slots by another way, with their own units and ids.
 */
#include "battle/world/ComponentRestoreControl.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "PngWriter.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Color3B;
using engine::Vec2;

// "Delay" 30 is a cycle of 3 s; at "Speed" 20 a cycle hands over 60 hit points.
const VariantMap kRepairShipData{{"Count", Variant(2)},
                                 {"Delay", Variant(30)},
                                 {"Speed", Variant(20)},
                                 {"Range", Variant(300)},
                                 {"Supply", Variant(150)}};

bool sameColor(const Color3B& a, const Color3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class ComponentRestoreControlTest : public BattleFixture {
protected:
    void SetUp() override {
        // Two by two pixels with four channels make the 16 samples. The file is written before the
        // scene and the slot data are set up, so the beams find their texture.
        const std::vector<unsigned char> png = writeRgbaPng(2, 2, std::vector<uint16_t>(16, 255));
        resources.write("menu/menu_air_line_texture.png", std::string(png.begin(), png.end()));
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        repairShip = make(1001, 0, Vec2(0.0f, 0.0f));
        target = make(1002, 0, Vec2(100.0f, 0.0f));
        restore = repairShip->getRestoreControl();
        // Loading the data also creates the beams, so a slot in use has its line before a target
        // is chosen.
        restore->loadDefaultData(kRepairShipData);
        // Half health keeps the target eligible: at a quarter it would lose its slot, and at full
        // health its cycle would not run.
        target->setHealth(target->getTotalHealth() * 0.5f);
    }

    // The cache creates the ship and can delete it again, so the returned pointer is borrowed.
    Ship* make(int serial, int team, const Vec2& position) {
        Ship* ship = scene->shipCache->createShip(serial, 0, team, std::string(), std::string(), Ship::InitData());
        ship->setWorldPosition(position);
        return ship;
    }

    void advance(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            restore->update(1.0f);
        }
    }

    Ship* repairShip = nullptr;
    Ship* target = nullptr;
    ComponentRestoreControl* restore = nullptr;
};

TEST_F(ComponentRestoreControlTest, EveryCycleHandsOverItsShareUntilTheSupplyEnds) {
    restore->setRestoreTargetShip(0, target->getLocalID());
    ASSERT_EQ(restore->getSlot(0).targetID, target->getLocalID());
    const float start = target->getHealth();
    // (seconds, health gained, supply left): the last transfer is the rest.
    const struct {
        int seconds;
        float gained;
        int supply;
    } steps[] = {{2, 0.0f, 150}, {1, 60.0f, 90}, {3, 120.0f, 30}, {2, 120.0f, 30}, {1, 150.0f, 0}};
    // Transfers of 60 fall due after 3 s and 6 s; after 9 s just 30 of the 150 are left, so the
    // target gains 30. The steps that stop at 2 s and 8 s show that nothing is paid out before a
    // cycle is complete.
    for (const auto& step : steps) {
        for (int i = 0; i < step.seconds; ++i) {
            // Goes through the ship's lateUpdate and not the component's own update, which also
            // proves that the ship drives its restore control.
            repairShip->lateUpdate(1.0f);
        }
        EXPECT_FLOAT_EQ(target->getHealth() - start, step.gained) << step.supply;
        EXPECT_EQ(restore->getSupply(), step.supply);
    }
    EXPECT_FLOAT_EQ(restore->getSlotPercentage(0), 100.0f) << "without supply";
    EXPECT_TRUE(sameColor(restore->getSlotColor(0), ComponentRestoreControl::kColorNoSupply));
    // The cleared slot is expected after one further update, not straight after the transfer that
    // used up the supply.
    advance(1);
    EXPECT_EQ(restore->getSlot(0).targetID, -1) << "an empty supply clears the slot";
    EXPECT_FALSE(restore->getSlot(0).line->isVisible());
    restore->setRestoreTargetShip(1, target->getLocalID());
    EXPECT_EQ(restore->getSlot(1).targetID, -1) << "no supply, no target";
}

TEST_F(ComponentRestoreControlTest, TheSlotShowsHowMuchOfItsCycleIsLeft) {
    restore->setRestoreTargetShip(1, target->getLocalID());
    EXPECT_FLOAT_EQ(restore->getSlotPercentage(1), 100.0f);
    // The percentage is the share still to come, (3 - 1.5) / 3 = 50 %, so it falls while the timer
    // rises.
    restore->update(1.5f);
    EXPECT_FLOAT_EQ(restore->getSlotPercentage(1), 50.0f);
    EXPECT_TRUE(sameColor(restore->getSlotColor(1), ComponentRestoreControl::kColorInRange));
    EXPECT_TRUE(sameColor(restore->getSlotColor(0), ComponentRestoreControl::kColorFree)) << "no target";

    // The timer stood at 1.5 s, so a reading of 0 means that the started cycle is dropped and not
    // paused.
    target->setHealth(target->getTotalHealth());
    restore->update(1.0f);
    EXPECT_FLOAT_EQ(restore->getSlot(1).timer, 0.0f) << "a ship at full health waits";
}

TEST_F(ComponentRestoreControlTest, ATargetOutOfRangeRestartsItsCycleEveryFrame) {
    restore->setRestoreTargetShip(0, target->getLocalID());
    // Builds up two seconds of progress first, so that a timer of 0 afterwards shows a reset and
    // not merely a halt.
    restore->update(2.0f);
    target->setWorldPosition(Vec2(0.0f, 301.0f));
    for (int i = 0; i < 5; ++i) {
        restore->update(1.0f);
        EXPECT_FLOAT_EQ(restore->getSlot(0).timer, 0.0f) << i;
    }
    EXPECT_EQ(restore->getSlot(0).targetID, target->getLocalID()) << "keeps its slot";
    EXPECT_TRUE(sameColor(restore->getSlotColor(0), ComponentRestoreControl::kColorOutOfRange));
    // Seven seconds have passed, more than two full cycles, and still nothing was spent.
    EXPECT_EQ(restore->getSupply(), 150);

    // The limit is inclusive: 300 units from the repair ship at the origin still count, 301 did
    // not.
    target->setWorldPosition(Vec2(0.0f, 300.0f));
    restore->update(1.0f);
    EXPECT_FLOAT_EQ(restore->getSlot(0).timer, 1.0f) << "back in range at exactly the range";
    EXPECT_TRUE(sameColor(restore->getSlotColor(0), ComponentRestoreControl::kColorInRange));
}

TEST_F(ComponentRestoreControlTest, ASubmergedShipAtEitherEndHoldsTheCycle) {
    Ship* submarine = make(1006, 0, Vec2(50.0f, 0.0f));
    submarine->setHealth(submarine->getTotalHealth() * 0.5f);
    // The target has to be chosen while the boat is surfaced, since a submerged ship is refused.
    // Diving afterwards is then left to update to notice.
    restore->setRestoreTargetShip(0, submarine->getLocalID());
    EXPECT_EQ(restore->getSlot(0).targetID, submarine->getLocalID()) << "surfaced";
    submarine->setSubmarineState(SUBMARINE_DEEP, Ship::kDeepDepth);
    restore->update(1.0f);
    EXPECT_FLOAT_EQ(restore->getSlot(0).timer, 0.0f);
    EXPECT_TRUE(sameColor(restore->getSlotColor(0), ComponentRestoreControl::kColorOutOfRange));

    // Now the submerged boat is the one that repairs. It still accepts a target, so its own depth
    // matters in update and not in the choice. The target is 50 units away, well within range, and
    // cannot be the reason for the timer staying at 0.
    ComponentRestoreControl* underwater = submarine->getRestoreControl();
    underwater->loadDefaultData(kRepairShipData);
    underwater->setRestoreTargetShip(0, target->getLocalID());
    ASSERT_EQ(underwater->getSlot(0).targetID, target->getLocalID());
    underwater->update(1.0f);
    EXPECT_FLOAT_EQ(underwater->getSlot(0).timer, 0.0f) << "the repair ship itself submerged";
}

TEST_F(ComponentRestoreControlTest, ATargetAtAQuarterOfItsHealthLosesItsSlot) {
    restore->setRestoreTargetShip(0, target->getLocalID());
    // Exactly a quarter is already too low. Unlike a target out of range, which keeps its slot,
    // this one is let go and has to be chosen again after it recovers.
    target->setHealth(target->getTotalHealth() * 0.25f);
    restore->update(0.1f);
    EXPECT_EQ(restore->getSlot(0).targetID, -1);
    EXPECT_FALSE(restore->getSlot(0).line->isVisible());

    // The id is copied because target must not be used once deleteShipByID has run. The slot holds
    // an id too, and the next update finds that no ship answers to it.
    const int targetID = target->getLocalID();
    restore->setRestoreTargetShip(0, targetID);
    EXPECT_EQ(restore->getSlot(0).targetID, -1) << "a burning ship is no target";
    target->setHealth(target->getTotalHealth() * 0.5f);
    restore->setRestoreTargetShip(0, targetID);
    scene->shipCache->deleteShipByID(targetID);
    restore->update(0.1f);
    EXPECT_EQ(restore->getSlot(0).targetID, -1) << "a ship that is gone";
}

TEST_F(ComponentRestoreControlTest, OnlyExistingSurfacedFriendsBecomeTargets) {
    // Both ships lie 50 units away, so distance cannot be why they are refused: one fails by its
    // team, the other by its depth. The id 99 belongs to no ship.
    Ship* enemy = make(1002, 1, Vec2(50.0f, 0.0f));
    Ship* deep = make(1006, 0, Vec2(50.0f, 0.0f));
    deep->setSubmarineState(SUBMARINE_DEEP, Ship::kDeepDepth);
    for (int id : {enemy->getLocalID(), deep->getLocalID(), 99}) {
        restore->setRestoreTargetShip(0, id);
        EXPECT_EQ(restore->getSlot(0).targetID, -1) << id;
    }
    restore->setRestoreTargetShip(0, target->getLocalID());
    // Gives the cycle one second of progress, without which the restart below could not be seen.
    restore->update(1.0f);
    restore->setRestoreTargetShip(0, target->getLocalID());
    EXPECT_FLOAT_EQ(restore->getSlot(0).timer, 0.0f) << "pointing again restarts the cycle";
    restore->setRestoreStop(0);
    EXPECT_EQ(restore->getSlot(0).targetID, -1);
    EXPECT_FALSE(restore->getSlot(0).line->isVisible()) << "a stopped slot shows no beam";
}

TEST_F(ComponentRestoreControlTest, SlotsStayWithinTheFiveAndThoseInUse) {
    restore->loadDefaultData(VariantMap{{"Count", Variant(9)}, {"Supply", Variant(10)}, {"Range", Variant(500)}});
    EXPECT_EQ(restore->getSlotCount(), 5);
    EXPECT_FLOAT_EQ(restore->getDelay(), 10.0f) << "default 100 tenths";
    // Calls with an index outside the five must be harmless. The getters then answer with fixed
    // values, 100 and the no-supply colour, so callers need no range check of their own.
    for (int slot : {-1, 5, 7}) {
        restore->setRestoreTargetShip(slot, target->getLocalID());
        restore->setRestoreStop(slot);
        EXPECT_FLOAT_EQ(restore->getSlotPercentage(slot), 100.0f) << slot;
        EXPECT_TRUE(sameColor(restore->getSlotColor(slot), ComponentRestoreControl::kColorNoSupply)) << slot;
    }
    restore->setRestoreTargetShip(4, target->getLocalID());
    EXPECT_EQ(restore->getSlot(4).targetID, target->getLocalID());
    ASSERT_NE(restore->getSlot(4).line, nullptr);

    // Going from five slots to two has to release the target in slot 4 and the beam of slot 2.
    // getSlot still answers for these indexes, so a caller must expect a null line there.
    restore->loadDefaultData(VariantMap{{"Count", Variant(2)}, {"Supply", Variant(10)}, {"Delay", Variant(0)}});
    EXPECT_EQ(restore->getSlot(4).targetID, -1) << "new data clear the slots";
    EXPECT_EQ(restore->getSlot(2).line, nullptr) << "beams only for the slots in use";
    restore->setRestoreTargetShip(2, target->getLocalID());
    EXPECT_EQ(restore->getSlot(2).targetID, -1) << "slot 2 is not in use";
    // A Delay of 0 is accepted as data, so the percentage needs an answer that does not come from
    // dividing by the cycle's length.
    restore->setRestoreTargetShip(1, target->getLocalID());
    EXPECT_FLOAT_EQ(restore->getSlotPercentage(1), 100.0f) << "a cycle of no length";

    // A negative count is raised to zero, the lower end of the same limit that cuts 9 to 5.
    restore->loadDefaultData(VariantMap{{"Count", Variant(-3)}});
    EXPECT_EQ(restore->getSlotCount(), 0);
}

TEST_F(ComponentRestoreControlTest, TheOnlineStartStateTakesHundredthsAndFiveSlotsAtMost) {
    restore->applyInitialState(VariantMap());
    EXPECT_EQ(restore->getSlotCount(), 2) << "an empty map keeps the data";
    // The server's keys are in lower case and its delay is in hundredths of a second, so 250 is
    // 2.5 s, whereas "Delay" in the game data counts tenths. Mixing up the two would make cycles
    // ten times too long or too short.
    restore->applyInitialState(VariantMap{{"count", Variant(9)},
                                          {"delay", Variant(250)},
                                          {"speed", Variant(7)},
                                          {"range", Variant(400)},
                                          {"supply", Variant(900)}});
    EXPECT_EQ(restore->getSlotCount(), 5);
    EXPECT_FLOAT_EQ(restore->getDelay(), 2.5f);
    EXPECT_EQ(restore->getRestoreSpeed(), 7);
    EXPECT_EQ(restore->getRange(), 400);
    EXPECT_EQ(restore->getSupply(), 900);
    EXPECT_NE(restore->getSlot(4).line, nullptr) << "every slot in use has its beam";
}

// Fewer slots from the server than from the game data: the others lose their targets
// and beams, so a server slot beyond them shows no beam that nothing would lay.
TEST_F(ComponentRestoreControlTest, AStartStateWithFewerSlotsLetsTheOthersGo) {
    // Slot 1 is given a target and a visible beam first, so that the smaller count has something
    // to release.
    restore->setRestoreTargetShip(1, target->getLocalID());
    restore->update(0.1f);
    ASSERT_TRUE(restore->getSlot(1).line->isVisible());
    // The saved sprite and child count tell a kept beam from a rebuilt one: slot 0 must still hold
    // the same sprite, and the world layer must lose exactly one child.
    engine::Sprite* kept = restore->getSlot(0).line;
    const size_t world = scene->worldLayer2d->getChildrenCount();
    restore->applyInitialState(VariantMap{{"count", Variant(1)},
                                          {"delay", Variant(300)},
                                          {"speed", Variant(20)},
                                          {"range", Variant(300)},
                                          {"supply", Variant(150)}});
    EXPECT_EQ(restore->getSlot(0).line, kept);
    EXPECT_EQ(restore->getSlot(1).targetID, -1);
    EXPECT_EQ(restore->getSlot(1).line, nullptr);
    EXPECT_EQ(scene->worldLayer2d->getChildrenCount(), world - 1) << "the beam left the world";

    Ship* mirror = scene->shipCache->createShipServer(BattleFixture::shipState(1002, 42, 0));
    ASSERT_NE(mirror, nullptr);
    // Slot 3 lies within the five but beyond the one in use, so it has no beam. The event must
    // cope with the null line and must not create a sprite for it.
    restore->handleServerEvent(VariantMap{
        {"slots", Variant(VariantVector{Variant(VariantMap{{"index", Variant(3)}, {"targetID", Variant(42)}})})}});
    EXPECT_EQ(restore->getSlot(3).line, nullptr);
    EXPECT_TRUE(sameColor(restore->getSlotColor(3), ComponentRestoreControl::kColorNoSupply));
}

TEST_F(ComponentRestoreControlTest, ServerSlotsSetTargetsTimersAndHealth) {
    Ship* mirror = scene->shipCache->createShipServer(BattleFixture::shipState(1002, 42, 0));
    ASSERT_NE(mirror, nullptr);
    mirror->setHealth(500.0f);
    // The expected message is registered before the event that logs it.
    LogCapture::expect("ComponentRestoreControl::handleServerEvent() -> slot is not a map, ignored");
    // Indexes are moved into the five, 7 down to 4 and -2 up to 0, and times are hundredths of a
    // second. Target ids are server ids: 42 is translated to the mirror's local id, while 77
    // leaves the slot without a target but still sets its time. amountHP is added to the health,
    // 500 + 40 = 540. The entry that is not a map is skipped without stopping the event, so the
    // supply is still taken over.
    restore->handleServerEvent(VariantMap{
        {"slots",
         Variant(VariantVector{
             Variant(VariantMap{
                 {"index", Variant(7)}, {"targetID", Variant(42)}, {"time", Variant(150)}, {"amountHP", Variant(40)}}),
             Variant(VariantMap{{"index", Variant(-2)}, {"targetID", Variant(77)}, {"time", Variant(90)}}),
             Variant(3)})},
        {"supply", Variant(77)}});
    EXPECT_EQ(restore->getSlot(4).targetID, mirror->getLocalID()) << "index 7 is slot 4";
    EXPECT_FLOAT_EQ(restore->getSlot(4).timer, 1.5f);
    EXPECT_FLOAT_EQ(mirror->getHealth(), 540.0f);
    EXPECT_EQ(restore->getSlot(0).targetID, -1) << "no ship has server id 77";
    EXPECT_FLOAT_EQ(restore->getSlot(0).timer, 0.9f);
    EXPECT_FALSE(restore->getSlot(0).line->isVisible());
    EXPECT_EQ(restore->getSupply(), 77);

    restore->handleServerEvent(VariantMap{{"supply", Variant(5)}});
    EXPECT_EQ(restore->getSupply(), 77) << "without slots the event is ignored";
    restore->handleServerEvent(VariantMap{{"slots", Variant(VariantVector())}});
    EXPECT_EQ(restore->getSupply(), 77) << "a missing supply keeps it";
}

TEST_F(ComponentRestoreControlTest, TheBeamRunsFromTheTargetToTheRepairShip) {
    const SRestoreSlot& slot = restore->getSlot(0);
    engine::Sprite* line = slot.line;
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(line->getParent(), scene->worldLayer2d);
    EXPECT_EQ(line->getLocalZOrder(), 2);
    // The anchor is the middle of the left edge, so the sprite's position is the start of the
    // beam, and its length and rotation extend from there.
    EXPECT_EQ(line->getAnchorPoint(), Vec2(0.0f, 0.5f));
    EXPECT_EQ(line->getOpacity(), 200);
    EXPECT_TRUE(sameColor(line->getColor(), Color3B{116, 255, 250}));
    ASSERT_NE(line->getTexture(), nullptr);
    // Repeating along the length lets a rectangle wider than the image tile it instead of
    // stretching it; across the beam the edge is clamped.
    EXPECT_EQ(line->getTexture()->getTexParams().wrapS, engine::TextureWrap::REPEAT);
    EXPECT_EQ(line->getTexture()->getTexParams().wrapT, engine::TextureWrap::CLAMP_TO_EDGE);
    EXPECT_EQ(line->getTexture()->getTexParams().minFilter, engine::TextureFilter::LINEAR);

    restore->setRestoreTargetShip(0, target->getLocalID());
    restore->update(0.1f);
    EXPECT_TRUE(line->isVisible());
    // Both ends are compared after the isometric projection, since the beam is laid between
    // projected points. The distance of 100 units in the world need not be its length.
    const Vec2 from = scene->camera->worldToIsometry(target->getPosition());
    const Vec2 to = scene->camera->worldToIsometry(repairShip->getPosition());
    EXPECT_EQ(line->getPosition(), from);
    EXPECT_NEAR(line->getTextureRect().size.width, (to - from).length(), 1e-3f);
    EXPECT_FLOAT_EQ(line->getTextureRect().size.height, 8.0f);
    // 180 and -180 degrees are the same direction, so the sign is dropped before comparing.
    EXPECT_NEAR(std::fabs(line->getRotation()), 180.0f, 1e-3f) << "turned back towards the repair ship on its left";

    // The slot is read again below instead of the saved line, because that sprite may be gone once
    // the marks are removed.
    restore->removeRestoreMarks();
    EXPECT_EQ(restore->getSlot(0).line, nullptr);
    EXPECT_EQ(restore->getSlot(0).targetID, -1);
}

} // namespace
