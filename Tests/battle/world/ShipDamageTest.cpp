// The local damage rule, salvos and their flying numbers, the sinking announcements,
// the ship's anti-air fire, restored hit points and boxes (Ship, ShipDamage.cpp).
#include "battle/world/Ship.h"

#include "../BattleFixture.h"
#include "../HudMessages.h"
#include "LogCapture.h"
#include "battle/scene/Aircraft.h"
#include "battle/scene/BlastCache.h"
#include "battle/scene/Bullet.h"
#include "battle/view/GuiLayer.h"
#include "battle/world/Salvo.h"
#include "battle/world/ShipCache.h"
#include "engine/Random.h"
#include "missions/MissionStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr int kDestroyer = 1001;
constexpr int kBattery = 1007;
constexpr int kSubmarine = 1006;

// The stage's hooks as the ship calls them.
struct RecordingStage : MissionStage {
    // The records sit outside the stage because the scene holds the stage it creates, while the
    // tests read and clear the lists through the fixture.
    struct Calls {
        // One row per call in the order ship, shooter, shell type, damage. The ids are stored as
        // floats so that a whole row compares in a single expectation.
        std::vector<std::vector<float>> hits;
        // One row per call in the order ship, killer, shell type, and 1 or 0 for a hit from an
        // aircraft.
        std::vector<std::vector<int>> kills;
    };
    RecordingStage(BattleScene* owner, Calls* calls) : MissionStage(owner), _calls(calls) {}
    void shipHit(int ship, int shooter, int shellType, float damage) override {
        _calls->hits.push_back(
            {static_cast<float>(ship), static_cast<float>(shooter), static_cast<float>(shellType), damage});
    }
    void shipKilled(int ship, int killer, int shellType, bool fromAircraft) override {
        _calls->kills.push_back({ship, killer, shellType, fromAircraft ? 1 : 0});
    }
    void aircraftDamaged(int, float, int) override {}
    void aircraftKilled(int, int) override {}
    void shipUsedArmament(int, int) override {}
    void doGameFinish(bool, const std::string&) override {}
    Calls* _calls;
};

class ShipDamageTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // The factory captures the fixture and hands the stage a pointer to its records, so the
        // stage must be registered before the scene is made under the same name.
        MissionStage::registerStage(
            "Recording", [this](BattleScene* owner, const VariantMap&) { return new RecordingStage(owner, &stage); });
        ASSERT_NE(makeScene("Recording"), nullptr);
        // The registered factory holds a pointer to this fixture, so it is dropped as soon as the
        // scene has its stage. Left in place, it could be called after the fixture is gone.
        MissionStage::clearRegisteredStages();
        ASSERT_NE(scene->missionStage, nullptr);
        registry = scene->shipCache;
        target = make(kDestroyer, 1, "", "");
        shooter = make(kDestroyer, 0, "", "Ada");
        // No bonus unless a test gives one: the plain critical chances hold.
        shooter->applyServerFrame(VariantMap{{"criticalBonus", Variant(0)}});
        // Enough hit points for every test's hits unless it sets its own.
        target->applyServerFrame(VariantMap{{"health", Variant(10000000)}});
    }

    Ship* make(int serial, int team, const std::string& name, const std::string& playerName) {
        return registry->createShip(serial, 0, team, name, playerName, Ship::InitData());
    }

    // A shell of the shooter flying along `direction`.
    std::unique_ptr<Bullet> shell(float damage, int shellType, const Vec3& direction, int calibre = 0) const {
        // The fixed position is what the miss test expects as the place of its flying text. The
        // bullet stays owned by the test, and the ship is only lent the raw pointer.
        auto bullet = std::make_unique<Bullet>(Bullet::BULLET_ZAREZADUV, Vec3(10.0f, 20.0f, 3.0f), damage,
                                               shooter->getTeam(), shooter->getLocalID());
        bullet->setShellType(shellType);
        bullet->setVelocity(direction);
        bullet->setCalibre(calibre);
        // Salvos are looked up by shooter and weapon class, so all shells made here fall into one
        // salvo of the shooter unless a test changes the class.
        bullet->setWeaponClass(1);
        bullet->setTime(1.5f);
        return bullet;
    }

    // Belt and deck armour of the first and the last shield rows, and the bulge.
    static void armour(Ship* ship, int belt, int deck, int bulge) {
        // Only calibres below 600 or from 2000 up read these two rows. The default calibre 0 of a
        // test shell lands in the first one, and a calibre such as 1050 would read a row that is
        // not set here.
        ship->loadDefaultShieldData(VariantMap{{"SHIELD_DATA", Variant(VariantMap{{"b5", Variant(belt)},
                                                                                  {"d5", Variant(deck)},
                                                                                  {"b20", Variant(belt)},
                                                                                  {"d20", Variant(deck)},
                                                                                  {"Bulge", Variant(bulge)},
                                                                                  {"SpeedPercent", Variant(100)}})}});
    }

    static void hit(Ship* ship, const std::unique_ptr<Bullet>& bullet) { ship->hitBullet(bullet.get()); }

    // The result includes the random spread and any critical multiplier, so callers either compare
    // it with zero or seed the simulation stream first.
    float lossOf(Ship* ship, const std::unique_ptr<Bullet>& bullet) {
        const float before = ship->getHealth();
        ship->hitBullet(bullet.get());
        return before - ship->getHealth();
    }

    // What hits booked in the ship's open salvo of the bullet's shooter and weapon class.
    struct Booked {
        int damage = 0;
        int critical = 0;
    };
    static Booked bookedOf(Ship* ship, const Bullet* bullet) {
        const Salvo* salvo = ship->getSalvo(bullet->getShooterID(), bullet->getWeaponClass());
        // A missing salvo counts as zero, so the first hit of a new salvo yields its full damage
        // as the difference.
        return salvo ? Booked{salvo->damage, salvo->critical} : Booked{};
    }
    // One hit's share of its salvo: its damage and critical level.
    static Booked book(Ship* ship, const Bullet* bullet) {
        // A salvo adds up the damage and the critical levels of its hits, so one hit's share is
        // the difference of two readings. This holds only while the same salvo stays open, so no
        // time may pass between them.
        const Booked before = bookedOf(ship, bullet);
        ship->hitBullet(bullet);
        const Booked after = bookedOf(ship, bullet);
        return Booked{after.damage - before.damage, after.critical - before.critical};
    }

    const std::vector<BlastCache::Flying>& flyings() const { return scene->blastCache->getFlyings(); }

    RecordingStage::Calls stage;
    ShipCache* registry = nullptr;
    Ship* target = nullptr;
    Ship* shooter = nullptr;
};

