/*
 * Checks the ribbon that `UIPolyPath` builds from a list of points, down to its vertices, indices
 * and draw command. Every point becomes a triple of left edge, centre and right edge, with one
 * more triple as a cap at either end; transparent edges beside an opaque centre make the line fade
 * sideways. `updatePolyPath` builds the geometry, while opacity and colour only recompute a tinted
 * copy that is uploaded. The buffers have a fixed size, so long paths are cut.
 */
#include "battle/view/UIPolyPath.h"

#include "LogCapture.h"
#include "engine/Renderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color4F;
using engine::Vec2;
using Point = UIPolyPath::PathPoint;

const Color4F kWhite(1, 1, 1, 0.8f);

std::vector<Point> straight(int count) {
    std::vector<Point> points;
    for (int i = 0; i < count; ++i) {
        points.push_back(Point{Vec2(10.0f * static_cast<float>(i), 0), kWhite, 4});
    }
    return points;
}

// Returns the last command recorded by this draw, or null if there was none. The pointer leads
// into the renderer's own list, which the next call clears, so it must be read before drawing
// again.
const engine::PrimitiveCommand* drawOnce(UIPolyPath* path) {
    engine::Renderer* renderer = engine::Renderer::getInstance();
    renderer->clearPrimitiveCommands();
    path->draw(renderer, engine::AffineTransform(), 0);
    return renderer->getPrimitiveCommands().empty() ? nullptr : &renderer->getPrimitiveCommands().back();
}

TEST(UIPolyPathTest, TwoPointsMakeTwelveVerticesAndThirtySixIndicesOpaqueOnlyOnTheCentre) {
    UIPolyPath* path = UIPolyPath::create();
    ASSERT_NE(path, nullptr);
    // 128 triples of 3 vertices make 384, at 24 bytes each: two floats of position and four of
    // colour.
    EXPECT_EQ(path->getVertexBuffer()->getData().size(), 384u * 24u);
    // 128 triples have 127 gaps between them, and each gap takes 12 indices: 127 * 12 = 1524. The
    // index buffer is complete before any path is set.
    EXPECT_EQ(path->getIndexBuffer()->getIndexCount(), 1524);
    const std::vector<uint16_t>& indices = path->getIndexBuffer()->getIndices();
    EXPECT_EQ(std::vector<uint16_t>(indices.begin(), indices.begin() + 12),
              (std::vector<uint16_t>{0, 3, 1, 3, 4, 1, 1, 4, 5, 1, 5, 2}))
        << "left-centre and centre-right quads to the next triple";
    EXPECT_EQ(indices.back(), 380) << "the 127th segment ends on the right edge of triple 127";
    EXPECT_EQ(drawOnce(path), nullptr) << "no path yet";

    path->updatePolyPath({{Vec2(0, 0), kWhite, 4}, {Vec2(0, 100), kWhite, 4}}, 0.5f);
    const std::vector<UIPolyPath::Vertex>& v = path->getVertices();
    // Two points and two caps make 4 triples, or 12 vertices. The 3 gaps between them give the 36
    // indices expected below.
    ASSERT_EQ(v.size(), 12u);
    // Caps first and last, transparent black.
    for (size_t i : {0u, 1u, 2u, 9u, 10u, 11u}) {
        EXPECT_EQ(v[i].color, Color4F(0, 0, 0, 0)) << i;
    }
    EXPECT_EQ(v[1].position, Vec2(0, -4)) << "a width behind the first point";
    EXPECT_EQ(v[10].position, Vec2(0, 104)) << "a width beyond the last";
    // Point 0: left edge, centre, right edge; the offset is (-dir.y, dir.x) x width / 2.
    EXPECT_EQ(v[3].position, Vec2(2, 0));
    EXPECT_EQ(v[4].position, Vec2(0, 0));
    EXPECT_EQ(v[5].position, Vec2(-2, 0));
    EXPECT_EQ(v[4].color, kWhite);
    EXPECT_EQ(v[3].color.a, 0.0f);
    EXPECT_EQ(v[5].color.a, 0.0f);
    EXPECT_EQ(v[3].color.r, 1.0f) << "edges keep the point's colour";

    const engine::PrimitiveCommand* command = drawOnce(path);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->type, engine::Primitive::Type::TRIANGLES);
    EXPECT_EQ(command->start, 0);
    EXPECT_EQ(command->count, 36);
    EXPECT_EQ(command->program, engine::kShaderPositionColor);
    EXPECT_EQ(command->blend.dst, engine::BlendFunc::ONE) << "additive";
    path->setAdditive(false);
    EXPECT_EQ(drawOnce(path)->blend.dst, engine::BlendFunc::ONE_MINUS_SRC_ALPHA);
    path->setVisible(false);
    EXPECT_EQ(drawOnce(path), nullptr);
    path->setVisible(true);
    path->updatePolyPath({}, 1.0f);
    EXPECT_EQ(drawOnce(path), nullptr) << "an empty list draws nothing";
}

