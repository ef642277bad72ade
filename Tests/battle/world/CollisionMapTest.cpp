/*
 * Checks the map that tells from an image where the world is blocked, both for single points and
 * along a segment. The tests write small PNG files into a temporary directory, build a map over a
 * chosen world size and compare pixel values, coordinate conversions and the cells that segments
 * hit. Grid coordinates start at the bottom-left pixel, and the world's origin lies at the middle
 * of the image. The base fixture also captures the log, and a test fails if it leaves any line
 * there. The walk tests add helpers that turn grid units into world points.
 */
#include "battle/world/CollisionMap.h"

#include "LogCapture.h"
#include "PngWriter.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>
#include <regex>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Size;
using engine::Vec2;

// A grid of collision pixels written as an RGBA file: `blocked` cells (grid
// coordinates, rows counted from the bottom) are white, the rest black.
struct Grid {
    int width;
    int height;
    std::vector<std::pair<int, int>> blocked;

    std::vector<uint16_t> samples() const {
        std::vector<uint16_t> out(static_cast<size_t>(width) * height * 4, 0);
        for (auto [x, y] : blocked) {
            // PNG rows run from the top, grid rows from the bottom, so the row is mirrored: in a
            // grid 3 high, y = 2 goes to file row 0.
            const size_t row = static_cast<size_t>(height - 1 - y);
            for (int c = 0; c < 4; ++c) {
                // All four channels are set, because red alone does not block.
                out[(row * width + x) * 4 + c] = 0xFF;
            }
        }
        return out;
    }
};

class CollisionMapTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The director goes first, so that lines logged while it is destroyed are checked too.
        engine::Director::destroyInstance();
        // The message is built only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    std::string writeImage(const std::string& name, const std::vector<unsigned char>& png) {
        EXPECT_TRUE(writeFile(dir.file(name), png));
        return dir.file(name);
    }
    std::string writeGrid(const Grid& grid) {
        // Every grid goes to the same file name, so build the map from one grid before writing the
        // next.
        return writeImage("grid.png", writeRgbaPng(grid.width, grid.height, grid.samples()));
    }

    TempDir dir;
    LogCapture log;
};

TEST_F(CollisionMapTest, StretchesTheImageOverTheWorldAroundTheOrigin) {
    const CollisionMap map(writeImage("wide.png", writeRgbaPng(100, 50, std::vector<uint16_t>(100 * 50 * 4, 0))),
                           Size(1000, 1000));
    EXPECT_EQ(map.getWidth(), 100);
    EXPECT_EQ(map.getHeight(), 50);
    // A pixel covers 10 x 20 world units, and mapToWorld gives its centre: -500 + 5 and -500 + 10.
    EXPECT_EQ(map.mapToWorld(0, 0), Vec2(-495, -490)) << "pixel (0, 0) is the bottom-left one";
    EXPECT_EQ(map.mapToWorld(99, 49), Vec2(495, 490));
    EXPECT_EQ(map.worldToMap(Vec2(0, 0)), Vec2(50, 25));
    // The world's top edge gives row 50, one past the last row 49: worldToMap does not hold its
    // result inside the image.
    EXPECT_EQ(map.worldToMap(Vec2(-500, 500)), Vec2(0, 50));

    engine::Sprite* sprite = map.getDebugSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getScaleX(), 10.0f);
    EXPECT_EQ(sprite->getScaleY(), 20.0f);
    EXPECT_EQ(sprite->getPosition(), Vec2(0, 0));
    EXPECT_EQ(sprite->getOpacity(), 64);
    EXPECT_EQ(sprite->getTexture()->getTexParams().magFilter, engine::TextureFilter::NEAREST);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_FALSE(map.isMapVisible());
}