// The flight direction of a shell `degrees` from the vertical, falling.
Vec3 fromVertical(float degrees) {
    const float radians = degrees * 3.14159265f / 180.0f;
    // 0 degrees gives (0, 0, -7), straight down, and 90 degrees gives a level flight along x.
    // Beyond 90 the z part turns positive: at 120 degrees it is 3.5, a rising shell.
    return Vec3(std::sin(radians) * 7.0f, 0.0f, -std::cos(radians) * 7.0f);
}

TEST_F(ShipDamageTest, TheShieldRowFollowsTheCalibre) {
    // The cases fit (calibre - 500) / 100 rounded down and held within 0 to 15: 1050 gives 5, 1999
    // gives 14, while 0 and 9000 end at the two limits.
    const int cases[][2] = {{0, 0}, {599, 0}, {600, 1}, {1050, 5}, {1999, 14}, {2000, 15}, {9000, 15}};
    for (const auto& c : cases) {
        EXPECT_EQ(Ship::getShieldNumberFromCalibre(c[0]), c[1]) << c[0];
    }
}

TEST_F(ShipDamageTest, FlatShellsMeetTheBeltAndSteepOnesTheDeck) {
    struct Case {
        float degrees;
        bool belt;
    };
    // The change from deck to belt lies at 60 degrees from the vertical. It is approached from
    // both sides by half a degree, so rounding in the sine and cosine cannot decide the case, and
    // a rising shell still meets the belt.
    const Case cases[] = {{0.0f, false}, {59.5f, false}, {60.5f, true}, {90.0f, true}, {120.0f, true}};
    // These calibres select the first and the last row, the two that the armour helper fills.
    for (int calibre : {599, 2000}) {
        for (const Case& c : cases) {
            // Whole armour on the table the shell should meet stops it.
            armour(target, c.belt ? 100 : 0, c.belt ? 0 : 100, 0);
            EXPECT_EQ(lossOf(target, shell(100.0f, 0, fromVertical(c.degrees), calibre)), 0.0f)
                << c.degrees << " " << calibre;
            // With the armour swapped the same shell must do damage. Without this half, a ship
            // that lost no health at all would pass too.
            armour(target, c.belt ? 0 : 100, c.belt ? 100 : 0, 0);
            EXPECT_GT(lossOf(target, shell(100.0f, 0, fromVertical(c.degrees), calibre)), 0.0f)
                << c.degrees << " " << calibre;
        }
    }
    // Both tables are whole, so a gun shell of type 0 would be stopped at any angle. Type 6 still
    // does damage.
    armour(target, 100, 100, 0);
    EXPECT_GT(lossOf(target, shell(100.0f, 6, fromVertical(0.0f))), 0.0f) << "armour is for gun shells only";
}

