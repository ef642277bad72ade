/*
 * Tests the sea surface: how a mode selects normal maps and a shader program, how the grid and the
 * wave heights are computed, and what one frame hands to the renderer. Stub shader files and tiny
 * PNG images stand in for real resources, so a test decides by what it installs whether a load
 * succeeds. Options and files have to be in place before the scene is made, because the sea loads
 * them on creation; later changes take effect through setMode() or a recreated render context.
 * Loading is observed through the log, drawing through the renderer's journal.
 */
#include "battle/view/Water3D.h"

#include "../BattleFixture.h"
#include "../MapFiles.h"
#include "LogCapture.h"
#include "battle/view/GameCamera.h"
#include "battle/view/WaterColor.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Each name stands for a pair of files under Shaders/, one .vsh and one .fsh. A test that does not
// call installShaders() runs without any program.
const char* const kPrograms[] = {"water3DSimple", "water3DAdvanced", "water3DAnimNormal", "water3DGrid"};

class Water3DTest : public BattleFixture {
protected:
    // An empty main is enough here, since the tests look at program names and uniform values and
    // not at drawn pixels.
    void installShaders() {
        for (const char* name : kPrograms) {
            resources.write(std::string("Shaders/") + name + ".vsh", "void main() {}\n");
            resources.write(std::string("Shaders/") + name + ".fsh", "void main() {}\n");
        }
    }
    // Numbers the frames from 0 without gaps. A count of 8 writes frame_0 to frame_7, and the
    // missing frame_8 is what ends the series on loading.
    void installFrames(int count) {
        for (int i = 0; i < count; ++i) {
            map_files::png(resources, "water_normal/frame_" + std::to_string(i) + ".png", 2, 2);
        }
    }
    // Changes the stored options only. A sea that already exists keeps its mode until setMode() is
    // called with getModeFromOptions().
    void setWaterOptions(bool advanced, bool animated) {
        Options::GetInstance()->GetOption(Options::STORE_ADVANCED_WATER) = advanced;
        Options::GetInstance()->GetOption(Options::STORE_ANIM_NORMAL_WATER) = animated;
    }
    // Makes a new scene on each call, so a test calls it once and keeps the pointer.
    Water3D* water() { return makeScene()->water; }
    static std::vector<std::string> withoutFileLookups(const std::vector<std::string>& lines) {
        std::vector<std::string> kept;
        for (const std::string& line : lines) {
            // With a start position of 0, rfind can match only at the beginning of the line, so a
            // line that mentions the prefix further on is kept.
            if (line.rfind("engine::FileUtils -> ", 0) != 0) {
                kept.push_back(line);
            }
        }
        return kept;
    }
    // Cuts off the folder in front, which depends on where the test resources lie. The last
    // "water" in the path counts, so a folder above with that word in its name does no harm. A
    // null texture gives an empty string.
    static std::string textureFile(const engine::Texture2D* texture) {
        const std::string& path = texture ? texture->getPath() : std::string();
        const size_t water = path.rfind("water");
        return water == std::string::npos ? path : path.substr(water);
    }
    // A height map `width` x 2 whose heights (third byte) are 0, 17, 34, ... / 255 per
    // texel, and a 4 x 2 normal map whose normals all point straight up.
    void installWaveMaps(const std::string& heights, const std::string& normals, int width) {
        std::vector<uint16_t> heightSamples;
        std::vector<uint16_t> normalSamples;
        // The index runs on through both rows. With a width of 4, the second row starts at 4 * 17
        // = 68.
        for (int i = 0; i < width * 2; ++i) {
            heightSamples.insert(heightSamples.end(), {0, 0, static_cast<uint16_t>(i * 17), 255});
        }
        for (int i = 0; i < 4 * 2; ++i) {
            // 128 is the middle of the byte range and stands for a sideways part of almost zero,
            // hence the tolerance of 0.01 where a test reads the normal back.
            normalSamples.insert(normalSamples.end(), {128, 128, 255, 255});
        }
        resources.write(heights, std::string());
        writeFile(resources.file(heights), writeRgbaPng(width, 2, heightSamples));
        resources.write(normals, std::string());
        writeFile(resources.file(normals), writeRgbaPng(4, 2, normalSamples));
    }
};

