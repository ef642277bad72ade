/*
 * Draws small node trees and command lists into a 64 by 64 picture and checks pixels, so
 * placement, blending, order and shapes are judged by what shows. Most tests fill root, call
 * draw() and read the result with at() or inkBox(); two queue commands straight into a render
 * target through drawCommands(). The fixture holds a reference to root and to the current picture.
 * Drawing overwrites the picture pointer, so a test that draws again first calls reset() or
 * releases the picture itself.
 */
#include "engine/ScenePicture.h"

#include "LogCapture.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/GLView.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Primitive.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TrianglesCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The window and the picture share this side, so one node unit is one pixel.
constexpr int kSide = 64;

// Alpha is left out, so comparisons speak only of the colour that shows.
struct Pixel {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Pixel& o) const { return r == o.r && g == o.g && b == o.b; }
};

// gtest uses this operator to print both colours when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

const Pixel kBlack{0, 0, 0};
const Pixel kWhite{255, 255, 255};
const Pixel kRed{255, 0, 0};
const Pixel kBlue{0, 0, 255};

class ScenePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::Renderer::destroyInstance();
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, kSide, kSide)));
        root = engine::Node::create();
        // Keeps the tree alive for the whole test; TearDown() gives the reference back.
        root->retain();
    }
    void TearDown() override {
        root->release();
        if (picture) {
            picture->release();
        }
        engine::Renderer::destroyInstance();
        engine::Director::destroyInstance();
    }

    // A sprite of one colour stretched over `size`, its bottom left corner at `at`.
    static engine::Sprite* flat(const Pixel& colour, const engine::Size& size, const engine::Vec2& at) {
        // A single opaque RGBA texel is enough, since setContentSize() below stretches it to
        // whatever size the caller asks for.
        std::vector<unsigned char> rgba = {static_cast<unsigned char>(colour.r), static_cast<unsigned char>(colour.g),
                                           static_cast<unsigned char>(colour.b), 255};
        auto* image = new engine::Image();
        EXPECT_TRUE(image->initWithRawData(std::move(rgba), 1, 1));
        engine::Texture2D* texture = engine::Texture2D::createWithImage(image, "");
        // Gives back the reference from new once the texture has been made from the image.
        image->release();
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(engine::Vec2());
        sprite->setContentSize(size);
        sprite->setPosition(at);
        return sprite;
    }

    // Into a fresh target: what `outside` queues outside a whole-scene picture, then
    // what `inside` queues within one; the picture is what the target shows.
    void drawCommands(const std::function<void()>& outside, const std::function<void()>& inside) {
        engine::RenderTexture* target = engine::RenderTexture::create(kSide, kSide);
        engine::Renderer* renderer = engine::Renderer::getInstance();
        target->beginWithClear(0, 0, 0, 1);
        outside();
        // The flag is on only while inside() queues, so the two callbacks differ in nothing but
        // whether the renderer takes them as part of a scene picture.
        renderer->setDrawingScene(true);
        inside();
        renderer->setDrawingScene(false);
        target->end();
        // The pass must be ended and the queue run before the picture is taken.
        renderer->render();
        // The reference that comes with the new image passes to the fixture, which releases it in
        // reset() or TearDown().
        picture = target->newImage(true);
    }

    // An empty tree and no picture, for the next case of a table.
    void reset() {
        root->removeAllChildren();
        if (picture) {
            picture->release();
            // Nulled so that TearDown() does not release the same picture a second time.
            picture = nullptr;
        }
    }

    void draw() {
        // The old pointer is overwritten without a release, so call reset() before drawing a
        // second time.
        picture = engine::ScenePicture::draw(root, kSide, kSide);
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->getWidth(), kSide);
        ASSERT_EQ(picture->getHeight(), kSide);
    }

    // x right, y up from the bottom row, as nodes place things.
    Pixel at(int x, int y) const {
        // The picture's rows are stored from the top down, so y is flipped: at(2, 1) reads row 62,
        // and (62 * 64 + 2) * 4 gives byte 15880. Both coordinates must lie in 0 to 63; they are
        // not checked.
        const unsigned char* p = picture->getData() + (static_cast<size_t>(kSide - 1 - y) * kSide + x) * 4u;
        return Pixel{p[0], p[1], p[2]};
    }

    // The smallest box holding every pixel that is not black; false when none is.
    bool inkBox(int* minX, int* minY, int* maxX, int* maxY) const {
        // Also tells whether the box has been started: the first inked pixel sets all four bounds
        // and later ones widen them. Without ink the outputs stay untouched.
        bool any = false;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (at(x, y) == kBlack) {
                    continue;
                }
                *minX = any ? std::min(*minX, x) : x;
                *minY = any ? std::min(*minY, y) : y;
                *maxX = any ? std::max(*maxX, x) : x;
                *maxY = any ? std::max(*maxY, y) : y;
                any = true;
            }
        }
        return any;
    }

    engine::Node* root = nullptr;
    engine::Image* picture = nullptr;
};