TEST_F(ShipDamageTest, WholeArmourShowsAMissAndNothingElse) {
    // The deck value lies above 100 on purpose: armour beyond whole must stop the shell as well
    // and not turn the damage negative, which would add health.
    armour(target, 100, 120, 0);
    const float health = target->getHealth();
    // At 80 degrees from the vertical this shell meets the belt, and the next one at 10 degrees
    // meets the deck, so both tables are tried.
    hit(target, shell(500.0f, 0, fromVertical(80.0f)));
    hit(target, shell(500.0f, 0, fromVertical(10.0f)));
    EXPECT_EQ(target->getHealth(), health);
    ASSERT_EQ(flyings().size(), 2u);
    EXPECT_EQ(flyings()[0].text, "LS_MISS");
    EXPECT_EQ(flyings()[0].position, Vec3(10.0f, 20.0f, 3.0f)) << "at the shell";
    EXPECT_EQ(target->getSalvo(shooter->getLocalID(), 1), nullptr) << "no salvo";
    // -1 stands for no salvo and no attacker, so a miss leaves the ship as if nobody had ever hit
    // it.
    EXPECT_EQ(target->getLastSalvoID(), -1);
    EXPECT_EQ(target->getLastAttackerID(), -1);
    // Adding both teams' points makes the check independent of which side a hit would be credited
    // to.
    EXPECT_EQ(registry->getEnemyTeamAttackPoints() + registry->getPlayerTeamAttackPoints(), 0) << "no score";
    EXPECT_TRUE(stage.hits.empty()) << "no mission call";

    // The armour is removed so that only the damage value itself can cause the miss. A NaN
    // subtracted from the health would make it NaN, and every later comparison with it would be
    // false.
    armour(target, 0, 0, 0);
    hit(target, shell(std::nanf(""), 2, {}));
    EXPECT_EQ(target->getHealth(), health) << "a damage that is not a number misses";
    EXPECT_EQ(flyings().size(), 3u);
}

TEST_F(ShipDamageTest, TheBulgeTakesItsShareOffUnderwaterHitsBeforeTheReduction) {
    Ship* plain = make(kDestroyer, 1, "", "");
    for (Ship* ship : {target, plain}) {
        // The frame carries the reduction in thousandths: -500 halves the damage.
        ship->applyServerFrame(VariantMap{{"abilReduceDamage", Variant(-500)}});
        // Whole belt and deck armour is given to both ships to show that it plays no part for
        // these shell types. The bulge is then the only difference between the two.
        armour(ship, 100, 100, ship == target ? 40 : 0);
    }
    for (int shellType : {1, 6, 3}) {
        // Both ships are hit from the same seed, so spread and critical level are equal and cancel
        // in the ratio. A bulge of 40 leaves 60 of every 100 points, hence 0.6 for types 1 and 6,
        // while type 3 ignores it.
        engine::Random::simulation().seed(77);
        const float bulged = lossOf(target, shell(100.0f, shellType, {}));
        engine::Random::simulation().seed(77);
        const float full = lossOf(plain, shell(100.0f, shellType, {}));
        ASSERT_GT(full, 0.0f);
        EXPECT_NEAR(bulged / full, shellType == 3 ? 1.0f : 0.6f, 1e-4f) << shellType;
        // The lowest possible loss is 45: 100 points, halved by the reduction, at the smallest
        // spread of 0.9 and without a critical hit.
        EXPECT_GE(full, 100.0f * 0.5f * 0.9f) << "the reduction counts by its size, whatever its sign";
    }
}

TEST_F(ShipDamageTest, CriticalHitsComeFromTheSimulationStream) {
    // The rule's draws in their order: the spread, then whether the hit is critical,
    // then whether a critical hit is tripled.
    std::vector<int> seen(3, 0);
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // A second generator with the same seed yields the numbers the ship is about to draw. A
        // draw added, removed or reordered in the damage rule breaks this prediction.
        engine::Random twin(seed);
        // The draw from 0 to 1 is mapped to a factor from 0.9 to 1.1; a draw of 0.75, for example,
        // gives 1.05.
        const float spread = 1.0f + 0.1f * (twin.nextFloat01() * 2.0f - 1.0f);
        const float critical = twin.nextFloat01();
        const float triple = twin.nextFloat01();
        // Level 1 doubles the damage and level 2 triples it. A critical draw of 0.1 with a triple
        // draw of 0.5 gives level 1; with a triple draw of 0.1 it gives level 2.
        const int level = critical < 0.2f ? (triple < 0.25f ? 2 : 1) : 0;
        // Frames carry health in hundredths, so this is 1000 points. Refilled for each seed, it
        // outlasts the largest hit of 330, and floats of this size are fine enough for the
        // tolerance of 0.001.
        target->applyServerFrame(VariantMap{{"health", Variant(100000)}});
        // The seed is set right before the hit, because any other draw from the shared stream in
        // between would shift the sequence against the twin.
        engine::Random::simulation().seed(seed);
        const float before = target->getHealth();
        const Booked booked = book(target, shell(100.0f, 2, {}).get());
        const float loss = before - target->getHealth();
        EXPECT_NEAR(loss, 100.0f * spread * (level == 2 ? 3.0f : level == 1 ? 2.0f : 1.0f), 1e-3f) << seed;
        EXPECT_EQ(booked.critical, level) << seed;
        ++seen[static_cast<size_t>(level)];
    }
    // Each level has to occur at least once, otherwise the comparison above would not have tried
    // all three multipliers.
    for (int level = 0; level < 3; ++level) {
        EXPECT_GT(seen[static_cast<size_t>(level)], 0) << "level " << level;
    }
    // The chance is 0.2 x 0.25 = 0.05, or 15 of 300 hits. The tolerance accepts 3 to 27.
    EXPECT_NEAR(seen[2] / 300.0, 0.05, 0.04) << "triples are about one hit in twenty";
}