TEST_F(CollisionMapTest, DebugSpriteFollowsTheFlagAndLeavesItsParentWithTheMap) {
    engine::Node* world = engine::Node::create();
    // The test's own reference keeps the parent alive past the map's scope, so its children can be
    // counted afterwards.
    world->retain();
    {
        CollisionMap map(writeGrid({2, 2, {}}), Size(20, 20));
        world->addChild(map.getDebugSprite());
        map.setMapVisible(true);
        EXPECT_TRUE(map.isMapVisible());
        EXPECT_TRUE(map.getDebugSprite()->isVisible());
        map.setMapVisible(false);
        EXPECT_FALSE(map.getDebugSprite()->isVisible());
        // The map is destroyed with its sprite switched on and still attached, and must take it
        // off the parent.
        map.setMapVisible(true);
    }
    EXPECT_EQ(world->getChildrenCount(), 0u);
    world->release();
}

TEST_F(CollisionMapTest, BlocksWhereRedBitsMeetAnotherChannel) {
    struct Case {
        uint16_t r, g, b, a;
        int expected;
    };
    // The value is the red byte's bits that are also set in green, blue or alpha. 0x0C with green
    // 0x04 and blue 0x08 gives 0x0C, each channel giving one bit; red 0xFF with the rest at 0
    // gives 0.
    const Case cases[] = {
        {0xF0, 0x0F, 0x00, 0xFF, 0xF0}, {0xFF, 0x00, 0x00, 0x00, 0x00}, {0x80, 0x80, 0x00, 0x00, 0x80},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0xFF, 0xFF, 0xFF, 0x00},
        {0x0C, 0x04, 0x08, 0x00, 0x0C},
    };
    std::vector<uint16_t> samples;
    for (const Case& c : cases) {
        samples.insert(samples.end(), {c.r, c.g, c.b, c.a});
    }
    const int count = static_cast<int>(std::size(cases));
    const CollisionMap map(writeImage("bytes.png", writeRgbaPng(count, 1, samples)),
                           Size(static_cast<float>(count), 1));
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(map.checkPixelValue(i, 0), cases[i].expected) << "pixel " << i;
        EXPECT_EQ(map.getValueByWorldPosition(map.mapToWorld(i, 0)), cases[i].expected) << "pixel " << i;
    }
}

TEST_F(CollisionMapTest, PaletteSixteenBitAndGammaFilesGiveTheBytesOfTheirRgbaTwin) {
    // The pixels as bit patterns: colour conversion would change every one of them.
    const std::vector<uint16_t> rgba = {0xF0, 0x0F, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00,
                                        0x80, 0x80, 0x00, 0x00, 0x3C, 0x0F, 0x30, 0x00};
    // For the last pixel, green 0x0F and blue 0x30 join to 0x3F, which keeps all of red 0x3C. The
    // first has no bit shared by red and green and blocks only through its alpha.
    const std::vector<int> expected = {0xF0, 0x00, 0x80, 0x3C};
    std::vector<std::pair<std::string, PngPicture>> files;
    PngPicture gamma;
    gamma.width = 4;
    gamma.samples = rgba;
    gamma.gamma = 1.0;
    files.push_back({"gAMA 1.0", gamma});
    PngPicture deep = gamma;
    deep.gamma = 0.0;
    deep.bitDepth = 16;
    deep.samples.clear();
    for (uint16_t v : rgba) {
        // The high byte holds the value and the low byte is filler that must be dropped. Rounding
        // to the nearest byte instead would turn 0x00A5 into 1.
        deep.samples.push_back(static_cast<uint16_t>(v << 8 | 0xA5));
    }
    files.push_back({"16-bit", deep});
    PngPicture palette;
    palette.width = 4;
    palette.colorType = PNG_COLOR_TYPE_PALETTE;
    palette.palette = {{0xF0, 0x0F, 0x00}, {0xFF, 0x00, 0x00}, {0x80, 0x80, 0x00}, {0x3C, 0x0F, 0x30}};
    // Alpha comes from this list, one entry per palette colour. The first pixel needs its 0xFF, as
    // its colour alone would read 0.
    palette.transparency = {0xFF, 0x00, 0x00, 0x00};
    palette.samples = {0, 1, 2, 3};
    files.push_back({"palette", palette});
    for (const auto& [what, picture] : files) {
        const CollisionMap map(writeImage("twin.png", writePng(picture)), Size(4, 1));
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(map.checkPixelValue(x, 0), expected[x]) << what << " pixel " << x;
        }
    }
}