struct CoverCase {
    const char* name;
    std::function<void(engine::Sprite*)> place;
    // Expected covered box, inclusive, in pixels (y up).
    int minX, minY, maxX, maxY;
};

TEST_F(ScenePictureTest, AQuadMovedScaledOrRotatedCoversItsPixels) {
    // The sprite is 8 by 4 with its anchor at the bottom left, and the bounds are inclusive. Moved
    // to (10, 20) it covers 10 to 17 and 20 to 23. Doubled it is 16 by 8. Turned clockwise about
    // (30, 30) its width points down, covering y 22 to 29, and its height points right, covering x
    // 30 to 33.
    const std::vector<CoverCase> cases = {
        {"moved", [](engine::Sprite* s) { s->setPosition(engine::Vec2(10, 20)); }, 10, 20, 17, 23},
        {"scaled",
         [](engine::Sprite* s) {
             s->setPosition(engine::Vec2(4, 6));
             s->setScale(2.0f);
         },
         4, 6, 19, 13},
        {"rotated a quarter turn clockwise",
         [](engine::Sprite* s) {
             s->setPosition(engine::Vec2(30, 30));
             s->setRotation(90.0f);
         },
         30, 22, 33, 29},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        engine::Sprite* sprite = flat(kWhite, engine::Size(8, 4), engine::Vec2());
        c.place(sprite);
        root->addChild(sprite);
        draw();
        int minX = 0, minY = 0, maxX = 0, maxY = 0;
        ASSERT_TRUE(inkBox(&minX, &minY, &maxX, &maxY));
        EXPECT_EQ(minX, c.minX);
        EXPECT_EQ(minY, c.minY);
        EXPECT_EQ(maxX, c.maxX);
        EXPECT_EQ(maxY, c.maxY);
        // The box alone would also fit an outline, so the middle is checked too.
        EXPECT_EQ(at((c.minX + c.maxX) / 2, (c.minY + c.maxY) / 2), kWhite) << "filled inside";
    }
}

struct BlendCase {
    const char* name;
    Pixel under;
    Pixel over;
    uint8_t opacity;
    bool additive;
    Pixel expected;
};

TEST_F(ScenePictureTest, OpacityBlendsOverAndAdditiveAdds) {
    // An opacity of 128 weighs 128 / 255, about 0.502. Over white, red leaves 255 * (1 - 0.502) =
    // 127 in green and blue. Adding 100 and 200 stops at 255, and at half opacity 100 and 200 add
    // about 50 and 100.
    const std::vector<BlendCase> cases = {
        {"half opacity over white gives the mean", kWhite, kRed, 128, false, Pixel{255, 127, 127}},
        {"opaque covers", kWhite, kBlue, 255, false, kBlue},
        {"additive adds", Pixel{100, 100, 100}, Pixel{100, 0, 200}, 255, true, Pixel{200, 100, 255}},
        {"additive at half opacity adds half", Pixel{100, 100, 100}, Pixel{100, 0, 200}, 128, true,
         Pixel{150, 100, 200}},
    };
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        root->addChild(flat(c.under, engine::Size(kSide, kSide), engine::Vec2()));
        engine::Sprite* over = flat(c.over, engine::Size(16, 16), engine::Vec2(8, 8));
        over->setOpacity(c.opacity);
        if (c.additive) {
            // The upper colour is scaled by its alpha and the lower one is kept whole, so the
            // result can only get brighter.
            over->setBlendFunc(engine::BlendFunc{engine::BlendFunc::SRC_ALPHA, engine::BlendFunc::ONE});
        }
        root->addChild(over);
        draw();
        // The upper sprite covers 8 to 23 on both axes, so (16, 16) lies inside it and (40, 40)
        // well outside.
        EXPECT_EQ(at(16, 16), c.expected);
        EXPECT_EQ(at(40, 40), c.under) << "outside the upper sprite";
    }
}