TEST_F(ShipDamageTest, TheShootersBonusRaisesBothChancesAndANuclearHitIsNeverCritical) {
    target->applyServerFrame(VariantMap{{"health", Variant(100000)}});
    shooter->applyServerFrame(VariantMap{{"criticalBonus", Variant(100)}});
    for (int i = 0; i < 20; ++i) {
        // Each tripled hit takes at least 270 of the 1000 points, so the target is sunk within a
        // few rounds. The critical level is still booked after that, which is why the loop needs
        // no refill.
        EXPECT_EQ(book(target, shell(100.0f, 2, {}).get()).critical, 2) << "a bonus of 100 % always triples";
        const Booked nuclear = book(target, shell(100.0f, 10, {}).get());
        EXPECT_EQ(nuclear.critical, 0);
        // 110 is 100 points at the largest spread, so a doubled or tripled hit on a ship with
        // health left would exceed it.
        EXPECT_LE(nuclear.damage, 110);
    }
    // No ship has the id 99, so the lookup of the shooter's bonus finds nothing and the plain
    // chances must apply.
    Bullet orphan(Bullet::BULLET_ZAREZADUV, Vec3(), 100.0f, 0, 99);
    orphan.setShellType(2);
    int critical = 0;
    for (int i = 0; i < 100; ++i) {
        critical += book(target, &orphan).critical > 0 ? 1 : 0;
    }
    // At the plain chance of one in five about 20 of 100 hits are critical. The bonus of the
    // existing shooter would make it all 100, so 50 separates the two clearly.
    EXPECT_LT(critical, 50) << "a shooter that is gone gives no bonus";
}

TEST_F(ShipDamageTest, AHitBeyondTheRemainingHealthRecordsOnlyWhatWasLeft) {
    // This is 50 points, while the shell does at least 900. Type 10 is never critical, so only the
    // spread varies.
    target->applyServerFrame(VariantMap{{"health", Variant(5000)}});
    EXPECT_EQ(book(target, shell(1000.0f, 10, {}).get()).damage, 50);
    // Overkill is not kept: the health is set to exactly -1 and not to around -950, so a later hit
    // finds nothing to record.
    EXPECT_EQ(target->getHealth(), -1.0f);
    ASSERT_EQ(stage.hits.size(), 1u);
    // The mission and the team points below receive the clipped 50 as well, not the shell's full
    // damage.
    EXPECT_EQ(stage.hits[0], (std::vector<float>{static_cast<float>(target->getLocalID()),
                                                 static_cast<float>(shooter->getLocalID()), 10.0f, 50.0f}));
    EXPECT_EQ(registry->getEnemyTeamAttackPoints() + registry->getPlayerTeamAttackPoints(), 50);

    EXPECT_EQ(book(target, shell(1000.0f, 10, {}).get()).damage, 0) << "a sunk ship has nothing left to lose";
    EXPECT_EQ(target->getHealth(), -1.0f);
}

TEST_F(ShipDamageTest, AGodModeShipKeepsItsHealth) {
    // The id of -1 keeps the ship simulated by the client. Tests of server-driven ships pass a
    // real id such as 3 or 4 in the same place.
    VariantMap state = BattleFixture::shipState(kDestroyer, -1, 1);
    state["godMode"] = Variant(true);
    target->applyInitialState(state);
    const float health = target->getHealth();
    // 90 is the shell's 100 points at the smallest spread. God mode protects the health alone, and
    // the salvo still books the hit.
    EXPECT_GE(book(target, shell(100.0f, 10, {}).get()).damage, 90) << "the hit still counts";
    EXPECT_EQ(target->getHealth(), health);
}

TEST_F(ShipDamageTest, TheLastHitIsRemembered) {
    // Type, class and aircraft flag all differ from the helper's usual values, so a field that was
    // not copied from the bullet would show.
    std::unique_ptr<Bullet> bomb = shell(10.0f, 9, {});
    bomb->setFromAircraft(true);
    bomb->setWeaponClass(7);
    target->hitBullet(bomb.get());
    EXPECT_EQ(target->getLastAttackerID(), shooter->getLocalID());
    EXPECT_EQ(target->getLastAttackerTeam(), 0);
    EXPECT_EQ(target->getLastWeaponClass(), 7);
    EXPECT_EQ(target->getLastShellType(), 9);
    EXPECT_TRUE(target->isLastHitFromAircraft());
    const Salvo* salvo = registry->getSalvoByID(target->getLastSalvoID());
    ASSERT_NE(salvo, nullptr);
    EXPECT_EQ(salvo->shooterShipID, shooter->getLocalID());
    EXPECT_EQ(salvo->weaponClass, 7);
}

