/*
 * Checks how a ship's items are spent, how long they stay blocked and what effect they have, both
 * on a ship simulated here and on one driven by server data. The fixture builds a scene with one
 * ship for every test; counts come from applyItems or applyInitialState, and a test that calls
 * neither can spend no smoke or repair kit. Time passes through update on the item component
 * alone, so the rest of the scene stands still between uses. Results are read from the component,
 * the ship's health and buffs, the cache's smoke clouds and the fire control's timers.
 */
#include "battle/world/ComponentItemsControl.h"

#include "../BattleFixture.h"
#include "battle/view/SmokeCloud.h"
#include "battle/world/ComponentFireControl.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipBuff.h"
#include "battle/world/ShipCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vec2;

class ComponentItemsControlTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        ship = make();
        ship->setWorldPosition(Vec2(300.0f, 200.0f));
        items = ship->getItemsControl();
    }

    Ship* make() { return scene->shipCache->createShip(1001, 0, 0, std::string(), std::string(), Ship::InitData()); }

    // A mirror of a ship the server drives.
    Ship* makeServerDriven() {
        Ship* mirror = make();
        // Taking on a server state is what makes this ship a mirror; the fixture's own ship skips
        // this step and stays client-simulated.
        mirror->applyInitialState(BattleFixture::shipState(1001, 5, 0));
        return mirror;
    }

    size_t clouds() const { return scene->shipCache->getSmokeClouds().size(); }
    Vec2 lastCloud() const { return scene->shipCache->getSmokeClouds().back()->getWorldPosition(); }

    // Runs one update per second instead of a single long one, so a wait is also exercised frame
    // by frame.
    static void advance(ComponentItemsControl* control, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            control->update(1.0f);
        }
    }

    Ship* ship = nullptr;
    ComponentItemsControl* items = nullptr;
};

TEST_F(ComponentItemsControlTest, ASecondSmokeScreenWaitsFortySeconds) {
    items->applyItems(3, 0);
    EXPECT_FLOAT_EQ(items->getSmokeCoolDownPercentage(), 100.0f);
    items->useSmoke();
    EXPECT_EQ(items->getSmokes(), 2);
    ASSERT_EQ(clouds(), 1u);
    EXPECT_EQ(lastCloud(), Vec2(300.0f, 200.0f)) << "laid at the ship";
    EXPECT_FLOAT_EQ(items->getSmokeCoolDownPercentage(), 0.0f);

    // The percentage is the share of the wait that has passed: 39 / 40 = 97.5 %, and 100 means
    // ready.
    advance(items, 39);
    EXPECT_FLOAT_EQ(items->getSmokeCoolDownPercentage(), 97.5f);
    // A refused use must cost nothing, neither a count nor a cloud. The explicit point differs
    // from the ship's position, so the accepted call further down shows which of the two is used.
    items->useSmoke(Vec2(10.0f, 10.0f));
    EXPECT_EQ(items->getSmokes(), 2) << "refused at 39 s";
    EXPECT_EQ(clouds(), 1u);

    advance(items, 1);
    EXPECT_FLOAT_EQ(items->getSmokeCoolDownPercentage(), 100.0f);
    items->useSmoke(Vec2(10.0f, 10.0f));
    EXPECT_EQ(items->getSmokes(), 1) << "accepted at 40 s";
    ASSERT_EQ(clouds(), 2u);
    EXPECT_EQ(lastCloud(), Vec2(10.0f, 10.0f));
}