TEST_F(CollisionMapTest, GridRowsCountFromTheImageBottom) {
    // The file's top-left pixel is grid (0, 2) of a 3-row image.
    const CollisionMap map(writeGrid({3, 3, {{0, 2}}}), Size(3, 3));
    EXPECT_EQ(map.checkPixelValue(0, 2), 255);
    EXPECT_EQ(map.checkPixelValue(0, 0), 0);
    // Grid is world + 1.5 here, so (-1, 1) lies at (0.5, 2.5), in cell (0, 2).
    EXPECT_EQ(map.getValueByWorldPosition(Vec2(-1.0f, 1.0f)), 255);
}

TEST_F(CollisionMapTest, OutsideTheImageEverythingReadsZero) {
    // Every pixel blocks, so only the grid bounds can give 0.
    Grid full{4, 4, {}};
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            full.blocked.push_back({x, y});
        }
    }
    const CollisionMap map(writeGrid(full), Size(4, 4));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Vec2 world;
    };
    // Grid is world + 2. At world -2.5 the grid position is -0.5, which must be rounded down to
    // -1; cutting off the fraction would give cell 0, which blocks. The huge and non-finite values
    // do not fit an int, so the range has to be settled before any conversion.
    const Case cases[] = {
        {"grid x -0.5 is cell -1", Vec2(-2.5f, 0.0f)},
        {"grid y -0.5 is cell -1", Vec2(0.0f, -2.5f)},
        {"right edge", Vec2(2.0f, 0.0f)},
        {"top edge", Vec2(0.0f, 2.0f)},
        {"x 10^9", Vec2(1e9f, 0.0f)},
        {"x -3 10^9, beyond int", Vec2(-3e9f, 0.0f)},
        {"infinite", Vec2(inf, 0.0f)},
        {"not a number", Vec2(0.0f, nan)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.getValueByWorldPosition(c.world), 0) << c.what;
    }
    // The grid position (0.01, 3.99) is just inside the top-left corner cell.
    EXPECT_EQ(map.getValueByWorldPosition(Vec2(-1.99f, 1.99f)), 255);
    EXPECT_EQ(map.checkPixelValue(-1, 0), 0);
    EXPECT_EQ(map.checkPixelValue(4, 0), 0);
    EXPECT_EQ(map.checkPixelValue(0, 4), 0);
}

TEST_F(CollisionMapTest, WithoutAnImageNothingBlocks) {
    LogCapture::expect(std::regex(
        R"(CollisionMap::CollisionMap\(\) \-> no collision image, nothing blocks \[[^ ]*/missing_collision\.png\])"));
    LogCapture::expect(std::regex(R"(Image::initWithImageFile\(\) \-> cannot read \[[^ ]*/missing_collision\.png\])"));
    const std::string missing = dir.file("missing_collision.png");
    const CollisionMap map(missing, Size(1000, 800));
    EXPECT_EQ(log.lines(),
              std::vector<std::string>(
                  {"Image::initWithImageFile() -> cannot read [" + missing + "]",
                   "CollisionMap::CollisionMap() -> no collision image, nothing blocks [" + missing + "]"}));
    // The two expected lines are removed, or TearDown would fail on them.
    log.clear();
    EXPECT_EQ(map.getWidth(), 4);
    EXPECT_EQ(map.getHeight(), 4);
    EXPECT_EQ(map.mapToWorld(0, 0), Vec2(-375, -300)) << "pixels a quarter of the world";
    EXPECT_EQ(map.getDebugSprite(), nullptr);
    Vec2 out(7, 7);
    EXPECT_FALSE(map.findIntersect(Vec2(-500, -400), Vec2(500, 400), out));
    // A miss must leave the caller's point as it was, which the odd start value shows.
    EXPECT_EQ(out, Vec2(7, 7));
    EXPECT_EQ(map.getValueByWorldPosition(Vec2(0, 0)), 0);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(map.checkPixelValue(x, y), 0);
        }
    }
}