TEST_F(Water3DTest, AnimatedWaterLoadsItsFramesAndShowsTwelveASecond) {
    installShaders();
    installFrames(8);
    map_files::png(resources, "water/wavemap.png", 2, 2);
    // With the animation off, the eight frames are ignored even though they exist, and the single
    // wave map is used.
    setWaterOptions(true, false);
    Water3D* sea = water();
    ASSERT_EQ(sea->getNormalMaps().getTextures().size(), 1u);
    EXPECT_EQ(textureFile(sea->getNormalMaps().current()), "water/wavemap.png");

    setWaterOptions(true, true);
    // Changing the mode on a living sea replaces the maps and the program together.
    sea->setMode(Water3D::getModeFromOptions());
    EXPECT_EQ(sea->getMode(), Water3D::MODE_ANIMATED_NORMALS);
    ASSERT_EQ(sea->getNormalMaps().getTextures().size(), 8u) << "frames 0 to 7, the first missing one ends the series";
    EXPECT_EQ(sea->getProgramState()->getGLProgram()->getName(), "water3DAnimNormal");
    const engine::TexParams& params = sea->getNormalMaps().current()->getTexParams();
    // The water pattern is tiled across the sea, so both directions have to repeat; clamping would
    // smear the edge texels.
    EXPECT_EQ(params.wrapS, engine::TextureWrap::REPEAT);
    EXPECT_EQ(params.wrapT, engine::TextureWrap::REPEAT);
    EXPECT_EQ(params.magFilter, engine::TextureFilter::LINEAR);
    // The frame is the clock times 12, wrapped at 8 frames: 0.25 s gives 3, 0.5 s gives 6, 1.0 s
    // gives 12 and so 4, 1.5 s gives 18 and so 2.
    const struct {
        float seconds; // the clock after this step
        int frame;
    } steps[] = {{0.25f, 3}, {0.5f, 6}, {1.0f, 4}, {1.5f, 2}};
    float clock = 0.0f;
    for (const auto& step : steps) {
        // update() takes the time since the last call, while the table holds clock times.
        sea->update(step.seconds - clock);
        clock = step.seconds;
        EXPECT_EQ(sea->getNormalMaps().getIndex(), step.frame) << step.seconds << " s";
        const engine::GLProgramState::Uniform* sampler = sea->getProgramState()->getUniform("NormalSampler");
        ASSERT_NE(sampler, nullptr);
        // The index alone would not change the picture; the sampler uniform has to follow it to
        // the new texture.
        EXPECT_EQ(sampler->texture, sea->getNormalMaps().getTextures()[static_cast<size_t>(step.frame)]);
    }

    setWaterOptions(false, false);
    sea->setMode(Water3D::getModeFromOptions());
    EXPECT_EQ(sea->getProgramState()->getGLProgram()->getName(), "water3DSimple");
    ASSERT_EQ(sea->getNormalMaps().getTextures().size(), 1u);
    EXPECT_EQ(textureFile(sea->getNormalMaps().current()), "water/wavemap.png");
    // At 12 frames a second this step would be frame 6, but a single map wraps every index to 0.
    sea->update(0.5f);
    EXPECT_EQ(sea->getNormalMaps().getIndex(), 0);
}

TEST_F(Water3DTest, AnimatedWaterWithoutFramesFallsBackToTheWaveMap) {
    installShaders();
    map_files::png(resources, "water/wavemap.png", 2, 2);
    setWaterOptions(false, true);
    Water3D* sea = water();
    // The mode stays animated. Only the list of maps falls back, so the steps below run the
    // animation over one texture.
    ASSERT_EQ(sea->getMode(), Water3D::MODE_ANIMATED_NORMALS);
    ASSERT_EQ(sea->getNormalMaps().getTextures().size(), 1u);
    EXPECT_EQ(textureFile(sea->getNormalMaps().current()), "water/wavemap.png");
    for (int i = 0; i < 10; ++i) {
        sea->update(0.1f);
        EXPECT_EQ(sea->getNormalMaps().getIndex(), 0);
    }
}