TEST_F(ComponentItemsControlTest, WithoutCountsNothingIsUsedButFireworksAreUnlimited) {
    items->useSmoke();
    items->useRepair();
    EXPECT_EQ(clouds(), 0u);
    EXPECT_FLOAT_EQ(items->getSmokeCooldown(), 0.0f);
    EXPECT_FLOAT_EQ(items->getRepairCooldown(), 0.0f);

    // No firework count was given, yet each round starts with an accepted use. The wait is 1 s:
    // after 0.5 s a second call leaves 0.5 s on the clock, whereas an accepted one would put it
    // back to 1 s. The last half second frees the next round.
    for (int round = 0; round < 3; ++round) {
        items->useFirework();
        EXPECT_FLOAT_EQ(items->getFireworksCoolDownPercentage(), 0.0f) << round;
        items->update(0.5f);
        EXPECT_FLOAT_EQ(items->getFireworksCoolDownPercentage(), 50.0f) << round;
        items->useFirework();
        EXPECT_FLOAT_EQ(items->getFireworksCooldown(), 0.5f) << "refused while cooling down";
        items->update(0.5f);
    }
}

TEST_F(ComponentItemsControlTest, ARepairKitHealsAClientSimulatedShipUpToItsTotalOnly) {
    items->applyItems(0, 2);
    const float total = ship->getTotalHealth();
    // A kit adds a quarter of the total health. From 0.9 that would be 1.15, so the cap decides
    // here; the later repair from 0.5 to 0.75 shows the full amount.
    ship->setHealth(total * 0.9f);
    // The buff has to exist before the repair, otherwise the null check below would pass without
    // the kit having ended anything.
    ASSERT_NE(ship->createBuff(25), nullptr);
    items->useRepair();
    EXPECT_FLOAT_EQ(ship->getHealth(), total) << "100 %, not 115 %";
    EXPECT_EQ(ship->getBuff("OverheatTime"), nullptr) << "buff 25 ended";
    EXPECT_EQ(items->getRepairs(), 1);
    // 25 s of a 100 s wait. The 75 s further down complete it, and the second kit works as soon as
    // the wait is over.
    advance(items, 25);
    EXPECT_FLOAT_EQ(items->getRepairCoolDownPercentage(), 25.0f);

    ship->setHealth(total * 0.5f);
    items->useRepair();
    EXPECT_FLOAT_EQ(ship->getHealth(), total * 0.5f) << "still cooling down";
    advance(items, 75);
    items->useRepair();
    EXPECT_FLOAT_EQ(ship->getHealth(), total * 0.75f);
    EXPECT_EQ(items->getRepairs(), 0);
}

TEST_F(ComponentItemsControlTest, OnAServerDrivenShipARepairKitOnlyCountsDown) {
    Ship* mirror = makeServerDriven();
    ComponentItemsControl* mirrorItems = mirror->getItemsControl();
    mirrorItems->applyItems(0, 1);
    mirror->setHealth(mirror->getTotalHealth() * 0.9f);
    // The count and the cooldown are kept locally even for a mirror; the health is the one part
    // left to the server.
    mirrorItems->useRepair();
    EXPECT_FLOAT_EQ(mirror->getHealth(), mirror->getTotalHealth() * 0.9f) << "the health comes with the frames";
    EXPECT_EQ(mirrorItems->getRepairs(), 0);
    EXPECT_FLOAT_EQ(mirrorItems->getRepairCooldown(), ComponentItemsControl::kRepairCooldownSeconds);
}

TEST_F(ComponentItemsControlTest, TheOnlineStartStateSetsTheCountsWhenGiven) {
    items->applyItems(4, 4);
    items->applyInitialState(VariantMap());
    EXPECT_EQ(items->getSmokes(), 4) << "an empty map keeps them";
    items->applyInitialState(VariantMap{{"Smokes", Variant(2)}, {"Repairs", Variant(1)}});
    EXPECT_EQ(items->getSmokes(), 2);
    EXPECT_EQ(items->getRepairs(), 1);
}

