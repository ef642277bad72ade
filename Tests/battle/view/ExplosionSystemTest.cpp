/*
 * Runs explosion systems built from small parameter files and checks when fragments are thrown,
 * how long they fly, and when the system goes away. Each system creates all its fragments hidden
 * in the world layer, throws them at a rate of maximum over duration, and hides each one when it
 * falls below the water line, leaving a splash on the blast cache. A system whose time has run out
 * removes itself from its parent with the last splash. Tests that look at a system after that hold
 * their own reference to it.
 */
#include "battle/view/ExplosionSystem.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "battle/view/ExplosionFragment.h"
#include "battle/view/Impact.h"
#include "engine/Director.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Vec3;

// The usual step in seconds. The time tolerances below are multiples of it, since an event is seen
// only at the end of the step it falls in.
constexpr float kDt = 0.005f;

// A battle whose blast visuals take the splashes; every list throws its fragments
// straight up (no angle or speed variance) unless a test says otherwise.
class ExplosionSystemTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        // A fixed seed makes the random start offsets the same in each run, which the count of
        // fragments above and below the water relies on.
        engine::Random::presentation().seed(20240611);
    }

    // A parameter file of the given body after the fixed lists.
    ExplosionSystem* make(const std::string& body) {
        resources.write("particles/test_explosion.plist",
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>"
                        "<key>fragment_animnames</key><array><string>anim_particletype1</string></array>"
                        "<key>impact_animnames</key><array><string>anim_impact_small</string></array>" +
                            body + "</dict>\n</plist>\n");
        ExplosionSystem* system = ExplosionSystem::create(scene, "particles/test_explosion.plist");
        if (system) {
            system->setWorldPosition(Vec3(300, 200, 0));
            scene->blastCache->addChild(system);
        }
        return system;
    }

    static std::string real(const char* key, float value) {
        // Prints six decimals, enough for the shortest duration used here, 0.001.
        return std::string("<key>") + key + "</key><real>" + std::to_string(value) + "</real>";
    }

    static int visibleCount(const ExplosionSystem* system) {
        int visible = 0;
        for (const ExplosionFragment* fragment : system->getFragments()) {
            visible += fragment->isVisible() ? 1 : 0;
        }
        return visible;
    }

    // Built with the fixture, before SetUp runs, so it also holds what is logged while a system is
    // created.
    LogCapture log;
};

TEST_F(ExplosionSystemTest, StraightUpFragmentsSplashAboutTwiceTheirSpeedOverGravityAfterEmission) {
    // One fragment a hundredth of a second in, at 200 points a second under 400 of gravity.
    ExplosionSystem* system = make("<key>maxParticles</key><integer>1</integer>" + real("duration", 0.01f) +
                                   real("speed", 200) + real("gravityz", -400));
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->getFragments().size(), 1u);
    const ExplosionFragment* fragment = system->getFragments()[0];
    EXPECT_FALSE(fragment->isVisible()) << "hidden until thrown";
    EXPECT_EQ(fragment->getParent(), scene->worldLayer2d);
    EXPECT_EQ(fragment->getLocalZOrder(), 100);
    float emittedAt = -1.0f;
    float splashedAt = -1.0f;
    // The index of the next free place on the ring, so the splash must appear exactly here and the
    // index must then be one higher.
    const int impactIndex = scene->blastCache->getImpactIndex();
    // The system drops out of its parent at the splash. This reference keeps it and its fragment
    // valid for the checks that follow.
    system->retain();
    for (int step = 1; step <= 400 && splashedAt < 0.0f; ++step) {
        system->update(kDt);
        if (emittedAt < 0.0f && system->getParticleCount() == 1) {
            emittedAt = step * kDt;
        }
        if (emittedAt >= 0.0f && !fragment->isVisible()) {
            splashedAt = step * kDt;
        } else if (emittedAt >= 0.0f) {
            // Positions are offsets from the start point, not world coordinates, so a straight
            // throw keeps x and y at zero.
            EXPECT_NEAR(fragment->position.x, 0.0f, 1e-3f);
            EXPECT_NEAR(fragment->position.y, 0.0f, 1e-3f);
        }
    }
    ASSERT_GE(emittedAt, 0.0f);
    // Up and down again takes twice the speed over gravity: 2 * 200 / 400 = 1 s, and the loop
    // allows two.
    EXPECT_NEAR(splashedAt - emittedAt, 2.0f * 200.0f / 400.0f, 2 * kDt);
    EXPECT_EQ(scene->blastCache->getImpactIndex(), impactIndex + 1) << "one splash on the impact ring";
    EXPECT_EQ(scene->blastCache->getImpacts()[static_cast<size_t>(impactIndex)]->getAnimationName(),
              "anim_impact_small");
    EXPECT_EQ(system->getParent(), nullptr) << "stopped and splashed: gone";
    system->release();
}

