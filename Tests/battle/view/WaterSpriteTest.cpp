/*
 * Tests the flat water sprite: its texture coordinates, its uniforms, the choice of program and
 * normal maps by mode, and the triangles it hands to the renderer. The fixture installs stub
 * shaders and the wave map before each test but no animation frames, so a test that wants frames
 * writes them before it creates its sprite. Drawing is read back from the renderer's recorded
 * commands, which are cleared first.
 */
#include "battle/view/WaterSprite.h"

#include "../BattleFixture.h"
#include "../MapFiles.h"
#include "LogCapture.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/GLView.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class WaterSpriteTest : public BattleFixture {
protected:
    // The base class has to be set up first, as the resource folder used here belongs to it.
    void SetUp() override {
        BattleFixture::SetUp();
        for (const char* name : {"waterMenu", "waterSimple", "waterAdvanced", "waterAnimNormal"}) {
            resources.write(std::string("Shaders/") + name + ".vsh", "void main() {}\n");
            resources.write(std::string("Shaders/") + name + ".fsh", "void main() {}\n");
        }
        map_files::png(resources, "water/wavemap.png", 2, 2);
    }
    // Replaces the director's view, so a test that depends on the window size can fix it before it
    // creates a sprite.
    static void setWindow(float width, float height) {
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, width, height)));
    }
};

TEST_F(WaterSpriteTest, ThePatternKeepsItsSizeInPoints) {
    // The texture spans 1280 points across, so a sprite of 640 points shows half of it. A smaller
    // sprite crops the pattern and does not shrink it.
    const struct {
        float width;
        float u;
    } rows[] = {{1280.0f, 1.0f}, {640.0f, 0.5f}};
    for (const auto& row : rows) {
        WaterSprite* water = WaterSprite::create(engine::Size(row.width, 480.0f), WaterSprite::MODE_SIMPLE, 0);
        ASSERT_NE(water, nullptr);
        const engine::V3F_C4B_T2F* quad = water->getQuad();
        // Corner 0 is the lower left and corner 3 the upper right, so these two fix the whole
        // rectangle.
        EXPECT_EQ(quad[0].texCoords.u, 0.0f) << row.width;
        EXPECT_EQ(quad[0].texCoords.v, 0.0f) << row.width;
        EXPECT_FLOAT_EQ(quad[3].texCoords.u, row.u) << row.width;
        // 480 points are the reference screen's full height (1280 / 1.3333334).
        EXPECT_NEAR(quad[3].texCoords.v, 0.5f, 1e-5f) << row.width;
        EXPECT_EQ(quad[3].vertices, engine::Vec3(row.width, 480.0f, 0.0f));
    }
}

TEST_F(WaterSpriteTest, AnOffsetShiftsTheTextureByItsShareOfTheWindow) {
    setWindow(1024.0f, 768.0f);
    WaterSprite* water = WaterSprite::create(engine::Size(200, 100), WaterSprite::MODE_ADVANCED, 0);
    ASSERT_NE(water, nullptr);
    water->setOffset(engine::Vec2(100.0f, 0.0f));
    const engine::GLProgramState::Uniform* offset = water->getProgramState()->getUniform("TexOffset");
    ASSERT_NE(offset, nullptr);
    // The shift is divided by the window width and not by the sprite's 200 points: 100 / 1024 is
    // about 0.098.
    EXPECT_FLOAT_EQ(offset->values[0], 100.0f / 1024.0f);
    EXPECT_EQ(offset->values[1], 0.0f);
}

