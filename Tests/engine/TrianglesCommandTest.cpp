/*
 * Records triangle commands in the renderer and checks what the record keeps after the caller
 * changes or drops its own data. A command is set up once with pointers to the caller's arrays,
 * and each time it is added the renderer copies what those arrays hold at that moment and takes a
 * reference to the texture. The list lives in a shared renderer, so the fixture empties it before
 * and after each test; clearing it is also what gives the texture references back.
 */
#include "engine/TrianglesCommand.h"

#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Renderer;
using engine::TrianglesCommand;
using engine::V3F_C4B_T2F;

class TrianglesCommandTest : public ::testing::Test {
protected:
    void SetUp() override { Renderer::getInstance()->clearTrianglesCommands(); }
    void TearDown() override { Renderer::getInstance()->clearTrianglesCommands(); }
};

TEST_F(TrianglesCommandTest, TheRendererRecordsACopyOfWhatWasDrawn) {
    std::vector<V3F_C4B_T2F> vertices(3);
    vertices[1].vertices = engine::Vec3(10.0f, 0.0f, 0.0f);
    vertices[2].vertices = engine::Vec3(0.0f, 10.0f, 0.0f);
    vertices[2].colors = engine::Color4B(0, 0, 0, 120);
    const std::vector<uint16_t> indices = {0, 1, 2};
    TrianglesCommand::Triangles triangles;
    // Triangles holds bare pointers, so both vectors must stay alive and must not reallocate until
    // the last time the command is added.
    triangles.verts = vertices.data();
    triangles.indices = indices.data();
    triangles.vertCount = 3;
    triangles.indexCount = 3;
    TrianglesCommand command;
    const engine::BlendFunc blend{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE_MINUS_SRC_ALPHA};
    // The matrix part is the identity and the offset is (5, 6), so the origin maps to (5, 6) in
    // the check below.
    command.init(4.0f, nullptr, "ShaderPositionColor", blend, triangles, engine::AffineTransform(1, 0, 0, 1, 5, 6), 0);
    Renderer* renderer = Renderer::getInstance();
    renderer->addTrianglesCommand(command);
    // The alpha changes between two adds without a second init: the first record must keep 120
    // while the second shows 0.
    vertices[2].colors.a = 0;
    renderer->addTrianglesCommand(command);

    const auto& recorded = renderer->getTrianglesCommands();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].vertices.size(), 3u);
    EXPECT_EQ(recorded[0].vertices[1].vertices, engine::Vec3(10.0f, 0.0f, 0.0f));
    EXPECT_EQ(recorded[0].vertices[2].colors.a, 120) << "what the first draw saw";
    EXPECT_EQ(recorded[1].vertices[2].colors.a, 0) << "the node's arrays are read at each draw";
    EXPECT_EQ(recorded[0].indices, indices);
    EXPECT_EQ(recorded[0].globalZOrder, 4.0f);
    EXPECT_EQ(recorded[0].program, "ShaderPositionColor");
    EXPECT_EQ(recorded[0].blend, blend);
    EXPECT_EQ(recorded[0].texture, nullptr);
    EXPECT_EQ(recorded[0].transform.apply(engine::Vec2()), engine::Vec2(5, 6));
    renderer->clearTrianglesCommands();
    EXPECT_TRUE(renderer->getTrianglesCommands().empty());
}

TEST_F(TrianglesCommandTest, ARecordedTextureStaysAliveUntilCleared) {
    auto* image = new engine::Image();
    ASSERT_TRUE(image->initWithRawData(std::vector<unsigned char>(16, 255), 2, 2));
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image, "");
    image->release();
    ASSERT_NE(texture, nullptr);
    // The test's own reference keeps the texture valid for the count taken after the list is
    // cleared. It is included in `before`, so recording must add exactly one to that number.
    texture->retain();
    const unsigned int before = texture->getReferenceCount();
    TrianglesCommand command;
    command.init(0.0f, texture, "ShaderPositionTextureColor", engine::BlendFunc(), TrianglesCommand::Triangles(),
                 engine::AffineTransform(), 0);
    Renderer::getInstance()->addTrianglesCommand(command);
    EXPECT_EQ(texture->getReferenceCount(), before + 1);
    EXPECT_TRUE(Renderer::getInstance()->getTrianglesCommands()[0].vertices.empty()) << "no arrays, nothing copied";
    Renderer::getInstance()->clearTrianglesCommands();
    EXPECT_EQ(texture->getReferenceCount(), before);
    texture->release();
}

} // namespace