TEST_F(ExplosionSystemTest, FragmentsThrownBelowTheWaterLineSplashOnTheirFirstUpdate) {
    // Start offsets up to 10 above or below the source, nothing moves them.
    ExplosionSystem* system = make("<key>maxParticles</key><integer>20</integer>" + real("duration", 0.001f) +
                                   real("sourcePositionVariancez", 10));
    ASSERT_NE(system, nullptr);
    // The step is ten times the duration, so all 20 are thrown in this one update, and those that
    // start below the water splash in it too.
    system->update(0.01f);
    ASSERT_EQ(system->getParticleCount(), 20);
    int below = 0;
    for (const ExplosionFragment* fragment : system->getFragments()) {
        // A fragment exactly at height zero still counts as flying; only a negative height
        // splashes.
        EXPECT_EQ(fragment->isVisible(), fragment->position.z >= 0.0f);
        below += fragment->position.z < 0.0f ? 1 : 0;
    }
    // Both kinds have to occur, or the check in the loop would have tested only one side of the
    // water line.
    EXPECT_GT(below, 0);
    EXPECT_LT(below, 20);
    EXPECT_EQ(system->getAliveCount(), 20 - below);
}

TEST_F(ExplosionSystemTest, HalfASecondOfTwentyThrowsOneEveryFortiethAndGoesAfterTheLastSplash) {
    ExplosionSystem* system = make("<key>maxParticles</key><integer>20</integer>" + real("duration", 0.5f) +
                                   real("speed", 100) + real("gravityz", -400));
    ASSERT_NE(system, nullptr);
    // 20 fragments in 0.5 s are 40 a second, one every 0.025 s or five steps.
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 40.0f);
    system->retain();
    float time = 0.0f;
    // The half step in the limit keeps rounding in the summed time from adding or dropping a step,
    // so 50 updates are run.
    for (; time < 0.25f - kDt / 2; time += kDt) {
        system->update(kDt);
    }
    EXPECT_NEAR(system->getParticleCount(), 10, 1) << "at 0.25 s";
    while (system->isActive()) {
        system->update(kDt);
        time += kDt;
    }
    EXPECT_NEAR(time, 0.5f, 2 * kDt);
    EXPECT_EQ(system->getParticleCount(), 20);
    EXPECT_TRUE(system->isFull());
    // Each flight lasts 2 * 100 / 400 = 0.5 s, so the fragments are still landing after the
    // throwing ends. The system must stay attached while any of them is in the air.
    while (system->getAliveCount() > 1) {
        system->update(kDt);
        EXPECT_EQ(system->getParent(), scene->blastCache);
    }
    while (system->getAliveCount() > 0) {
        system->update(kDt);
    }
    EXPECT_EQ(system->getParent(), nullptr) << "removed with the twentieth splash";
    system->release();
}