TEST(UIPolyPathTest, ACornerTakesTheMeanDirectionAndTheWidthScaleSquashesY) {
    UIPolyPath* path = UIPolyPath::create();
    path->updatePolyPath({{Vec2(0, 0), kWhite, 2}, {Vec2(10, 0), kWhite, 2}, {Vec2(10, 10), kWhite, 2}}, 0.5f);
    const std::vector<UIPolyPath::PathPointInternal>& p = path->getPathPoints();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].direction, Vec2(1, 0));
    // The mean of (1, 0) and (0, 1) is normalised, which gives 0.7071 on both axes.
    EXPECT_NEAR(p[1].direction.x, 0.70710678f, 1e-6f);
    EXPECT_NEAR(p[1].direction.y, 0.70710678f, 1e-6f);
    EXPECT_EQ(p[2].direction, Vec2(0, 1));
    EXPECT_EQ(p[0].offset, Vec2(0, 0.5f)) << "y halved";
    EXPECT_EQ(p[2].offset, Vec2(-1, 0));

    // A path that doubles back has no mean direction at the turn: it takes the way out.
    path->updatePolyPath({{Vec2(0, 0), kWhite, 2}, {Vec2(10, 0), kWhite, 2}, {Vec2(0, 0), kWhite, 2}}, 1.0f);
    EXPECT_EQ(path->getPathPoints()[1].direction, Vec2(-1, 0));
}

TEST(UIPolyPathTest, OpacityAndColourTintTheUploadWithoutRebuildingThePath) {
    UIPolyPath* path = UIPolyPath::create();
    path->updatePolyPath(straight(38), 1.0f);
    const int uploads = path->getVertexBuffer()->getUploads();
    const Vec2 corner = path->getVertices()[4].position;

    path->setOpacity(255);
    path->setColor(engine::Color3B(255, 255, 255));
    EXPECT_EQ(path->getVertexBuffer()->getUploads(), uploads) << "unchanged: nothing uploaded";

    path->setOpacity(0);
    EXPECT_EQ(path->getOpacity(), 0);
    EXPECT_EQ(path->getVertexBuffer()->getUploads(), uploads + 1);
    // 38 points and two caps fill 3 * 38 + 6 = 120 vertices, and the opacity has to reach all of
    // them.
    for (int i = 0; i < 3 * 38 + 6; ++i) {
        EXPECT_EQ(path->getRenderVertices()[i].color.a, 0.0f) << i;
    }
    EXPECT_EQ(path->getVertices()[4].position, corner);
    EXPECT_EQ(path->getVertices()[4].color, kWhite) << "the built colours stay";

    // Going back from 0 to full opacity restores the alpha of 0.8 because the tint starts from the
    // built colours each time. Tinting the previous result would leave it at zero.
    path->setOpacity(255);
    path->setColor(engine::Color3B(255, 0, 51));
    EXPECT_EQ(path->getColor(), engine::Color3B(255, 0, 51));
    // Index 4 is the centre of the first point. White times (255, 0, 51) / 255 gives (1, 0, 0.2).
    const Color4F tinted = path->getRenderVertices()[4].color;
    EXPECT_EQ(tinted.r, 1.0f);
    EXPECT_EQ(tinted.g, 0.0f);
    EXPECT_NEAR(tinted.b, 0.2f, 1e-6f);
    EXPECT_NEAR(tinted.a, 0.8f, 1e-6f);
    // The uploaded bytes are the render vertices.
    const auto* uploaded = reinterpret_cast<const UIPolyPath::Vertex*>(path->getVertexBuffer()->getData().data());
    EXPECT_EQ(uploaded[4].color, tinted);

    UIPolyPath* empty = UIPolyPath::create();
    empty->setOpacity(10);
    EXPECT_EQ(empty->getVertexBuffer()->getUploads(), 0) << "no path, nothing to recompute";
}

TEST(UIPolyPathTest, MoreThanTheCapacityIsCutTo126PointsAndLoggedOnce) {
    LogCapture log;
    UIPolyPath* path = UIPolyPath::create();
    path->updatePolyPath(straight(126), 1.0f);
    // 126 points and 2 caps are 128 triples, which is 384 vertices and leaves no room for another
    // point.
    EXPECT_EQ(path->getVertices().size(), 384u) << "126 points fill the buffer exactly";
    EXPECT_EQ(drawOnce(path)->count, 1524);
    EXPECT_TRUE(log.lines().empty());

    path->updatePolyPath(straight(127), 1.0f);
    // The second path that is too long is cut in the same way but adds no log line, so the one
    // message names 127 and not 200.
    path->updatePolyPath(straight(200), 1.0f);
    EXPECT_EQ(path->getPointCount(), 126);
    EXPECT_EQ(path->getVertices().size(), 384u);
    EXPECT_EQ(drawOnce(path)->count, 1524);
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"UIPolyPath::updatePolyPath() -> too many points [127], drawing the first 126"});
    // The end cap follows the last point kept.
    EXPECT_EQ(path->getVertices()[382].position, Vec2(1254, 0));
}

} // namespace