TEST_F(Water3DTest, NoNormalMapAtAllLeavesTheSamplerEmpty) {
    LogCapture::expect("TextureCache::addImage() -> file not found [water/wavemap.png]");
    installShaders();
    setWaterOptions(false, true);
    Water3D* sea = water();
    EXPECT_TRUE(sea->getNormalMaps().getTextures().empty());
    EXPECT_EQ(sea->getNormalMaps().current(), nullptr);
    // With an empty list there is no frame count to wrap by and no texture to bind, so the update
    // has to leave the sampler unset.
    sea->update(1.0f);
    EXPECT_EQ(sea->getProgramState()->getUniform("NormalSampler"), nullptr);
}

TEST_F(Water3DTest, AFailedLoadIsTriedOncePerChangeAndAfterTheContextIsRecreated) {
    // The sea starts in advanced mode, so the first setMode(MODE_SIMPLE) below is a real change
    // and causes an attempt. No shaders are installed, so it fails.
    setWaterOptions(true, false);
    Water3D* sea = water();
    // Each try loads the wave map and the program once (the file lookups below them
    // are the file reader's own lines, left out here).
    const std::vector<std::string> attempt = {
        "TextureCache::addImage() -> file not found [water/wavemap.png]",
        "Water3D::reloadShader() -> ERROR! Cannot create shader [water3DSimple]",
    };
    {
        LogCapture log;
        // Five calls but one attempt: the mode is remembered even though its load failed, which
        // keeps a missing file from being searched for and logged in each frame.
        for (int frame = 0; frame < 5; ++frame) {
            sea->setMode(Water3D::MODE_SIMPLE);
        }
        EXPECT_EQ(withoutFileLookups(log.lines()), attempt);
    }
    EXPECT_EQ(sea->getProgramState(), nullptr);
    {
        // A new capture in its own scope, so this block counts only its own lines.
        LogCapture log;
        sea->onEnter();
        // The mode is already MODE_SIMPLE, so the one new attempt follows from the event and not
        // from a change of mode. It is sent between onEnter() and onExit(), while the sea is
        // active.
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("event_renderer_recreated");
        sea->setMode(Water3D::MODE_SIMPLE);
        sea->onExit();
        EXPECT_EQ(withoutFileLookups(log.lines()), attempt);
    }
    // The files exist from here on, but a repeated mode does not look for them. The switch to
    // advanced does, and it loads the grid program as well.
    installShaders();
    sea->setMode(Water3D::MODE_SIMPLE);
    EXPECT_EQ(sea->getProgramState(), nullptr) << "no change, no new try";
    sea->setMode(Water3D::MODE_ADVANCED);
    ASSERT_NE(sea->getProgramState(), nullptr);
    EXPECT_EQ(sea->getGridProgramState()->getGLProgram()->getName(), "water3DGrid");
}

TEST_F(Water3DTest, TheRandomColourIsNeverColourFour) {
    std::set<int> seen;
    // With four equally likely colours, the chance that 200 draws miss one of them is far below
    // one in a billion, so the test does not fail by bad luck.
    for (int i = 0; i < 200; ++i) {
        seen.insert(getRandomWaterColor());
    }
    EXPECT_EQ(seen, std::set<int>({0, 1, 2, 3}));
    // Colour four is left out of the random choice only; asked for by number, it still has its own
    // value.
    EXPECT_EQ(waterColorToColor3B(WATER_COLOR_4), engine::Color3B(36, 100, 125));
    EXPECT_EQ(waterColorToColor3B(7), engine::Color3B(24, 51, 98));
}

