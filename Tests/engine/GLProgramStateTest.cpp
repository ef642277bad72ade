#include "engine/GLProgramState.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

namespace {

class GLProgramStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(root.path());
        engine::FileUtils::getInstance()->setSearchPaths({});
    }
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        engine::FileUtils::destroyInstance();
    }
    static engine::Texture2D* texture() {
        auto* image = new engine::Image();
        image->initWithRawData(std::vector<unsigned char>(16, 255), 2, 2);
        engine::Texture2D* made = engine::Texture2D::createWithImage(image, "");
        image->release();
        return made;
    }
    TempDir root;
};

TEST_F(GLProgramStateTest, ProgramsLoadByNameFromTheShadersFolder) {
    root.write("Shaders/sea.vsh", "attribute vec4 a_position;");
    root.write("Shaders/sea.fsh", "void main() {}");
    engine::GLProgram* program = engine::GLProgram::createWithName("sea");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->getName(), "sea");
    EXPECT_EQ(program->getVertexSource(), "attribute vec4 a_position;");
    EXPECT_EQ(program->getFragmentSource(), "void main() {}");

    root.write("Shaders/half.vsh", "void main() {}");
    LogCapture::expect("engine::FileUtils -> file not found [Shaders/half.fsh]");
    LogCapture::expect("engine::FileUtils -> file not found [Shaders/none.vsh]");
    LogCapture log;
    EXPECT_EQ(engine::GLProgram::createWithName("half"), nullptr);
    EXPECT_EQ(engine::GLProgram::createWithName("none"), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>({"engine::FileUtils -> file not found [Shaders/half.fsh]",
                                                     "engine::FileUtils -> file not found [Shaders/none.vsh]"}))
        << "the fragment file of a missing vertex file is not looked for";
}

TEST_F(GLProgramStateTest, UniformsKeepTheirLastValueAndTexturesAreHeldWhileSet) {
    engine::GLProgramState* state =
        engine::GLProgramState::create(engine::GLProgram::createWithByteArrays("vertex", "fragment"));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(engine::GLProgramState::create(nullptr), nullptr);
    EXPECT_EQ(state->getUniform("Time"), nullptr);

    using Kind = engine::GLProgramState::Uniform::Kind;
    state->setUniformFloat("Time", 2.5f);
    state->setUniformVec2("Size", engine::Vec2(3, 4));
    state->setUniformVec3("Sun", engine::Vec3(0, 0, 1));
    state->setUniformVec4("Tint", 1, 2, 3, 4);
    EXPECT_EQ(state->getUniform("Time")->kind, Kind::FLOAT);
    EXPECT_EQ(state->getUniform("Time")->values[0], 2.5f);
    EXPECT_EQ(state->getUniform("Size")->values[1], 4.0f);
    EXPECT_EQ(state->getUniform("Sun")->kind, Kind::VEC3);
    EXPECT_EQ(state->getUniform("Tint")->values[3], 4.0f);
    EXPECT_EQ(state->getUniformCount(), 4u);

    engine::Texture2D* map = texture();
    map->retain();
    const unsigned held = map->getReferenceCount();
    state->setUniformTexture("Sampler", map);
    EXPECT_EQ(state->getUniform("Sampler")->texture, map);
    EXPECT_EQ(map->getReferenceCount(), held + 1);
    state->setUniformFloat("Sampler", 1.0f);
    EXPECT_EQ(map->getReferenceCount(), held) << "a value of another kind lets the texture go";
    state->setUniformTexture("Sampler", map);
    state->setUniformTexture("Sampler", nullptr);
    EXPECT_EQ(state->getUniform("Sampler"), nullptr);
    EXPECT_EQ(map->getReferenceCount(), held);
    map->release();

    state->setVertexAttribPointer("a_normal", 3, 24, 12);
    ASSERT_NE(state->getVertexAttrib("a_normal"), nullptr);
    EXPECT_EQ(state->getVertexAttrib("a_normal")->offset, 12);
    EXPECT_EQ(state->getVertexAttrib("a_colour"), nullptr);
}

} // namespace