TEST_F(ScenePictureTest, AHiddenParentHidesItsChildren) {
    engine::Node* parent = engine::Node::create();
    parent->addChild(flat(kWhite, engine::Size(16, 16), engine::Vec2()));
    root->addChild(parent);
    // Only the parent is switched off; the child's own flag is left alone, so an empty picture
    // shows that the parent's setting reaches down the tree.
    parent->setVisible(false);
    draw();
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    EXPECT_FALSE(inkBox(&minX, &minY, &maxX, &maxY));
}

TEST_F(ScenePictureTest, TheHigherZOrderDrawsOnTopWhateverTheAddingOrder) {
    // Blue is added first but has the higher order, so drawing in adding order would put red on
    // top. The squares share 8 to 15 on both axes.
    root->addChild(flat(kBlue, engine::Size(16, 16), engine::Vec2(0, 0)), 2);
    root->addChild(flat(kRed, engine::Size(16, 16), engine::Vec2(8, 8)), 1);
    draw();
    EXPECT_EQ(at(12, 12), kBlue) << "the overlap";
    EXPECT_EQ(at(20, 20), kRed);
}

TEST_F(ScenePictureTest, MissingArtShowsAPlaceholderWithItsName) {
    // The one missing file is reported at three levels: the file search, the texture cache and the
    // sprite.
    LogCapture::expect("engine::FileUtils -> file not found [absent.png]");
    LogCapture::expect("TextureCache::addImage() -> file not found [absent.png]");
    LogCapture::expect("Sprite::setTexture() -> image not found [absent.png]");
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTexture("absent.png");
    EXPECT_EQ(sprite->getMissingArtName(), "absent.png");
    sprite->setAnchorPoint(engine::Vec2());
    sprite->setContentSize(engine::Size(48, 14));
    sprite->setPosition(engine::Vec2(4, 4));
    root->addChild(sprite);
    draw();
    const engine::PlaceholderBox box;
    // The box's colour as it looks over black: each channel times alpha / 255. Green is expected
    // to be 0, which lets the green channel alone pick out the lettering below.
    const Pixel face{box.color.r * box.color.a / 255, 0, box.color.b * box.color.a / 255};
    int faceCount = 0;
    int inkCount = 0;
    // Exactly the sprite's 48 by 14 box, placed at (4, 4).
    for (int y = 4; y < 18; ++y) {
        for (int x = 4; x < 52; ++x) {
            const Pixel p = at(x, y);
            // Red and blue may be off by one from rounding in the blend.
            faceCount += std::abs(p.r - face.r) <= 1 && p.g == face.g && std::abs(p.b - face.b) <= 1;
            inkCount += p.g > 200;
        }
    }
    // More than 336 of the 672 pixels must be plain face, which leaves room for the letters.
    EXPECT_GT(faceCount, 48 * 14 / 2) << "the box in its flat colour";
    // "ABSENT.PNG" in the block font: ten glyphs of a few inked cells each.
    EXPECT_GT(inkCount, 30) << "the name written in it";
    // One point on either side of the box, so the placeholder must not spill over its edges.
    EXPECT_EQ(at(2, 2), kBlack);
    EXPECT_EQ(at(56, 10), kBlack);
}