// Walks on a 10 x 10 grid over a 10 x 10 world: grid = world + 5.
class CollisionMapWalkTest : public CollisionMapTest {
protected:
    static Vec2 world(float gx, float gy) { return Vec2(gx - 5.0f, gy - 5.0f); }
    // A hit is reported as the middle of its cell: centre(5, 2) is world (0.5, -2.5).
    static Vec2 centre(int x, int y) { return world(x + 0.5f, y + 0.5f); }
};

TEST_F(CollisionMapWalkTest, FindsTheFirstBlockedCellFromTheStart) {
    // Two walls: columns 5 and 6, and row 8.
    Grid grid{10, 10, {}};
    for (int y = 0; y < 10; ++y) {
        grid.blocked.push_back({5, y});
        grid.blocked.push_back({6, y});
    }
    for (int x = 0; x < 5; ++x) {
        grid.blocked.push_back({x, 8});
    }
    const CollisionMap map(writeGrid(grid), Size(10, 10));
    struct Case {
        const char* what;
        Vec2 from, to; // grid units
        bool hit;
        int x, y;
    };
    // The first segment climbs 3.5 over 9 columns and enters column 5 at height 0.5 + 4.5 x 0.389
    // = 2.25, so in row 2. Walked the other way it meets column 6 first, entering at x = 7 and
    // height 3.03, so in row 3. The steep pair crosses row 8 in the same manner with the axes
    // swapped.
    const Case cases[] = {
        {"shallow, rightwards", {0.5f, 0.5f}, {9.5f, 4.0f}, true, 5, 2},
        {"shallow, leftwards hits the far wall column first", {9.5f, 4.0f}, {0.5f, 0.5f}, true, 6, 3},
        {"steep, upwards", {0.5f, 0.5f}, {4.0f, 9.5f}, true, 3, 8},
        {"steep, downwards from above the wall", {4.0f, 9.5f}, {0.5f, 0.5f}, true, 3, 8},
        {"horizontal", {0.2f, 3.5f}, {9.9f, 3.5f}, true, 5, 3},
        {"horizontal, stops short of the wall", {0.2f, 3.5f}, {4.9f, 3.5f}, false, 0, 0},
        {"vertical, the end row is tested", {2.5f, 0.5f}, {2.5f, 8.1f}, true, 2, 8},
        {"vertical, one row short", {2.5f, 0.5f}, {2.5f, 7.9f}, false, 0, 0},
        {"one free cell beside the wall", {4.1f, 4.1f}, {4.9f, 4.9f}, false, 0, 0},
        {"starts inside a blocked cell", {5.2f, 1.7f}, {9.0f, 0.2f}, true, 5, 1},
        {"both ends outside the image", {-3.0f, 2.5f}, {13.0f, 2.5f}, true, 5, 2},
        {"outside the image, passing by", {-3.0f, -1.0f}, {13.0f, -1.0f}, false, 0, 0},
    };
    for (const Case& c : cases) {
        Vec2 out(-99, -99);
        const bool hit = map.findIntersect(world(c.from.x, c.from.y), world(c.to.x, c.to.y), out);
        EXPECT_EQ(hit, c.hit) << c.what;
        // The result is the cell's centre, not the place where the segment enters it.
        EXPECT_EQ(out, c.hit ? centre(c.x, c.y) : Vec2(-99, -99)) << c.what;
    }
}