TEST_F(Water3DTest, AtPitchSixtyTheWakeLayerIsStretchedTwiceVertically) {
    installShaders();
    BattleScene* battle = makeScene();
    battle->camera->setPitchAngle(60.0f);
    // A step of zero seconds passes the new pitch on to the water without moving anything in time.
    battle->camera->update(0.0f);
    // The view direction's z is the cosine of the pitch, cos 60° = 0.5. The wake layer is
    // stretched by its inverse, 1 / 0.5 = 2, and the shader gets the same direction as a uniform.
    EXPECT_NEAR(battle->water->getViewDir().z, 0.5f, 1e-5f);
    EXPECT_NEAR(battle->water->getWakeNode()->getScaleY(), 2.0f, 1e-4f);
    const engine::GLProgramState::Uniform* view = battle->water->getProgramState()->getUniform("ViewDir");
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(view->values[2], 0.5f, 1e-5f);
}

TEST_F(Water3DTest, TheWavyGridAlternatesItsDiagonalsFromRowToRow) {
    // The height map cannot be read, and the grid is built all the same.
    LogCapture::expect("Image::initWithImageFile() -> cannot read [water/heightMap5.png]");
    Water3D* sea = Water3D::create(makeScene(), engine::Size(1280, 720), true, Water3D::MODE_SIMPLE);
    ASSERT_NE(sea, nullptr);
    // 20 by 15 cells need 21 by 16 corners, so the vertex above any other is 21 further on. Each
    // cell adds 6 triangle indices.
    EXPECT_EQ(sea->getVertices().size(), 21u * 16u);
    const std::vector<uint16_t>& triangles = sea->getTriangleIndices()->getIndices();
    ASSERT_EQ(triangles.size(), 20u * 15u * 6u);
    // Row 0, cell 0 (u 0, v 21): the diagonal runs from u to v + 1.
    EXPECT_EQ(std::vector<uint16_t>(triangles.begin(), triangles.begin() + 6),
              std::vector<uint16_t>({0, 1, 22, 0, 22, 21}));
    // Row 1, cell 0 (u 21, v 42): the diagonal runs the other way.
    const size_t row1 = 20u * 6u;
    EXPECT_EQ(std::vector<uint16_t>(triangles.begin() + row1, triangles.begin() + row1 + 6),
              std::vector<uint16_t>({21, 22, 42, 22, 43, 42}));
    const std::vector<uint16_t>& lines = sea->getLineIndices()->getIndices();
    // Ten indices per cell make five lines: the four edges and then the diagonal.
    ASSERT_EQ(lines.size(), 20u * 15u * 10u);
    EXPECT_EQ(std::vector<uint16_t>(lines.begin(), lines.begin() + 10),
              std::vector<uint16_t>({0, 1, 1, 22, 22, 21, 21, 0, 0, 22}));
    // Index 200 is the start of row 1, after 20 cells of 10. The last pair, 22 to 42, is the
    // turned diagonal and matches the edge shared by the triangles above.
    EXPECT_EQ(std::vector<uint16_t>(lines.begin() + 200, lines.begin() + 210),
              std::vector<uint16_t>({21, 22, 22, 43, 43, 42, 42, 21, 22, 42}));
}