TEST_F(ComponentItemsControlTest, ServerEventsUseTheItemsAtTheirPointsInWholeUnits) {
    Ship* mirror = makeServerDriven();
    mirror->setWorldPosition(Vec2(-40.0f, 70.0f));
    ComponentItemsControl* control = mirror->getItemsControl();
    control->applyItems(3, 1);

    // Points arrive in hundredths and are cut towards zero: 12345 becomes 123, and -250 becomes -2
    // where rounding down would give -3. The values 0 and false still trigger their items.
    control->handleServerEvent(
        VariantMap{{"useSmoke", Variant(0)},
                   {"smokePos", Variant(VariantMap{{"x", Variant(12345)}, {"y", Variant(-250)}})},
                   {"useRepair", Variant(false)},
                   {"useFirework", Variant(VariantMap())},
                   {"fireworkPos", Variant(VariantMap{{"x", Variant(500)}, {"y", Variant(0)}})}});
    ASSERT_EQ(clouds(), 1u);
    EXPECT_EQ(lastCloud(), Vec2(123.0f, -2.0f));
    EXPECT_EQ(control->getSmokes(), 2);
    EXPECT_EQ(control->getRepairs(), 0) << "only the presence of the key counts";
    EXPECT_FLOAT_EQ(control->getFireworksCooldown(), 1.0f);

    // Runs out the smoke cooldown first, so that it cannot hold back the next event.
    advance(control, 40);
    control->handleServerEvent(VariantMap{{"useSmoke", Variant(1)}, {"smokePos", Variant(VariantMap())}});
    ASSERT_EQ(clouds(), 2u);
    EXPECT_EQ(lastCloud(), Vec2(-40.0f, 70.0f)) << "an empty point is the ship's position";

    control->handleServerEvent(VariantMap{{"smoke", Variant(1)}, {"useSmokes", Variant(1)}});
    EXPECT_EQ(control->getSmokes(), 1) << "unknown keys use nothing";
}

TEST_F(ComponentItemsControlTest, StrikesAreCalledOnlyOnClientSimulatedShipsWhoseTimerRanOut) {
    ComponentFireControl* fire = ship->getFireControl();
    const float nuclearTotal = fire->getNuclearTotal();
    ASSERT_GT(fire->getNuclearTimer(), 0.0f);
    items->useNuclear(Vec2(500.0f, 500.0f));
    items->useAirstrike(Vec2(500.0f, 500.0f));
    EXPECT_FLOAT_EQ(fire->getNuclearTimer(), nuclearTotal) << "still counting down";
    EXPECT_EQ(scene->shipCache->getAircrafts().size(), 0u);

    // These entries carry a total but no running time, which leaves both timers at 0. A called
    // strike sets its timer back to its total, so the jump from 0 to 300 proves that the call went
    // through, and the air strike's timer staying at 0 shows that the two are independent.
    fire->applyServerFrame(VariantMap{
        {"commands", Variant(VariantVector{
                         Variant(VariantMap{{"name", Variant("nuclear")}, {"timerTotal", Variant(300.0f)}}),
                         Variant(VariantMap{{"name", Variant("airStrike")}, {"timerTotal", Variant(180.0f)}})})}});
    items->useNuclear(Vec2(500.0f, 500.0f));
    EXPECT_FLOAT_EQ(fire->getNuclearTimer(), 300.0f) << "called";
    EXPECT_FLOAT_EQ(fire->getAirStrikeTimer(), 0.0f);
    items->useAirstrike(Vec2(500.0f, 500.0f));
    EXPECT_FLOAT_EQ(fire->getAirStrikeTimer(), 180.0f) << "called";

    Ship* mirror = makeServerDriven();
    ComponentFireControl* mirrorFire = mirror->getFireControl();
    mirrorFire->applyServerFrame(VariantMap{
        {"commands",
         Variant(VariantVector{Variant(VariantMap{{"name", Variant("nuclear")}, {"timerTotal", Variant(300.0f)}})})}});
    // The mirror's timer is already at 0, so a countdown cannot be what holds the strike back; an
    // accepted call would show as 300.
    mirror->getItemsControl()->handleServerEvent(VariantMap{{"useNuclear", Variant(1)}});
    EXPECT_FLOAT_EQ(mirrorFire->getNuclearTimer(), 0.0f) << "the server launches a mirror's strike";
}

} // namespace