TEST_F(CollisionMapWalkTest, FindsABlockedCellExactlyWhenTheSegmentCrossesIt) {
    // One blocked cell at a time: a segment reports it exactly when it crosses it,
    // as dense sampling along the segment sees it. Deterministic segments.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly and give a value from 0 up to but not including 1,
        // so next() * 10 cut to an int is a column or row from 0 to 9.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int round = 0; round < 8; ++round) {
        const int bx = static_cast<int>(next() * 10);
        const int by = static_cast<int>(next() * 10);
        const CollisionMap map(writeGrid({10, 10, {{bx, by}}}), Size(10, 10));
        for (int i = 0; i < 40; ++i) {
            // Ends lie from -1 up to 11, so some segments start or finish up to one cell outside
            // the image.
            const Vec2 from(next() * 12 - 1, next() * 12 - 1);
            const Vec2 to(next() * 12 - 1, next() * 12 - 1);
            bool crossed = false;
            // A segment is at most about 17 cells long, so neighbouring samples are less than a
            // thousandth of a cell apart.
            constexpr int kSteps = 20000;
            for (int s = 0; s <= kSteps && !crossed; ++s) {
                const Vec2 p = from + (to - from) * (static_cast<float>(s) / kSteps);
                crossed = std::floor(p.x) == bx && std::floor(p.y) == by;
            }
            Vec2 out;
            const bool hit = map.findIntersect(world(from.x, from.y), world(to.x, to.y), out);
            EXPECT_EQ(hit, crossed) << "cell (" << bx << ", " << by << ") segment (" << from.x << ", " << from.y
                                    << ") to (" << to.x << ", " << to.y << ")";
            if (hit) {
                EXPECT_EQ(out, centre(bx, by));
            }
        }
    }
}

TEST_F(CollisionMapWalkTest, FarAndNonFiniteEndPoints) {
    Grid grid{10, 10, {}};
    for (int y = 0; y < 10; ++y) {
        grid.blocked.push_back({8, y});
    }
    const CollisionMap map(writeGrid(grid), Size(10, 10));
    // Server positions reach about 2 10^7 units: the walk must not visit that many cells.
    Vec2 far;
    Vec2 near;
    ASSERT_TRUE(map.findIntersect(Vec2(-2e7f, 0.3f), Vec2(2e7f, 0.3f), far));
    // The same line cut to the image, so both calls must find the same cell.
    ASSERT_TRUE(map.findIntersect(world(0.0f, 5.3f), world(10.0f, 5.3f), near));
    EXPECT_EQ(far, near);
    EXPECT_EQ(far, centre(8, 5));
    // The line rises one unit for every two and passes through the origin. It enters column 8 at
    // world x = 3, height 1.5, which is grid height 6.5 and row 6.
    ASSERT_TRUE(map.findIntersect(Vec2(-2e7f, -1e7f), Vec2(2e7f, 1e7f), far));
    ASSERT_TRUE(map.findIntersect(world(0.0f, 2.5f), world(10.0f, 7.5f), near));
    EXPECT_EQ(far, near);
    EXPECT_EQ(far, centre(8, 6));
    // The ends are finite, but their difference of 6e38 is beyond what a float holds, so it must
    // not be taken in plain float.
    ASSERT_TRUE(map.findIntersect(Vec2(-3e38f, 0.0f), Vec2(3e38f, 0.0f), far)) << "huge but finite";
    EXPECT_EQ(far, centre(8, 5));
    ASSERT_TRUE(map.findIntersect(Vec2(2e7f, 1.0f), Vec2(-2e7f, 1.0f), far));
    EXPECT_EQ(far, centre(8, 6)) << "from the right the wall is met at once";

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Vec2 untouched(42, 42);
    // From (-4, 0) towards positive infinity the wall would lie on the way, yet one non-finite
    // coordinate is enough for a miss that leaves the output alone.
    for (const auto& [from, to] : {std::pair<Vec2, Vec2>{Vec2(-4, 0), Vec2(nan, 0)},
                                   {Vec2(-4, 0), Vec2(4, nan)},
                                   {Vec2(nan, nan), Vec2(4, 0)},
                                   {Vec2(-4, 0), Vec2(inf, 0)},
                                   {Vec2(-inf, 0), Vec2(inf, 0)}}) {
        Vec2 out = untouched;
        EXPECT_FALSE(map.findIntersect(from, to, out)) << from.x << " to " << to.x;
        EXPECT_EQ(out, untouched);
    }
}

} // namespace