TEST_F(Water3DTest, TheWaveMapRepeatsAndBlendsTowardsTheNearerNeighbour) {
    installWaveMaps("water/h.png", "water/n.png", 4);
    // A texel is 2 units wide, so the map covers 8 by 4 units before it repeats. The centre of
    // texel (1, 0) lies at (1.5 * 2, 0.5 * 2) = (3, 1).
    std::unique_ptr<Water3D::Wave> wave = Water3D::Wave::create(2.0f, "water/h.png", "water/n.png");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->width, 4);
    EXPECT_EQ(wave->height, 2);
    EXPECT_NEAR(wave->normals[0].z, 1.0f, 1e-2f);
    // Texel (1, 0) holds 17 / 255; at its centre the neighbours weigh nothing.
    EXPECT_NEAR(wave->getNormalAndHeight(engine::Vec2(3.0f, 1.0f)).second, 17.0f / 255.0f, 1e-6f);
    // Shifts by whole maps: one width to either side, one height up, then 100 widths right with 10
    // heights down. Negative coordinates have to wrap as well.
    const struct {
        engine::Vec2 point;
    } shifted[] = {
        {{3.0f + 8.0f, 1.0f}}, {{3.0f - 8.0f, 1.0f}}, {{3.0f, 1.0f + 4.0f}}, {{3.0f + 800.0f, 1.0f - 40.0f}}};
    for (const auto& row : shifted) {
        EXPECT_NEAR(wave->getNormalAndHeight(row.point).second, 17.0f / 255.0f, 1e-5f)
            << row.point.x << ", " << row.point.y;
    }
    // A quarter texel left of the centre of texel 0 blends a quarter of texel 3 (the
    // wrapped left neighbour, 51 / 255) into texel 0's 0.
    EXPECT_NEAR(wave->getNormalAndHeight(engine::Vec2(0.5f, 1.0f)).second, 0.25f * 51.0f / 255.0f, 1e-5f);
    // Drifting by one map width lands on the same heights.
    wave->setDirection(engine::Vec2(3.0f, 0.0f));
    wave->offset = 8.0f;
    EXPECT_NEAR(wave->getNormalAndHeight(engine::Vec2(3.0f, 1.0f)).second, 17.0f / 255.0f, 1e-5f);
    // The direction was given as (3, 0) and is stored with length 1, so the offset of 8 means 8
    // units and not 24.
    EXPECT_EQ(wave->direction, engine::Vec2(1.0f, 0.0f));
}

TEST_F(Water3DTest, MapsOfDifferentSizesMakeNoWave) {
    // The height map is 2 texels wide and the normal map 4, while both are 2 high. One differing
    // side is enough to refuse the wave.
    installWaveMaps("water/h.png", "water/n.png", 2);
    LogCapture log;
    EXPECT_EQ(Water3D::Wave::create(2.0f, "water/h.png", "water/n.png"), nullptr);
    EXPECT_EQ(log.lines(), std::vector<std::string>({"Wave::Wave() -> heightMap size != normalMap size"}));
}

