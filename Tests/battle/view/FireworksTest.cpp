/*
 * Launches a firework rocket into a battle scene and follows it by hand, one 1/60 s step at a
 * time, from launch to burst. The fixture writes the four particle files the rocket and its bursts
 * load, then builds the scene. The test repeats the flight for five random seeds and checks launch
 * speed and angle, the trail's position during the climb, the time of the apex, and the nodes left
 * in the 2D world afterwards. Rocket and trail are retained, because both leave their parent while
 * the test still reads them.
 */
#include "battle/view/Fireworks.h"

#include "../BattleFixture.h"
#include "LogCapture.h"
#include "battle/view/GameCamera.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vec3;

constexpr float kDt = 1.0f / 60.0f;

// A battle with the rocket's trail and the three bursts as small particle files.
class FireworksTest : public BattleFixture {
protected:
    void SetUp() override {
        for (const char* name : {"fire", "red", "green", "blue"}) {
            resources.write(std::string("pd_particle/fireworks_") + name + ".plist",
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>"
                            "<key>duration</key><real>-1</real><key>maxParticles</key><integer>30</integer>"
                            "</dict>\n</plist>\n");
        }
        BattleFixture::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use scene
        // without a null check.
        ASSERT_NE(makeScene(), nullptr);
    }

    // Looks through the direct children of the 2D layer only. Nodes that are not particle systems
    // fail the cast and are skipped.
    std::vector<engine::ParticleSystem*> worldSystems(const std::string& file) const {
        std::vector<engine::ParticleSystem*> found;
        for (engine::Node* child : scene->worldLayer2d->getChildren()) {
            auto* system = dynamic_cast<engine::ParticleSystem*>(child);
            if (system && system->getFile() == file) {
                found.push_back(system);
            }
        }
        return found;
    }

    LogCapture log;
};

TEST_F(FireworksTest, ARocketClimbsWithItsTrailAndBurstsAtItsApex) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        // A fixed seed makes a failing flight repeatable, and the seed is printed with the
        // failure.
        engine::Random::presentation().seed(seed);
        Fireworks* rocket = Fireworks::create(scene, Vec3(300, 200, 10));
        ASSERT_NE(rocket, nullptr);
        scene->addToWorld2d(rocket, 100);
        rocket->retain();
        engine::ParticleSystem* tail = rocket->getTail();
        ASSERT_NE(tail, nullptr);
        tail->retain();
        EXPECT_EQ(tail->getParent(), scene->worldLayer2d);
        EXPECT_EQ(tail->getPositionType(), engine::ParticleSystem::PositionType::RELATIVE);
        const Vec3 velocity = rocket->getVelocity();
        const float speed = velocity.length();
        EXPECT_GE(speed, 450.0f - 0.01f) << seed;
        EXPECT_LT(speed, 450.0f * 1.3f) << seed;
        EXPECT_GE(velocity.z, speed * std::cos(6.0f * 3.14159265f / 180.0f) - 0.01f)
            << "within 6 degrees of the vertical";
        // Bursts of earlier seeds may still be in the layer, so the count before the flight is
        // kept and compared with the count after it.
        const size_t bursts = worldSystems("pd_particle/fireworks_red.plist").size() +
                              worldSystems("pd_particle/fireworks_green.plist").size() +
                              worldSystems("pd_particle/fireworks_blue.plist").size();
        float time = 0.0f;
        // The 5 s limit ends the loop if the rocket never leaves its parent.
        while (rocket->getParent() && time < 5.0f) {
            rocket->update(kDt);
            time += kDt;
            if (rocket->getParent()) {
                EXPECT_EQ(tail->getPosition(), rocket->getScreenPosition());
            }
        }
        // velocity was read at launch. A pull of 500 units per second squared stops a climb of 450
        // after 0.9 s, and one of 450 * 1.3 = 585 after 1.17 s, the bound on the next line. Two
        // frames of slack cover the stepping.
        EXPECT_NEAR(time, velocity.z / 500.0f, 2 * kDt) << "at the apex, seed " << seed;
        EXPECT_LE(time, 1.17f + 2 * kDt);
        EXPECT_EQ(rocket->getParent(), nullptr);
        EXPECT_EQ(rocket->getTail(), nullptr);
        EXPECT_FALSE(tail->isActive()) << "the trail is stopped";
        // The trail leaves from within its own update, so it is stepped here, three times at most.
        for (int i = 0; i < 3 && tail->getParent(); ++i) {
            tail->update(kDt);
        }
        EXPECT_EQ(tail->getParent(), nullptr) << "and leaves once its last particle is gone";
        // The colour is not fixed by the test, so the three files are summed.
        const size_t after = worldSystems("pd_particle/fireworks_red.plist").size() +
                             worldSystems("pd_particle/fireworks_green.plist").size() +
                             worldSystems("pd_particle/fireworks_blue.plist").size();
        EXPECT_EQ(after, bursts + 1) << "one burst";
        EXPECT_EQ(rocket->getScreenPosition(), scene->camera->worldToIsometry(rocket->getWorldPosition()));
        tail->release();
        rocket->release();
    }
}

} // namespace
