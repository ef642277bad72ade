/*
 * Checks what the renderer records when commands are added: a journal of kinds and subjects in
 * order, a list of mesh commands, and the graphics state that each command leaves for the next.
 * Custom commands on both sides of a mesh report the depth test they find, which shows the mesh's
 * state taking hold between them.
 */
#include "engine/Renderer.h"

#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/GLView.h"
#include "engine/RenderTexture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::Renderer::destroyInstance();
    }
    void TearDown() override {
        engine::Renderer::destroyInstance();
        engine::Director::destroyInstance();
    }
};

TEST_F(RendererTest, MeshAndCustomCommandsAreRecordedInOrderWithTheStateTheyLeave) {
    engine::Renderer* renderer = engine::Renderer::getInstance();
    engine::GLProgram* program = engine::GLProgram::createWithByteArrays("vertex", "fragment");
    engine::GLProgramState* state = engine::GLProgramState::create(program);
    engine::VertexBuffer vertices(24, 4);
    engine::IndexBuffer indices(6);
    // Depth testing is switched on so that the custom commands before and after the mesh can see a
    // difference.
    engine::RenderState block;
    block.depthTest = true;
    block.depthFunc = engine::RenderState::DEPTH_LEQUAL;
    block.depthWrite = true;

    std::vector<std::string> seen;
    engine::CustomCommand before;
    // Captures by reference, so the renderer pointer and the list must still exist when the
    // callback runs.
    before.init(1.0f, [&] { seen.push_back(renderer->getGraphicsState().depthTest ? "on" : "off"); });
    engine::MeshCommand mesh;
    mesh.init(1.0f, state, block, &vertices, &indices, engine::MeshCommand::Primitive::TRIANGLES,
              engine::AffineTransform::identity());
    engine::CustomCommand after;
    after.init(1.0f, [&] { seen.push_back(renderer->getGraphicsState().depthTest ? "on" : "off"); });

    engine::RenderTexture* target = engine::RenderTexture::create(2, 2);
    target->beginWithClear(0, 0, 0, 0);
    target->end();
    renderer->addCustomCommand(before);
    renderer->addMeshCommand(mesh);
    renderer->addCustomCommand(after);

    // render() has not been called yet, so this also shows that custom commands run as they are
    // added.
    EXPECT_EQ(seen, std::vector<std::string>({"off", "on"}));
    using Kind = engine::Renderer::JournalEntry::Kind;
    const std::vector<engine::Renderer::JournalEntry>& journal = renderer->getJournal();
    // One clear and the three commands added; end() leaves no entry of its own.
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[0].kind, Kind::TARGET_CLEAR);
    EXPECT_EQ(journal[0].subject, target);
    EXPECT_EQ(journal[1].kind, Kind::CUSTOM);
    EXPECT_EQ(journal[2].kind, Kind::MESH);
    EXPECT_EQ(journal[2].subject, state);
    EXPECT_EQ(journal[3].kind, Kind::CUSTOM);
    ASSERT_EQ(renderer->getMeshCommands().size(), 1u);
    // The counts match the sizes the buffers were made with, six indices and four vertices.
    EXPECT_EQ(renderer->getMeshCommands()[0].indexCount, 6);
    EXPECT_EQ(renderer->getMeshCommands()[0].vertexCount, 4);
    EXPECT_EQ(renderer->getMeshCommands()[0].state, block);
    renderer->clearJournal();
    renderer->clearMeshCommands();
    EXPECT_TRUE(renderer->getJournal().empty());
    // Nothing is expected of this call except that it completes after both records were emptied.
    renderer->render();
}

} // namespace