TEST_F(ShipDamageTest, HitsWithinHalfASecondMakeOneFlyingNumber) {
    target->setWorldPosition(Vec2(100.0f, 200.0f));
    const float frame = 1.0f / 30.0f;
    int frames = 0;
    auto runUntil = [&](float seconds) {
        // Adding up thirtieths is not exact, so the loop stops at the frame nearest to the wanted
        // time. Without the half frame, rounding could add one step too many.
        while (registry->getTime() + frame / 2.0f < seconds) {
            // The registry's clock moves first, because the ship judges the age of its salvos
            // after it.
            registry->update(frame);
            target->updateSalvos(frame);
            ++frames;
        }
    };
    target->addBullet(40, 1, shooter->getLocalID(), 1, Vec3(101.0f, 205.0f, 2.0f), 1.0f);
    runUntil(0.3f);
    // This hit comes 0.3 s after the first, within the half second, so it joins: 40 + 25 = 65.
    target->addBullet(25, 0, shooter->getLocalID(), 1, Vec3(99.0f, 195.0f, 4.0f), 0.5f);
    target->addBullet(7, 0, shooter->getLocalID(), 2, Vec3(100.0f, 200.0f, 0.0f), 0.0f);
    const Salvo* first = target->getSalvo(shooter->getLocalID(), 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->damage, 65);
    EXPECT_EQ(first->critical, 1);
    // The moment of firing is the time of the latest hit minus that hit's flight time: 0.3 - 0.5 =
    // -0.2. It may lie before the start of the clock.
    EXPECT_NEAR(first->timeShoot, 0.3f - 0.5f, 1e-4f);
    EXPECT_EQ(first->targetShipID, target->getLocalID());
    EXPECT_TRUE(flyings().empty());

    runUntil(0.6f);
    // The salvo opened at 0 closed at about 0.5, so this hit starts a new one under the same
    // shooter and class, which closes at about 1.1.
    target->addBullet(30, 2, shooter->getLocalID(), 1, Vec3(100.0f, 200.0f, 1.0f), 0.0f);
    ASSERT_EQ(flyings().size(), 1u) << "the first salvo closed half a second after its first hit";
    EXPECT_EQ(flyings()[0].value, 65);
    EXPECT_EQ(flyings()[0].type, 1);
    EXPECT_EQ(flyings()[0].position, Vec3(99.0f, 195.0f, 4.0f)) << "at the latest hit";

    runUntil(1.2f);
    // The numbers appear in the order of closing: class 2, opened at 0.3, ends at about 0.8 and so
    // precedes the 30 points of the second salvo.
    ASSERT_EQ(flyings().size(), 3u);
    EXPECT_EQ(flyings()[1].value, 7) << "another weapon class is a salvo of its own";
    EXPECT_EQ(flyings()[2].value, 30);
    EXPECT_EQ(flyings()[2].type, 2);
    EXPECT_EQ(target->getSalvo(shooter->getLocalID(), 1), nullptr);
    // The ship keeps the id of its last salvo after that salvo is gone, so whoever looks it up
    // must expect null.
    EXPECT_EQ(registry->getSalvoByID(target->getLastSalvoID()), nullptr) << "the registry let them go";
}

TEST_F(ShipDamageTest, ANuclearNumberStandsAtTheShipsCentre) {
    target->setWorldPosition(Vec2(100.0f, 200.0f));
    // Weapon class 12 marks the nuclear hit here. Its position is well away from the ship, so the
    // number cannot land at the centre by chance.
    target->addBullet(500, 0, shooter->getLocalID(), 12, Vec3(130.0f, 260.0f, 9.0f), 0.0f);
    registry->update(0.6f);
    target->updateSalvos(0.6f);
    ASSERT_EQ(flyings().size(), 1u);
    EXPECT_EQ(flyings()[0].position, Vec3(100.0f, 200.0f, 0.0f));
}