TEST_F(ScenePictureTest, ALabelsPixelsStayInsideItsBox) {
    engine::Label* label = engine::Label::createWithSystemFont("Hi 42", "Roboto-Bold", 20);
    ASSERT_NE(label, nullptr);
    label->setPosition(engine::Vec2(32, 32));
    root->addChild(label);
    draw();
    const engine::Rect box = label->getBoundingBox();
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Fails when nothing was drawn, so a blank label cannot pass the bounds below.
    ASSERT_TRUE(inkBox(&minX, &minY, &maxX, &maxY));
    // The cast drops the fraction, so a box starting at 10.6 still allows pixel 10, which it
    // covers in part.
    EXPECT_GE(minX, static_cast<int>(box.getMinX()));
    EXPECT_GE(minY, static_cast<int>(box.getMinY()));
    EXPECT_LE(maxX, static_cast<int>(box.getMaxX()));
    EXPECT_LE(maxY, static_cast<int>(box.getMaxY()));
}

TEST_F(ScenePictureTest, ShapesAndTrianglesDrawOnlyIntoAScenePicture) {
    engine::DrawNode* shapes = engine::DrawNode::create();
    shapes->drawSolidRect(engine::Vec2(2, 2), engine::Vec2(10, 10), engine::Color4F(1, 0, 0, 1));
    // The segment reaches 1.5 to either side of y = 4, that is 2.5 to 5.5, so the pixel at y = 4
    // is inked and the one at y = 7 is not.
    shapes->drawSegment(engine::Vec2(20, 4), engine::Vec2(40, 4), 1.5f, engine::Color4F(0, 0, 1, 1));
    root->addChild(shapes);
    // A render target of its own does not draw them: they cost nothing outside a picture.
    engine::RenderTexture* target = engine::RenderTexture::create(kSide, kSide);
    target->beginWithClear(0, 0, 0, 1);
    // Visits the tree in an ordinary pass, without the scene flag that drawCommands() sets.
    root->visit(engine::Renderer::getInstance(), target->getDrawTransform(), 0);
    target->end();
    EXPECT_EQ(engine::Renderer::getInstance()->getQueuedCount(), 1u) << "the clear only";
    // Empties the queue so that the clear counted above is not still waiting when draw() starts.
    engine::Renderer::getInstance()->render();
    draw();
    EXPECT_EQ(at(6, 6), kRed);
    EXPECT_EQ(at(11, 6), kBlack);
    EXPECT_EQ(at(30, 4), kBlue);
    EXPECT_EQ(at(30, 7), kBlack);
}

TEST_F(ScenePictureTest, TrianglesCommandsShowTheirVertexColours) {
    // A right triangle with one pure colour per corner; inside it each pixel mixes the three by
    // its distance from them.
    static const engine::V3F_C4B_T2F vertices[3] = {
        {engine::Vec3(0, 0, 0), engine::Color4B(255, 0, 0, 255), {}},
        {engine::Vec3(60, 0, 0), engine::Color4B(0, 255, 0, 255), {}},
        {engine::Vec3(0, 60, 0), engine::Color4B(0, 0, 255, 255), {}},
    };
    static const uint16_t indices[3] = {0, 1, 2};
    engine::TrianglesCommand command;
    const engine::TrianglesCommand::Triangles triangles{vertices, indices, 3, 3};
    command.init(0.0f, nullptr, "", engine::BlendFunc(), triangles, engine::AffineTransform::identity(), 0);
    engine::Renderer* renderer = engine::Renderer::getInstance();
    drawCommands([&] {}, [&] { renderer->addTrianglesCommand(command); });
    ASSERT_NE(picture, nullptr);
    const Pixel nearRed = at(1, 1);
    // The pixel's centre is (1.5, 1.5), so red weighs 1 - 3 / 60 = 0.95, about 242.
    EXPECT_GT(nearRed.r, 240);
    const Pixel nearGreen = at(57, 1);
    EXPECT_GT(nearGreen.g, 200);
    // (20, 20) is the centroid of the corners, where the three colours weigh the same.
    const Pixel middle = at(20, 20);
    EXPECT_NEAR(middle.r, middle.g, 8) << "a third of each corner";
    EXPECT_NEAR(middle.g, middle.b, 8);
    // The slanted edge runs along x + y = 60, and this point's sum is 80.
    EXPECT_EQ(at(40, 40), kBlack) << "outside the triangle";
    EXPECT_EQ(renderer->getTrianglesCommands().size(), 1u) << "still recorded";
}

