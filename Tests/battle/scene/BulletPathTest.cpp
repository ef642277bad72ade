// Trails: emission and expiry, hiding new points, the full ring, drawing, and a life
// of 0.
#include "battle/scene/BulletPath.h"

#include "../BattleFixture.h"
#include "battle/scene/BulletCache.h"
#include "engine/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec3;

// SetUp makes a new scene for each test, since trails are created from a scene and the tracers are
// listed in its bullet cache. A fatal failure there keeps the test body from running.
class BulletPathTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
    }

    BulletPath* tracer() {
        BulletPath* path = BulletPath::createTracePath(scene);
        scene->addToWorld2d(path, 99);
        path->startDefaultTraceBullet(Vec3(10, 10, 5));
        return path;
    }
};

TEST_F(BulletPathTest, TheTracerEmitsEveryFifthOfASecondAndFadesOutOnceStopped) {
    BulletPath* path = tracer();
    EXPECT_EQ(path->getPointCount(), 2) << "two points at once";
    EXPECT_FLOAT_EQ(path->getLife(), 0.25f);
    // Points come every 0.2 s: 0.19 s adds none, and the further 0.02 s brings the total to 0.21 s
    // and adds the third.
    path->update(0.19f);
    EXPECT_EQ(path->getPointCount(), 2);
    path->update(0.02f);
    EXPECT_EQ(path->getPointCount(), 3);
    // Index 0 is the newest point. It is aged by the whole 0.02 s step in which it was emitted, so
    // 0.23 s is left.
    EXPECT_NEAR(path->getPoint(0).timeLeft, 0.25f - 0.02f, 1e-4f) << "a new point lives 0.25 s";

    // Leaving the parent may drop the last reference, so the test holds its own while it reads
    // getParent() after the end.
    path->retain();
    path->stopPath();
    for (int i = 0; i < 10 && path->getParent(); ++i) {
        path->update(0.1f);
    }
    EXPECT_EQ(path->getParent(), nullptr) << "the expired trail removes itself";
    EXPECT_TRUE(scene->bulletCache->getTracePaths().empty());
    path->release();
}

TEST_F(BulletPathTest, HidingMakesOnlyNewPointsTransparent) {
    BulletPath* path = tracer();
    path->setVisible(false);
    EXPECT_GT(path->getPoint(1).color.a, 0.0f);
    // 0.21 s passes one emission, so the hidden point is now index 0 and index 1 is one emitted
    // before the hiding.
    path->update(0.21f);
    EXPECT_EQ(path->getPoint(0).color.a, 0.0f);
    EXPECT_GT(path->getPoint(1).color.a, 0.0f);
}

TEST_F(BulletPathTest, AFullRingStopsEmittingAndOnePointDrawsNothing) {
    BulletPath* path = BulletPath::createWakePath(scene);
    scene->addToWorld2d(path, 98);
    // A life of 100 s lets no point expire during the two seconds, so only the size of the ring
    // can hold the count.
    path->startPath(Vec3(), VariantMap{{"EmissionRate", Variant(100.0f)}, {"Life", Variant(100.0f)}});
    path->update(1.0f);
    EXPECT_EQ(path->getPointCount(), BulletPath::kMaxPoints);
    path->update(1.0f);
    EXPECT_EQ(path->getPointCount(), BulletPath::kMaxPoints);

    engine::Renderer* renderer = engine::Renderer::getInstance();
    renderer->clearPrimitiveCommands();
    path->draw(renderer, engine::AffineTransform(), 0);
    ASSERT_EQ(renderer->getPrimitiveCommands().size(), 1u);
    const engine::PrimitiveCommand& command = renderer->getPrimitiveCommands()[0];
    EXPECT_EQ(command.type, engine::Primitive::Type::TRIANGLES);
    EXPECT_EQ(command.count, 12 * (BulletPath::kMaxPoints - 1));
    EXPECT_EQ(command.globalZOrder, 0.0f);
    EXPECT_EQ(command.program, engine::kShaderPositionColor);
    EXPECT_EQ(command.blend.dst, engine::BlendFunc::ONE) << "additive";
    // Three vertices for each of 64 points make 192; twelve indices for each of the 63 gaps
    // between them make 756.
    EXPECT_EQ(path->getVertexBuffer()->getData().size(), 192u * 24u);
    EXPECT_EQ(path->getIndexBuffer()->getIndexCount(), 756);
    EXPECT_EQ(path->getIndexBuffer()->getIndices()[5], 1);

    BulletPath* single = tracer();
    single->stopPath();
    renderer->clearPrimitiveCommands();
    single->retain();
    for (int i = 0; i < 3; ++i) {
        single->update(0.2f);
    }
    single->draw(renderer, engine::AffineTransform(), 0);
    EXPECT_TRUE(renderer->getPrimitiveCommands().empty());
    single->release();
}

TEST_F(BulletPathTest, APointOfNoLifeExpiresAtOnce) {
    BulletPath* path = BulletPath::createWakePath(scene);
    scene->addToWorld2d(path, 98);
    path->retain();
    path->startPath(Vec3(), VariantMap{{"Life", Variant(0.0f)}});
    // A change per second found by dividing by the life would be infinite or NaN at 0; both deltas
    // must stay finite.
    EXPECT_TRUE(std::isfinite(path->getPoint(0).colorDelta.a));
    EXPECT_TRUE(std::isfinite(path->getPoint(0).sizeDelta));
    // Stopped first, so that the update cannot emit a new point and the count shows expiry alone.
    path->stopPath();
    path->update(0.1f);
    EXPECT_EQ(path->getPointCount(), 0);
    path->release();
}

} // namespace