TEST_F(ShipDamageTest, AClientSimulatedShipBelowZeroIsAnnouncedOnce) {
    struct Case {
        int serial;
        std::string name;
        std::string playerName;
        int team;
        bool isShip;
        std::string shown;
    };
    // The player's name is shown if there is one, otherwise the ship's own. The teams differ so
    // that both values of the own-team flag occur for ships.
    const Case cases[] = {{kDestroyer, "Swift", "Bea", 1, true, "Bea"},
                          {kDestroyer, "Swift", "", 0, true, "Swift"},
                          {kBattery, "Fort", "", 1, false, "Fort"}};
    for (const Case& c : cases) {
        Ship* victim = make(c.serial, c.team, c.name, c.playerName);
        // 10 points are left, so a single hit of at least 900 takes the ship below zero.
        victim->applyServerFrame(VariantMap{{"health", Variant(1000)}});
        std::unique_ptr<Bullet> bullet = shell(1000.0f, 10, {});
        bullet->setFromAircraft(true);
        victim->hitBullet(bullet.get());
        // Messages pile up in the layer over the loop, so each case counts from the number already
        // there.
        const size_t before = hud_messages::killedMessages(scene->guiLayer).size();
        stage.kills.clear();
        victim->checkSinking();
        // The second call must change nothing: one mission call and at most one message are
        // expected for both.
        victim->checkSinking();
        EXPECT_TRUE(victim->isDeathReported());
        // No time has passed since the hit, so the sinking salvo is still open and can carry the
        // mark.
        const Salvo* salvo = registry->getSalvoByID(victim->getLastSalvoID());
        ASSERT_NE(salvo, nullptr) << c.shown;
        EXPECT_TRUE(salvo->shipSunken) << c.shown;
        ASSERT_EQ(stage.kills.size(), 1u) << c.shown;
        EXPECT_EQ(stage.kills[0], (std::vector<int>{victim->getLocalID(), shooter->getLocalID(), 10, 1}));
        const auto messages = hud_messages::killedMessages(scene->guiLayer);
        if (!c.isShip) {
            EXPECT_EQ(messages.size(), before) << "a land unit sinks without a kill line";
            continue;
        }
        ASSERT_EQ(messages.size(), before + 1) << c.shown;
        EXPECT_EQ(messages.back().victimName, c.shown);
        // The shooter has a name, yet an offline kill line leaves the killer empty; the online
        // announcement fills it in.
        EXPECT_EQ(messages.back().killerName, "");
        EXPECT_EQ(messages.back().ownTeam, c.team == scene->playerTeam) << c.shown;
    }
    stage.kills.clear();
    Ship* afloat = make(kDestroyer, 1, "", "");
    // Only a health below zero sinks a ship, which is why a deadly hit leaves -1 and not 0.
    afloat->applyServerFrame(VariantMap{{"health", Variant(0)}});
    afloat->checkSinking();
    EXPECT_FALSE(afloat->isDeathReported()) << "health 0 is still afloat";
    EXPECT_TRUE(stage.kills.empty());
}

TEST_F(ShipDamageTest, AKillDestroysTheShipOutrightAsAMineWouldExceptInGodMode) {
    Ship* victim = make(kDestroyer, 1, "Swift", "");
    victim->applyServerFrame(VariantMap{{"health", Variant(100000)}});
    // This hit makes the shooter the last attacker. The kill must replace it, or the sinking would
    // be credited to the shooter.
    victim->hitBullet(shell(10.0f, 6, {}).get());
    stage.hits.clear();
    // Read after the hit, since the kill reports exactly the health that is left at that moment.
    const float health = victim->getHealth();
    victim->kill();
    victim->kill();
    ASSERT_EQ(stage.hits.size(), 1u) << "a ship already destroyed is not destroyed again";
    const float id = static_cast<float>(victim->getLocalID());
    EXPECT_EQ(stage.hits[0], (std::vector<float>{id, -1.0f, 1.0f, health}))
        << "nobody's hit of the health it had, with the mine's shell type";
    EXPECT_LT(victim->getHealth(), 0.0f);
    victim->checkSinking();
    ASSERT_EQ(stage.kills.size(), 1u);
    EXPECT_EQ(stage.kills[0], (std::vector<int>{victim->getLocalID(), -1, 1, 0}));

    Ship* immortal = make(kDestroyer, 1, "Iron", "");
    // In god mode a kill does nothing at all, unlike a shell, whose hit is still counted.
    immortal->setGodMode(true);
    stage.hits.clear();
    immortal->kill();
    EXPECT_TRUE(stage.hits.empty());
    EXPECT_GT(immortal->getHealth(), 0.0f);
}

TEST_F(ShipDamageTest, AServerDrivenShipIsAnnouncedWithItsKillerWhenTheFrameSaysSo) {
    Ship* victim = make(kDestroyer, 1, "Swift", "");
    victim->applyInitialState(BattleFixture::shipState(kDestroyer, 4, 1));
    // This hit provides the last attacker, from which the announcement takes the killer's name.
    victim->addBullet(30, 0, shooter->getLocalID(), 1, Vec3(), 0.0f);
    victim->applyServerFrame(VariantMap{{"killed", Variant(false)}});
    EXPECT_FALSE(victim->isDeathReported());
    victim->applyServerFrame(VariantMap{{"killed", Variant(true)}});
    victim->applyServerFrame(VariantMap{{"killed", Variant(true)}});
    EXPECT_TRUE(victim->isDeathReported());
    auto messages = hud_messages::killedMessages(scene->guiLayer);
    ASSERT_EQ(messages.size(), 1u) << "a repeated report is announced once";
    EXPECT_EQ(messages[0].killerName, "Ada");
    EXPECT_EQ(messages[0].victimName, victim->getName());
    EXPECT_TRUE(stage.kills.empty()) << "the server decides online sinkings";

    // The pointer to the shooter must not be used after this call; the id is read before the ship
    // is deleted.
    registry->deleteShipByID(shooter->getLocalID());
    // The death is already reported, so another frame would announce nothing. The direct call
    // makes the name lookup run again without the shooter.
    victim->createKilledInOnlineMessage();
    messages = hud_messages::killedMessages(scene->guiLayer);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].killerName, "") << "the shooter is gone";
}