TEST_F(ScenePictureTest, TrianglePrimitivesShowTheirColouredVertices) {
    // Two triangles of a square, the second index range only drawn.
    const float data[4][6] = {{0, 0, 0, 1, 0, 1}, {40, 0, 0, 1, 0, 1}, {40, 40, 0, 1, 0, 1}, {0, 40, 0, 1, 0, 1}};
    // The first three indices make the lower right half of the square, the last three the upper
    // left half.
    const uint16_t order[6] = {0, 1, 2, 0, 2, 3};
    engine::VertexBuffer vertices(24, 4);
    ASSERT_TRUE(vertices.updateVertices(data, 4, 0));
    engine::IndexBuffer indices(6);
    ASSERT_TRUE(indices.updateIndices(order, 6, 0));
    // Each vertex is six floats, 24 bytes: two for the position at offset 0 and four for the
    // colour at offset 8, here opaque green.
    engine::Primitive primitive(engine::Primitive::Type::TRIANGLES, &vertices, &indices,
                                {{"position", 0, 2}, {"color", 8, 4}});
    engine::PrimitiveCommand command;
    // The command holds a pointer, so the primitive must live until drawCommands() has rendered.
    command.primitive = &primitive;
    command.type = engine::Primitive::Type::TRIANGLES;
    // Skips three indices and takes 0, 2, 3: the corners (0, 0), (40, 40) and (0, 40).
    command.start = 3;
    command.count = 3;
    command.transform = engine::AffineTransform(1, 0, 0, 1, 10, 10);
    engine::Renderer* renderer = engine::Renderer::getInstance();
    // The same command is added outside and inside the scene picture, which accounts for the two
    // records expected below.
    drawCommands([&] { renderer->addPrimitiveCommand(command); }, [&] { renderer->addPrimitiveCommand(command); });
    ASSERT_NE(picture, nullptr);
    // Less the shift of 10 this is (5, 30), above the diagonal; (40, 15) becomes (30, 5), below
    // it.
    EXPECT_EQ(at(15, 40), (Pixel{0, 255, 0})) << "inside the second triangle, moved";
    EXPECT_EQ(at(40, 15), kBlack) << "the first triangle is outside the range";
    EXPECT_EQ(renderer->getPrimitiveCommands().size(), 2u) << "both recorded";
}

struct ProgressCase {
    const char* name;
    engine::ProgressTimer::Type type;
    float percentage;
    // Points that must be white; those in the next list must be black.
    std::vector<std::pair<int, int>> shown;
    std::vector<std::pair<int, int>> hidden;
};

TEST_F(ScenePictureTest, AProgressTimerShowsItsFraction) {
    // The timer is 32 pixels square. Half a bar ends at x = 16, between the probes at 14 and 18. A
    // quarter sweep clockwise from straight up fills the upper right quadrant, so one probe sits
    // in each quadrant and only (24, 24) is white.
    const std::vector<ProgressCase> cases = {
        {"a bar from the left at half",
         engine::ProgressTimer::Type::BAR,
         50.0f,
         {{2, 10}, {14, 10}},
         {{18, 10}, {30, 10}}},
        {"a quarter sweep from straight up",
         engine::ProgressTimer::Type::RADIAL,
         25.0f,
         {{24, 24}},
         {{8, 24}, {8, 8}, {24, 8}}},
        {"empty", engine::ProgressTimer::Type::BAR, 0.0f, {}, {{2, 10}, {30, 10}}},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        engine::ProgressTimer* timer =
            engine::ProgressTimer::create(flat(kWhite, engine::Size(32, 32), engine::Vec2()));
        timer->setType(c.type);
        if (c.type == engine::ProgressTimer::Type::BAR) {
            // The midpoint pins the fill to the left edge and the change rate lets it grow in
            // width alone. The radial case keeps the default midpoint.
            timer->setMidpoint(engine::Vec2(0, 0.5f));
            timer->setBarChangeRate(engine::Vec2(1, 0));
        }
        timer->setPercentage(c.percentage);
        // Puts the timer's bottom left corner at the origin, so the probe points above are picture
        // pixels.
        timer->setAnchorPoint(engine::Vec2());
        root->addChild(timer);
        draw();
        for (const auto& p : c.shown) {
            EXPECT_EQ(at(p.first, p.second), kWhite) << p.first << ", " << p.second;
        }
        for (const auto& p : c.hidden) {
            EXPECT_EQ(at(p.first, p.second), kBlack) << p.first << ", " << p.second;
        }
    }
}

