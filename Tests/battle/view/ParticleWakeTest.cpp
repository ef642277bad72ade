/*
 * Checks a wake node that carries its emitter as a child: the emitter's settings, how a position
 * and a turn given to the wake reach the emitter, and how the wake leaves the scene once the
 * emitter has finished. The wake is squashed to half height, so the position it hands on has to
 * make up for that scale.
 */
#include "battle/view/ParticleWake.h"

#include "../BattleFixture.h"
#include "battle/view/ParticleSystemQuadPause.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

class ParticleWakeTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
    }
};

TEST_F(ParticleWakeTest, AWakeIsASlowWideAdditiveTrailAtHalfHeight) {
    ParticleWake* wake = ParticleWake::create(scene);
    ASSERT_NE(wake, nullptr);
    ParticleSystemQuadPause* particles = wake->getParticles();
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->getParent(), wake);
    EXPECT_EQ(particles->getScene(), scene);
    EXPECT_FLOAT_EQ(wake->getScaleY(), 0.5f);
    EXPECT_EQ(particles->getTotalParticles(), 50);
    EXPECT_FLOAT_EQ(particles->getDuration(), engine::ParticleSystem::kDurationInfinity);
    EXPECT_EQ(particles->getPositionType(), engine::ParticleSystem::PositionType::RELATIVE);
    EXPECT_FLOAT_EQ(particles->getLife(), 22.0f);
    EXPECT_FLOAT_EQ(particles->getRadialAccel(), -1.0f);
    EXPECT_FLOAT_EQ(particles->getEndSize(), 240.0f);
    EXPECT_EQ(particles->getEndColor(), engine::Color4F(0.0f, 0.1f, 0.3f, 0.0f));
    EXPECT_FLOAT_EQ(particles->getEndSpinVar(), 90.0f);
    EXPECT_FLOAT_EQ(particles->getEmissionRate(), 1.0f);
    EXPECT_EQ(particles->getTextureFile(), "water/wake.png");
    EXPECT_TRUE(particles->isBlendAdditive());
}

TEST_F(ParticleWakeTest, ThePointAndTurnGoToTheEmitterAndTheWakeStaysPut) {
    ParticleWake* wake = ParticleWake::create(scene);
    ASSERT_NE(wake, nullptr);
    wake->setPosition(Vec2(100, 50));
    wake->setRotation(30.0f);
    // The y is divided by the wake's scale of 0.5: 50 becomes 100, which the squashed node draws
    // at 50 again. The x is unscaled and stays 100.
    EXPECT_EQ(wake->getParticles()->getPosition(), Vec2(100, 100));
    EXPECT_EQ(wake->Node::getPosition(), Vec2(0, 0));
    EXPECT_FLOAT_EQ(wake->getParticles()->getRotation(), 30.0f);
    EXPECT_FLOAT_EQ(wake->getRotation(), 30.0f);
    // A turn of the wake node itself would carry this point away from (100, 50), so this also
    // shows that the emitter alone is turned.
    EXPECT_EQ(wake->convertToWorldSpace(wake->getParticles()->getPosition()), Vec2(100, 50));
}

TEST_F(ParticleWakeTest, AFiniteEmitterTakesItsWakeAlongWhenItGoes) {
    ParticleWake* wake = ParticleWake::create(scene);
    ASSERT_NE(wake, nullptr);
    scene->addToWake(wake, 2);
    // This reference keeps the wake alive after it has left its parent, so that it can still be
    // asked about below; the release at the end balances it.
    wake->retain();
    ParticleSystemQuadPause* particles = wake->getParticles();
    particles->setDuration(0.5f);
    particles->setLife(1.0f);
    particles->setLifeVar(0.0f);
    particles->setEmissionRate(10.0f);
    particles->setAutoRemoveOnFinish(true);
    // One second in all: emission stops at 0.5 s, but a particle born just before that lives until
    // about 1.5 s, so the emitter is inactive and not yet empty. The second loop runs past that
    // point.
    for (int i = 0; i < 10; ++i) {
        particles->advance(0.1f);
    }
    EXPECT_FALSE(particles->isActive());
    EXPECT_GT(particles->getParticleCount(), 0) << "the last particles are still out";
    EXPECT_NE(wake->getParent(), nullptr);
    for (int i = 0; i < 10; ++i) {
        particles->advance(0.1f);
    }
    EXPECT_EQ(wake->getParticles(), nullptr);
    EXPECT_EQ(wake->getParent(), nullptr) << "the wake went with its emitter";
    wake->release();
}

} // namespace