class ShipAntiAirTest : public ShipDamageTest {
protected:
    static constexpr const char* kSoundLine =
        R"(preloadSound\(\) -> file 'sounds/(ship_aaw/OMSE_017_01|air_hit/OMSE_019_0[1-3])\.ogg' not found)";

    // The pattern has to match a whole line, so a search for part of one needs .* on both sides.
    static int count(const LogCapture& log, const std::regex& pattern) {
        int found = 0;
        for (const std::string& line : log.lines()) {
            found += std::regex_match(line, pattern) ? 1 : 0;
        }
        return found;
    }

    void SetUp() override {
        ShipDamageTest::SetUp();
        // The fixture has no sound files: a played sound shows as its missing file.
        LogCapture::expect(std::regex(kSoundLine));
        VariantMap state = BattleFixture::shipState(kDestroyer, -1, 1);
        state["AAWRange"] = Variant(100);
        state["AAW"] = Variant(9000); // 3 shots; a sure hit does 180 x 30 / 100 = 54
        target->applyInitialState(state);
        target->setWorldPosition(Vec2(50.0f, 50.0f));
    }

    // State 4 is a plane in flight, the only state used here in which planes are engaged. The
    // health of 100 is the base for all loss checks.
    Aircraft* plane(int type, int team, const Vec3& position, int state = 4) {
        Aircraft* aircraft = registry->createAircraft(0, type, nullptr, team, -1);
        aircraft->setState(state);
        aircraft->setPosition(position);
        aircraft->setHealth(100.0f);
        return aircraft;
    }
};

TEST_F(ShipAntiAirTest, APlaneOverTheShipIsHitWhenTheBlowBeatsItsDefence) {
    // The blow is 54 points: a defence of 53 lets 1 point through, and an equal defence of 54
    // already stops everything.
    for (float defence : {53.0f, 54.0f}) {
        Aircraft* over = plane(1, 0, Vec3(50.0f, 50.0f, 0.0f));
        over->setDefenceAP(defence);
        // Copying the generator takes over its current state, so the coming draws can be read
        // ahead without disturbing the stream. The ship draws once before it draws the share of
        // the damage, so the first number is dropped.
        engine::Random twin = engine::Random::simulation();
        twin.nextFloat01();
        const float share = twin.nextFloat01();
        target->updateAAW(0.4f);
        if (defence < 54.0f) {
            EXPECT_NEAR(over->getHealth(), 100.0f - (54.0f - defence) * share, 1e-3f);
            EXPECT_EQ(over->getLastAttackerID(), target->getLocalID());
        } else {
            EXPECT_EQ(over->getHealth(), 100.0f) << "the defence takes it all";
        }
        // The plane is removed so that the next round has a single target again; a second one
        // would take draws of its own and spoil the prediction.
        registry->deleteAircraftByID(over->getLocalID());
    }
}

TEST_F(ShipAntiAirTest, OnlyFlyingEnemyFightersAndBombersInRangeAreEngaged) {
    Aircraft* own = plane(1, 1, Vec3(50.0f, 50.0f, 0.0f));
    Aircraft* transport = plane(4, 0, Vec3(50.0f, 50.0f, 0.0f));
    Aircraft* heavy = plane(5, 0, Vec3(50.0f, 50.0f, 0.0f));
    Aircraft* deck = plane(2, 0, Vec3(50.0f, 50.0f, 0.0f), 3);
    // The plane is 80 away on the map but 61 up, which makes about 100.6 in space, just over the
    // range of 100. Measured on the map alone it would be engaged.
    Aircraft* far = plane(2, 0, Vec3(50.0f + 80.0f, 50.0f, 61.0f));
    std::vector<Aircraft*> engaged;
    // Four targets against three shots: the one created last must stay untouched in every pass.
    for (int i = 0; i < 4; ++i) {
        engaged.push_back(plane(3, 0, Vec3(50.0f, 50.0f, 0.0f)));
    }
    for (int pass = 0; pass < 20; ++pass) {
        target->updateAAW(0.4f);
    }
    for (Aircraft* spared : {own, transport, heavy, deck, far}) {
        EXPECT_EQ(spared->getHealth(), 100.0f) << spared->getType() << " " << spared->getTeam();
    }
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_LT(engaged[i]->getHealth(), 100.0f) << i;
    }
    EXPECT_EQ(engaged[3]->getHealth(), 100.0f) << "three shots a pass";
}