TEST_F(ScenePictureTest, ANodeSeenThroughAnOrthographicCameraLandsWhereTheCameraProjectsIt) {
    // A camera tilted by 60 degrees about x, zoomed out twice, centred on the world
    // point (40, 50): a world point p shows at (p - centre) . axis / zoom plus half
    // the view, the view spanning the window.
    const float pitch = 60.0f * 3.14159265f / 180.0f;
    // The camera's three axes are unit vectors at right angles to each other; tilting about x
    // leaves right unchanged.
    const engine::Vec3 right(1, 0, 0);
    const engine::Vec3 up(0, std::cos(pitch), std::sin(pitch));
    const engine::Vec3 forward(0, std::sin(pitch), -std::cos(pitch));
    const float zoom = 2.0f;
    const engine::Vec3 centre(40, 50, 0);
    engine::Scene* scene = engine::Scene::create();
    engine::Camera* camera = engine::Camera::createOrthographic(kSide, kSide, 1, 1000);
    // The same bit as the ship's camera mask below; the blue sprite keeps its default mask and so
    // is not drawn through this camera.
    camera->setCameraFlag(2);
    camera->setDepth(-1);
    // The camera's position is the lower left corner of its view. The view spans 64 * 2 = 128
    // world units, so it sits 64 back from the centre along right and along up.
    camera->setPosition3D(centre - right * (kSide * zoom / 2) - up * (kSide * zoom / 2));
    // The target is derived from the position, so the position has to be set first.
    camera->lookAt(camera->getPosition3D() + forward, up);
    camera->setScale(zoom);
    scene->addChild(camera);
    const engine::Vec2 world(56, 30);
    engine::Sprite* ship = flat(kRed, engine::Size(8, 8), world);
    // Centres the ship on its world point, so the projected point falls in the middle of it and
    // not on a corner.
    ship->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    ship->setCameraMask(2);
    scene->addChild(ship);
    // A node of the default camera over it stays in window space.
    scene->addChild(flat(kBlue, engine::Size(4, 4), engine::Vec2(2, 2)));
    picture = engine::ScenePicture::draw(scene, kSide, kSide);
    ASSERT_NE(picture, nullptr);
    const engine::Vec3 d = engine::Vec3(world.x, world.y, 0) - centre;
    const engine::Vec2 screen(d.dot(right) / zoom + kSide / 2.0f, d.dot(up) / zoom + kSide / 2.0f);
    // d is (16, -20, 0): x gives 16 / 2 + 32 = 40, and y gives -20 * 0.5 / 2 + 32 = 27.
    ASSERT_EQ(screen, engine::Vec2(40, 32 - 10 * std::cos(pitch)));
    EXPECT_EQ(at(static_cast<int>(screen.x), static_cast<int>(screen.y)), kRed);
    EXPECT_EQ(at(static_cast<int>(world.x), static_cast<int>(world.y)), kBlack) << "not at its plane position";
    EXPECT_EQ(at(3, 3), kBlue);
    // Moving the camera keeps the direction it was aimed in.
    camera->setPosition3D(camera->getPosition3D() + right * 8.0f);
    // This test does not use draw() or reset(), so it releases the first picture itself before the
    // pointer is replaced.
    picture->release();
    picture = engine::ScenePicture::draw(scene, kSide, kSide);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(at(static_cast<int>(screen.x) - 4, static_cast<int>(screen.y)), kRed);
}

TEST_F(ScenePictureTest, NoTreeOrARefusedSizeGivesNoPicture) {
    LogCapture::expect("ScenePicture::draw() -> no node tree");
    LogCapture::expect("ScenePicture::draw() -> size refused [0x64]");
    // Neither result is stored in the fixture, so TearDown() has no picture to release.
    EXPECT_EQ(engine::ScenePicture::draw(nullptr, kSide, kSide), nullptr);
    EXPECT_EQ(engine::ScenePicture::draw(root, 0, kSide), nullptr);
}

} // namespace
