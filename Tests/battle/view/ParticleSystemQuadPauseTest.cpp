/*
 * Advances particle emitters by hand and checks what the battle scene and the node's opacity do to
 * them. An emitter bound to a scene stands still while that scene's paused flag is set, and one
 * bound to null runs on regardless. Opacity is checked in the vertex colours of the quads, which
 * are rebuilt by an advance.
 */
#include "battle/view/ParticleSystemQuadPause.h"

#include "../BattleFixture.h"

#include <gtest/gtest.h>

namespace {

class ParticleSystemQuadPauseTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
    }

    // Ten particles a second that live five seconds, so none dies within these tests and the count
    // tells how long the emitter has run.
    static ParticleSystemQuadPause* emitter(BattleScene* owner) {
        ParticleSystemQuadPause* system = ParticleSystemQuadPause::createWithTotalParticles(owner, 10);
        system->setLife(5.0f);
        system->setEmissionRate(10.0f);
        system->setStartSize(10.0f);
        system->setEndSize(10.0f);
        system->setStartColor(engine::Color4F(1.0f, 0.5f, 0.0f, 1.0f));
        system->setEndColor(engine::Color4F(1.0f, 0.5f, 0.0f, 1.0f));
        return system;
    }
};

TEST_F(ParticleSystemQuadPauseTest, APausedBattleHoldsItsParticlesAndNoSceneNeverPauses) {
    ParticleSystemQuadPause* held = emitter(scene);
    ParticleSystemQuadPause* free = emitter(nullptr);
    scene->paused = true;
    // 0.55 s at ten a second is 5.5 particles, half way between two emissions, so float rounding
    // cannot tip the count of 5.
    held->advance(0.55f);
    free->advance(0.55f);
    EXPECT_EQ(held->getParticleCount(), 0);
    EXPECT_FLOAT_EQ(held->getElapsed(), 0.0f);
    EXPECT_EQ(free->getParticleCount(), 5);
    scene->paused = false;
    // Paused time is not made up: 1.1 s would have filled the emitter to its 10.
    held->advance(0.55f);
    EXPECT_EQ(held->getParticleCount(), 5);
}

TEST_F(ParticleSystemQuadPauseTest, TheParticlesTakeOnTheNodesOpacity) {
    ParticleSystemQuadPause* system = emitter(scene);
    system->setOpacity(128);
    system->advance(0.15f);
    ASSERT_EQ(system->getParticleCount(), 1);
    // Colour kept, alpha times 128 / 255; premultiplied, the colour too.
    struct Case {
        bool premultiplied;
        engine::Color4B color;
    };
    for (const Case& c :
         {Case{false, engine::Color4B(255, 127, 0, 128)}, Case{true, engine::Color4B(128, 64, 0, 128)}}) {
        system->setOpacityModifyRGB(c.premultiplied);
        // A step of no time emits and ages nothing but writes the quads anew with the changed
        // setting.
        system->advance(0.0f);
        for (const engine::V3F_C4B_T2F* corner : {&system->getQuad(0).tl, &system->getQuad(0).br}) {
            EXPECT_NEAR(corner->colors.r, c.color.r, 1) << c.premultiplied;
            EXPECT_NEAR(corner->colors.g, c.color.g, 1) << c.premultiplied;
            EXPECT_EQ(corner->colors.b, 0);
            EXPECT_NEAR(corner->colors.a, c.color.a, 1) << c.premultiplied;
        }
    }
    system->setOpacity(0);
    system->advance(0.0f);
    EXPECT_EQ(system->getQuad(0).bl.colors.a, 0) << "a faded node hides its particles";
}

} // namespace