TEST_F(ShipAntiAirTest, TheGunsSoundEveryTwoSecondsAndEachHitSoundsToo) {
    plane(1, 0, Vec3(50.0f, 50.0f, 0.0f));
    LogCapture log;
    // Passes are 0.4 s apart, so the gun sound comes with the first and, 2 s later, with the
    // sixth. The hit sound comes once per pass, as a lone plane is hit once even though three
    // shots are available.
    for (int pass = 0; pass < 7; ++pass) {
        target->updateAAW(0.4f);
    }
    EXPECT_EQ(count(log, std::regex(R"(.*ship_aaw/OMSE_017_01\.ogg.*)")), 2)
        << "at the first pass and again two seconds on";
    EXPECT_EQ(count(log, std::regex(R"(.*air_hit/OMSE_019_0[1-3]\.ogg.*)")), 7);

    Ship* idle = make(kDestroyer, 1, "", "");
    idle->setWorldPosition(Vec2(900.0f, 900.0f));
    // The earlier lines are dropped so that the count covers the idle ship alone.
    log.clear();
    idle->updateAAW(0.4f);
    EXPECT_EQ(count(log, std::regex(kSoundLine)), 0) << "nothing engaged, nothing heard";
}

TEST_F(ShipAntiAirTest, AServerDrivenOrSubmergedShipDoesNoDamage) {
    Aircraft* over = plane(1, 0, Vec3(50.0f, 50.0f, 0.0f));
    VariantMap state = BattleFixture::shipState(kDestroyer, 3, 1);
    // Range and strength are the same as in the fixture, so the id of 3 is what silences the guns.
    state["AAWRange"] = Variant(100);
    state["AAW"] = Variant(9000);
    target->applyInitialState(state);
    target->updateAAW(0.4f);
    EXPECT_EQ(over->getHealth(), 100.0f) << "the server applies its damage";

    Ship* submarine = make(kSubmarine, 1, "", "");
    // With the id back at -1 the submarine is simulated by the client, which leaves its depth as
    // the reason for not firing.
    state["ID"] = Variant(-1);
    submarine->applyInitialState(state);
    submarine->setSubmarineState(SUBMARINE_PERISCOPE, Ship::kPeriscopeDepth);
    submarine->updateAAW(0.4f);
    EXPECT_EQ(over->getHealth(), 100.0f);
}

TEST_F(ShipDamageTest, RestoredHealthStopsAtTheTotalAndRisesAsAGreenNumber) {
    target->setWorldPosition(Vec2(5.0f, 6.0f));
    target->applyServerFrame(VariantMap{{"health", Variant(90000)}});
    // Zero and negative amounts are ignored completely: no health changes and no number rises.
    target->addRestoreHealth(0.0f);
    target->addRestoreHealth(-4.0f);
    EXPECT_TRUE(flyings().empty());
    target->addRestoreHealth(60.7f);
    EXPECT_FLOAT_EQ(target->getHealth(), 960.7f);
    // 960.7 + 60 would be 1020.7, so the health is cut at the total. The step still shows a number
    // of its own.
    target->addRestoreHealth(60.0f);
    EXPECT_FLOAT_EQ(target->getHealth(), target->getTotalHealth());
    ASSERT_EQ(flyings().size(), 2u);
    EXPECT_TRUE(flyings()[0].positive);
    // 60.7 is cut to 60 for display, not rounded to 61, while the health itself keeps the
    // fraction.
    EXPECT_EQ(flyings()[0].value, 60);
    EXPECT_EQ(flyings()[0].position, Vec3(5.0f, 6.0f, 0.0f));
}

TEST_F(ShipDamageTest, BoxesAreAnnouncedForOtherShips) {
    // The reward buff is drawn between the lowest and highest ids: gaps and the shared
    // fixture's rows without a kind both give no buff.
    LogCapture::expect(std::regex(R"(createBuff\(\) -> buff with ID\[\d+\] not found)"));
    LogCapture::expect(std::regex(R"(ShipBuff::create\(\) -> cannot create buff \(fieldParam\[\]\))"));
    // Boxes of this ship count as the player's own, so the shooter stays silent and the target is
    // announced.
    scene->playerShipID = shooter->getLocalID();
    shooter->collectBox(3);
    EXPECT_TRUE(hud_messages::screenMessages(scene->guiLayer).empty()) << "the player's own box has its own popup";
    target->collectBox(3);
    // Picking up a box has a text of its own, different from collecting one.
    target->pickupBox(4);
    const auto messages = hud_messages::screenMessages(scene->guiLayer);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "LS_RB_CHAMPION_UNKNOWN LS_HAS_GOT_BOX");
    EXPECT_EQ(messages[1].text, "LS_RB_CHAMPION_UNKNOWN LS_PICK_UP_BOX_BY_SCOUT");
    EXPECT_EQ(messages[1].colour, engine::Color3B(255, 255, 255));
    EXPECT_EQ(messages[1].size, 18);
}

} // namespace