TEST_F(ExplosionSystemTest, WithoutATimeLimitAllAreThrownAtOnceAndTheSystemStaysUntilItsParentGoes) {
    engine::Node* parent = engine::Node::create();
    parent->retain();
    scene->blastCache->addChild(parent);
    ExplosionSystem* system = make("<key>maxParticles</key><integer>5</integer>" + real("duration", -1) +
                                   real("speed", 100) + real("gravityz", -400));
    ASSERT_NE(system, nullptr);
    // Moved under a parent of its own, so the test can take that parent away without touching the
    // blast cache.
    system->removeFromParent();
    parent->addChild(system);
    // Counted before anything is thrown, yet the five hidden fragments are already children of the
    // world layer, hence the minus 5 at the end.
    const size_t worldChildren = scene->worldLayer2d->getChildrenCount();
    system->update(kDt);
    // With a duration of -1 the rate is 5 / -1 = -5, which means no waiting between fragments.
    EXPECT_EQ(system->getParticleCount(), 5) << "a negative rate emits them all";
    // 200 steps are one second, twice the flight time of 0.5 s, so all five have splashed.
    for (int step = 0; step < 200; ++step) {
        system->update(kDt);
    }
    EXPECT_EQ(system->getAliveCount(), 0);
    EXPECT_TRUE(system->isActive()) << "never stops by time";
    EXPECT_EQ(system->getParent(), parent) << "stays after the splashes";
    parent->removeFromParent();
    parent->release();
    // The pool may still hold references to the nodes. Clearing it lets the system be destroyed,
    // and its fragments with it, before the children are counted.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(scene->worldLayer2d->getChildrenCount(), worldChildren - 5) << "its fragments go with it";
}

TEST_F(ExplosionSystemTest, NoDurationThrowsEverythingAtOnceAndNoFragmentsFinishAtOnce) {
    ExplosionSystem* system = make("<key>maxParticles</key><integer>8</integer>" + real("duration", 0) +
                                   real("speed", 100) + real("gravityz", -400));
    ASSERT_NE(system, nullptr);
    // Dividing 8 by a duration of zero would give infinity, so the rate has to be kept finite.
    EXPECT_TRUE(std::isfinite(system->getEmissionRate()));
    system->update(kDt);
    EXPECT_EQ(system->getParticleCount(), 8);
    EXPECT_FALSE(system->isActive());

    ExplosionSystem* empty = make("<key>maxParticles</key><integer>0</integer>" + real("duration", 0));
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->isActive());
    // With nothing to throw it is inactive from the start, but it leaves its parent only in its
    // first update.
    EXPECT_EQ(empty->getParent(), scene->blastCache);
    empty->update(kDt);
    EXPECT_EQ(empty->getParent(), nullptr) << "finished at once";
}

TEST_F(ExplosionSystemTest, AFileCannotAskForMoreFragmentsThanTheBound) {
    ExplosionSystem* system = make("<key>maxParticles</key><integer>50000</integer>" + real("duration", 1));
    ASSERT_NE(system, nullptr);
    // The bound applies before the fragments are created, so the list has the reduced size as
    // well.
    EXPECT_EQ(system->getTotalParticles(), ExplosionSystem::kMaxFragments);
    EXPECT_EQ(system->getFragments().size(), static_cast<size_t>(ExplosionSystem::kMaxFragments));
    EXPECT_TRUE(log.contains("ExplosionSystem::create() -> maxParticles out of range, kept 1000 "
                             "[particles/test_explosion.plist]"));
}

TEST_F(ExplosionSystemTest, TheContentScaleFactorScalesSpeedsAndOffsetsButNotGravity) {
    // Set before the file is loaded, so that the factor is in force when the speeds are read and
    // the fragment is thrown.
    engine::Director::getInstance()->setContentScaleFactor(2.0f);
    ExplosionSystem* system = make("<key>maxParticles</key><integer>1</integer>" + real("duration", 0.01f) +
                                   real("speed", 200) + real("gravityz", -400));
    ASSERT_NE(system, nullptr);
    system->update(0.02f);
    ASSERT_EQ(system->getParticleCount(), 1);
    const ExplosionFragment* fragment = system->getFragments()[0];
    // The start is the system's world position times the factor: (300, 200) becomes (600, 400).
    EXPECT_EQ(fragment->startPosition, Vec3(600, 400, 0));
    // Starts at 0.02 because the first update, which threw the fragment, is counted as flight
    // time. The limit of 5 s ends the loop if no splash comes.
    float flying = 0.02f;
    while (fragment->isVisible() && flying < 5.0f) {
        system->update(kDt);
        flying += kDt;
    }
    // The speed becomes 400, so the flight takes 2 s. Had gravity been scaled too, it would still
    // take 1 s.
    EXPECT_NEAR(flying, 2.0f * 400.0f / 400.0f, 3 * kDt) << "twice the speed under the same gravity";
}

} // namespace