TEST_F(WaterSpriteTest, MenuWaterUsesTheMenuProgramAndTheWaveMap) {
    WaterSprite* water = WaterSprite::create(engine::Size(200, 100), WaterSprite::MODE_MENU, 4);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->getProgramState()->getGLProgram()->getName(), "waterMenu");
    ASSERT_EQ(water->getNormalMaps().getTextures().size(), 1u);
    const std::string& path = water->getNormalMaps().current()->getPath();
    // 17 is the length of "water/wavemap.png"; the folder in front of it varies.
    EXPECT_EQ(path.substr(path.size() - 17), "water/wavemap.png");
    const engine::GLProgramState::Uniform* colour = water->getProgramState()->getUniform("WaterColor");
    ASSERT_NE(colour, nullptr);
    // Colour 4 is (36, 100, 125), and the shader takes each part as a share of 255.
    EXPECT_FLOAT_EQ(colour->values[0], 36.0f / 255.0f);
    EXPECT_EQ(water->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(WaterSpriteTest, TheAnimatedModeShowsItsFramesOrTheWaveMap) {
    Options::GetInstance()->GetOption(Options::STORE_ANIM_NORMAL_WATER) = true;
    ASSERT_EQ(WaterSprite::getModeFromOptions(), WaterSprite::MODE_ANIMATED_NORMALS);
    WaterSprite* flat = WaterSprite::create(engine::Size(100, 100), WaterSprite::getModeFromOptions(), 0);
    ASSERT_EQ(flat->getNormalMaps().getTextures().size(), 1u) << "no frame: the wave map";
    // A full second would be frame 12, which wraps to 0 with a single texture.
    flat->update(1.0f);
    EXPECT_EQ(flat->getNormalMaps().getIndex(), 0);
    // The frames are written only now, so the first sprite had to fall back to the wave map and
    // the next one finds three.
    for (int i = 0; i < 3; ++i) {
        map_files::png(resources, "water_normal/frame_" + std::to_string(i) + ".png", 2, 2);
    }
    WaterSprite* animated = WaterSprite::create(engine::Size(100, 100), WaterSprite::getModeFromOptions(), 0);
    ASSERT_EQ(animated->getNormalMaps().getTextures().size(), 3u);
    // At 12 frames a second, 0.25 s is frame 3. The next 0.1 s brings the clock to 0.35 s, which
    // is frame 4, and 4 wrapped at 3 is 1.
    animated->update(0.25f);
    EXPECT_EQ(animated->getNormalMaps().getIndex(), 0) << "frame 3 of 3 wraps to 0";
    animated->update(0.1f);
    EXPECT_EQ(animated->getNormalMaps().getIndex(), 1);
    EXPECT_EQ(animated->getProgramState()->getUniform("NormalSampler")->texture,
              animated->getNormalMaps().getTextures()[1]);
}

TEST_F(WaterSpriteTest, AVisibleSpriteDrawsOneQuadAndAnOffScreenOneNothing) {
    WaterSprite* water = WaterSprite::create(engine::Size(200, 100), WaterSprite::MODE_SIMPLE, 0);
    engine::Renderer* renderer = engine::Renderer::getInstance();
    renderer->clearTrianglesCommands();
    water->draw(renderer, engine::AffineTransform::identity(), 0);
    // The transform moves the sprite 5000 points to the right, out of view, so only the first call
    // leaves a command.
    water->draw(renderer, engine::AffineTransform(1, 0, 0, 1, 5000, 0), 0);
    ASSERT_EQ(renderer->getTrianglesCommands().size(), 1u);
    const engine::Renderer::RecordedTriangles& drawn = renderer->getTrianglesCommands()[0];
    EXPECT_EQ(drawn.program, "waterSimple");
    EXPECT_EQ(drawn.vertices.size(), 4u);
    // Two triangles that share the edge between corners 1 and 2.
    EXPECT_EQ(drawn.indices, std::vector<uint16_t>({0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(drawn.blend.src, engine::BlendFunc::SRC_ALPHA);
    EXPECT_EQ(drawn.blend.dst, engine::BlendFunc::ONE_MINUS_SRC_ALPHA);
}

TEST_F(WaterSpriteTest, AMissingProgramIsLoggedAndNothingIsDrawn) {
    std::filesystem::remove(resources.file("Shaders/waterMenu.vsh"));
    // The file lookup keeps earlier results. Without the purge, the removed shader could still be
    // taken as present.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    LogCapture log;
    // Mode 7 is none of the named modes used above and ends up with the menu program, the one
    // whose vertex file was removed.
    WaterSprite* water = WaterSprite::create(engine::Size(200, 100), 7, 0);
    ASSERT_NE(water, nullptr);
    EXPECT_TRUE(log.contains("WaterSprite::reloadShader() -> ERROR! Cannot create shader [waterMenu]"));
    EXPECT_EQ(water->getProgramState(), nullptr);
    engine::Renderer::getInstance()->clearTrianglesCommands();
    // The sprite exists but has no program state, so draw() has to return without a command
    // instead of using it.
    water->draw(engine::Renderer::getInstance(), engine::AffineTransform::identity(), 0);
    EXPECT_TRUE(engine::Renderer::getInstance()->getTrianglesCommands().empty());
}

} // namespace
