/*
 * Checks the fog grid laid over the window: where its vertices lie, how they are joined into
 * triangles, how dark each becomes and what reaches the renderer. The fog comes from the battle
 * scene, and its vertex positions are screen coordinates that the scene's camera turns into sea
 * points. Vertex colours change only after update() has compared those points with what the
 * player's team sees, so the tests place their ships first, then update, then read or draw.
 */
#include "battle/world/FogOfWar.h"

#include "../BattleFixture.h"
#include "battle/view/GameCamera.h"
#include "battle/world/Ship.h"
#include "battle/world/ShipCache.h"
#include "engine/Primitive.h"
#include "engine/Renderer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// Borrows the fog from the scene, which makes it along with itself. The helpers below let a test
// speak of columns and rows instead of array positions.
class FogOfWarTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        ASSERT_NE(makeScene(), nullptr);
        fog = scene->fogOfWar;
        ASSERT_NE(fog, nullptr);
    }

    // Vertices are stored column by column, 16 to a column, as the index test shows: column 12,
    // row 7 is vertex 12 x 16 + 7 = 199.
    const engine::V3F_C4B_T2F& vertex(int column, int row) const {
        return fog->getVertices()[static_cast<size_t>(FogOfWar::vertexIndex(column, row))];
    }

    // The sea point under a vertex.
    Vec2 worldUnder(int column, int row) const {
        const engine::Vec3& at = vertex(column, row).vertices;
        return scene->camera->screenToWorld(Vec2(at.x, at.y));
    }

    FogOfWar* fog = nullptr;
};

// The expected numbers fit a 1280 x 720 window: 1280 / 30 columns = 42.67 and 720 / 14 rows =
// 51.43. With 31 x 16 vertices that makes 496, and row 15 ends at 15 x 51.43 = 771.43. The extra
// row is needed because odd columns sit 25.71 lower and would otherwise leave a gap at the top.
TEST_F(FogOfWarTest, TheStaggeredGridCoversTheWindowAndReachesPastItsTop) {
    EXPECT_EQ(fog->getParent(), scene);
    EXPECT_EQ(fog->getLocalZOrder(), 3);
    EXPECT_NEAR(fog->getCellWidth(), 42.67f, 0.005f);
    EXPECT_NEAR(fog->getCellHeight(), 51.43f, 0.005f) << "the height divides into 14 rows, not 15";
    ASSERT_EQ(fog->getVertices().size(), 496u);
    EXPECT_NEAR(vertex(1, 0).vertices.x, 42.67f, 0.005f);
    EXPECT_NEAR(vertex(1, 0).vertices.y, -25.71f, 0.005f) << "odd columns sit half a cell lower";
    EXPECT_EQ(vertex(0, 15).vertices.x, 0.0f);
    EXPECT_NEAR(vertex(0, 15).vertices.y, 771.43f, 0.005f);
    EXPECT_NEAR(vertex(30, 15).vertices.x, 1280.0f, 0.01f);
    EXPECT_EQ(vertex(3, 4).colors, engine::Color4B(0, 0, 0, 0)) << "clear before the first frame";
}

TEST_F(FogOfWarTest, TheDiagonalsAlternateWithTheColumnAndEveryVertexIsUsed) {
    const std::vector<uint16_t>& indices = fog->getIndices();
    // 30 x 15 quads of two triangles each give 450 x 6 = 2700 indices.
    ASSERT_EQ(indices.size(), 2700u);
    // The set drops repeats and sorts, so its size counts the distinct vertices while its ends are
    // the lowest and highest index.
    const std::set<uint16_t> used(indices.begin(), indices.end());
    EXPECT_EQ(used.size(), 496u);
    EXPECT_EQ(*used.begin(), 0);
    EXPECT_EQ(*used.rbegin(), 495);
    // (quad position, its six indices): the first even and odd quads and the last one.
    const struct {
        size_t quad;
        std::vector<uint16_t> six;
    } cases[] = {{0, {0, 16, 17, 0, 17, 1}}, {1, {16, 32, 17, 32, 33, 17}}, {449, {478, 494, 479, 494, 495, 479}}};
    for (const auto& c : cases) {
        const std::vector<uint16_t> six(indices.begin() + static_cast<std::ptrdiff_t>(c.quad * 6),
                                        indices.begin() + static_cast<std::ptrdiff_t>(c.quad * 6 + 6));
        EXPECT_EQ(six, c.six) << c.quad;
    }
}

TEST_F(FogOfWarTest, TheFogThinsAsThePlayersTeamSeesThePointBetter) {
    Ship* observer = scene->shipCache->createShip(1001, 0, 0, std::string(), std::string(), Ship::InitData());
    // The offsets in the table depend on this distance: 999 is just inside the view and 5000 far
    // outside it.
    ASSERT_FLOAT_EQ(observer->getCurrentViewDistance(), 1000.0f);
    const Vec2 point = worldUnder(12, 7);
    // (observer's offset from the point, alpha): seen fully, half, not at all.
    const struct {
        float offset;
        int alpha;
    } cases[] = {{0.0f, 0}, {500.0f, 0}, {900.01f, 60}, {999.0f, 119}, {5000.0f, 120}};
    for (const auto& c : cases) {
        observer->setWorldPosition(point + Vec2(c.offset, 0.0f));
        // The alpha is worked out afresh from the current positions even with a zero time step, so
        // there is no fading to wait for.
        fog->update(0.0f);
        EXPECT_EQ(vertex(12, 7).colors.a, c.alpha) << c.offset;
        EXPECT_EQ(vertex(12, 7).colors.r, 0) << c.offset;
    }
    // The same place gave alpha 0 in the first row, so the change to 120 comes from the player's
    // team alone.
    observer->setWorldPosition(point);
    scene->setPlayerTeam(1);
    fog->update(0.0f);
    EXPECT_EQ(vertex(12, 7).colors.a, 120) << "what the other team sees does not count";
}

TEST_F(FogOfWarTest, OneTrianglesCommandDrawsTheGridUntextured) {
    engine::Renderer* renderer = engine::Renderer::getInstance();
    // The renderer is shared by the whole process. Commands left from elsewhere would spoil the
    // count below, and the clearing at the end keeps this one from later tests.
    renderer->clearTrianglesCommands();
    fog->update(0.0f);
    // A plain shift by (3, 4): applied to the origin it must give (3, 4), which shows that the
    // command carries the transform passed to draw().
    const engine::AffineTransform moved(1, 0, 0, 1, 3, 4);
    fog->draw(renderer, moved, 0);
    ASSERT_EQ(renderer->getTrianglesCommands().size(), 1u);
    const auto& command = renderer->getTrianglesCommands()[0];
    EXPECT_EQ(command.vertices.size(), 496u);
    EXPECT_EQ(command.indices, fog->getIndices());
    EXPECT_EQ(command.vertices[100].colors.a, 120) << "nobody sees anything";
    EXPECT_EQ(command.texture, nullptr);
    EXPECT_EQ(command.program, engine::kShaderPositionColor);
    EXPECT_EQ(command.blend.src, engine::BlendFunc::SRC_ALPHA);
    EXPECT_EQ(command.blend.dst, engine::BlendFunc::ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(command.transform.apply(Vec2()), Vec2(3, 4));
    renderer->clearTrianglesCommands();
}

} // namespace