TEST_F(Water3DTest, AFrameClearsTheWakePassBeforeTheSeaDrawsAndUploadsOnce) {
    installShaders();
    setWaterOptions(false, false);
    Water3D* sea = water();
    engine::Sprite* trace = engine::Sprite::create();
    trace->setContentSize(engine::Size(10, 10));
    // Puts something into the wake layer, so that the wake pass has commands to keep.
    sea->addToWake(trace, 0);
    engine::Renderer* renderer = engine::Renderer::getInstance();
    renderer->clearJournal();
    renderer->clearMeshCommands();
    // Creating the sea may already have uploaded vertices, so only the difference is checked.
    const int uploads = sea->getVertexBuffer()->getUploads();
    for (int frame = 0; frame < 3; ++frame) {
        sea->update(1.0f / 30.0f);
        sea->visit(renderer, engine::AffineTransform::identity(), 0);
    }
    EXPECT_EQ(sea->getVertexBuffer()->getUploads() - uploads, 3);
    using Kind = engine::Renderer::JournalEntry::Kind;
    const std::vector<engine::Renderer::JournalEntry>& journal = renderer->getJournal();
    ASSERT_EQ(journal.size(), 12u) << "clear, save, mesh, restore per frame";
    // The frames take four entries each, so frame 2 starts at entry 8. The clear comes first
    // because the sea's mesh reads the wake texture, and the two custom commands enclose the mesh
    // to save and restore the depth state.
    for (size_t frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(journal[frame * 4].kind, Kind::TARGET_CLEAR);
        EXPECT_EQ(journal[frame * 4].subject, sea->getWakeTexture());
        EXPECT_EQ(journal[frame * 4 + 1].kind, Kind::CUSTOM);
        EXPECT_EQ(journal[frame * 4 + 2].kind, Kind::MESH);
        EXPECT_EQ(journal[frame * 4 + 3].kind, Kind::CUSTOM);
    }
    ASSERT_EQ(renderer->getMeshCommands().size(), 3u);
    const engine::Renderer::RecordedMesh& mesh = renderer->getMeshCommands()[0];
    EXPECT_EQ(mesh.program, "water3DSimple");
    // The flat sea is a single rectangle: 4 vertices and two triangles.
    EXPECT_EQ(mesh.indexCount, 6);
    EXPECT_EQ(mesh.vertexCount, 4);
    EXPECT_TRUE(mesh.state.depthTest);
    EXPECT_EQ(mesh.state.depthFunc, engine::RenderState::DEPTH_LEQUAL);
    EXPECT_FALSE(mesh.state.cullFace);
    // The depth state the sea found is back after it.
    EXPECT_FALSE(renderer->getGraphicsState().depthTest);
    EXPECT_EQ(renderer->getGraphicsState().depthFunc, engine::RenderState::DEPTH_LESS);
    // The pass is kept, not filled, until someone reads the wakes.
    EXPECT_GT(sea->getWakeTexture()->getKeptCommandCount(), 0u);
    // Reading the pixels carries out the kept commands, which is why the count is checked before
    // and after. The size is 1280 * 720 texels of 4 bytes, 3686400 in all.
    EXPECT_EQ(sea->getWakeTexture()->pixels().size(), size_t(1280 * 720 * 4));
    EXPECT_EQ(sea->getWakeTexture()->getKeptCommandCount(), 0u);
}

TEST_F(Water3DTest, WithoutAProgramTheSeaDrawsNothing) {
    // One pattern covers the not-found lines for both the wave map and the vertex file, whichever
    // class writes them.
    LogCapture::expect(std::regex(R"(.*not found \[(water/wavemap\.png|Shaders/water3DSimple\.vsh)\])"));
    LogCapture::expect("Water3D::reloadShader() -> ERROR! Cannot create shader [water3DSimple]");
    setWaterOptions(false, false);
    Water3D* sea = water();
    engine::Renderer* renderer = engine::Renderer::getInstance();
    renderer->clearJournal();
    sea->update(0.1f);
    sea->visit(renderer, engine::AffineTransform::identity(), 0);
    // Not even the wake clear is recorded, so a sea without a program leaves the whole frame
    // alone.
    EXPECT_TRUE(renderer->getJournal().empty());
}

TEST_F(Water3DTest, TheFlatGridCoversTheScreenUnderTheCamera) {
    installShaders();
    BattleScene* battle = makeScene();
    Water3D* sea = battle->water;
    // Places the vertices under the current camera; the zero step keeps time out of it.
    sea->update(0.0f);
    const GameCamera* camera = battle->camera;
    const std::vector<Water3D::Vertex>& vertices = sea->getVertices();
    ASSERT_EQ(vertices.size(), 4u);
    const engine::Vec2 lowerLeft = camera->screenToWorld(engine::Vec2(0, 0));
    // Vertex 0 is the lower left corner of the screen and vertex 3 the upper right one, both taken
    // back into the world. The far corner gets a wider tolerance.
    EXPECT_NEAR(vertices[0].position.x, lowerLeft.x, 1e-2f);
    EXPECT_NEAR(vertices[0].position.y, lowerLeft.y, 1e-2f);
    const engine::Vec2 upperRight = camera->screenToWorld(engine::Vec2(1280, 720));
    EXPECT_NEAR(vertices[3].position.x, upperRight.x, 1e-1f);
    EXPECT_NEAR(vertices[3].position.y, upperRight.y, 1e-1f);
    EXPECT_EQ(vertices[3].normal, engine::Vec3(0, 0, 1));
}

} // namespace
