/*
 * Loads pictures and frame lists from the fixtures directory and checks how sprites, the frame
 * cache and the texture cache share them. A frame list fills the frame cache, sprites then look
 * frames up there by name, and sprites made from the same image hold the same texture. The
 * director is destroyed around each test. The log is captured throughout and must be empty at the
 * end, so tests of failures compare their messages and clear them.
 */
#include "engine/Sprite.h"

#include "LogCapture.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GeometryText.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

// One fixture serves three suites; the aliases below give each its own name in the test report.
class SpriteFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The director hands out the texture cache, whose entries are counted below, so textures
        // of an earlier test must not remain.
        engine::Director::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // With the fixtures directory as root and no search paths, names such as
        // engine/picture.png resolve the same way wherever the tests are started.
        files->setDefaultResourceRootPath(KVR_FIXTURES_DIR);
        files->setSearchPaths({});
    }
    void TearDown() override {
        // The director goes before the log is checked, so messages written during its destruction
        // count too.
        engine::Director::destroyInstance();
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }

    static engine::SpriteFrameCache* cache() { return engine::SpriteFrameCache::getInstance(); }

    LogCapture log;
};

using SpriteTest = SpriteFixture;
using SpriteFrameCacheTest = SpriteFixture;
using TextureCacheTest = SpriteFixture;

TEST_F(SpriteTest, FromAFileTheWholeImageCentred) {
    engine::Sprite* sprite = engine::Sprite::create("engine/picture.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 40, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    // The rectangle selects part of the image, and its size, not the image's 40 x 20, becomes the
    // content size.
    engine::Sprite* part = engine::Sprite::create("engine/picture.png", Rect(5, 5, 10, 4));
    EXPECT_EQ(part->getContentSize(), Size(10, 4));
    EXPECT_EQ(part->getTexture(), sprite->getTexture()) << "one texture per image";
    // A texture rectangle may be longer than the image (repeated textures).
    part->setTextureRect(Rect(0, 0, 400, 20));
    EXPECT_EQ(part->getContentSize(), Size(400, 20));
}

TEST_F(SpriteTest, MissingPicturesGiveNullAndSayWhy) {
    LogCapture::expect("engine::FileUtils -> file not found [engine/none.png]");
    LogCapture::expect("TextureCache::addImage() -> file not found [engine/none.png]");
    LogCapture::expect("Sprite::initWithFile() -> image not found [engine/none.png]");
    LogCapture::expect("Sprite::initWithSpriteFrameName() -> frame not found [none.png]");
    LogCapture::expect("Sprite::setSpriteFrame() -> frame not found [none.png]");
    // Each layer that fails adds its own line, from the file lookup up to the sprite, so one
    // missing image gives three lines.
    EXPECT_EQ(engine::Sprite::create("engine/none.png"), nullptr);
    EXPECT_EQ(engine::Sprite::createWithSpriteFrameName("none.png"), nullptr);
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"engine::FileUtils -> file not found [engine/none.png]",
                                        "TextureCache::addImage() -> file not found [engine/none.png]",
                                        "Sprite::initWithFile() -> image not found [engine/none.png]",
                                        "Sprite::initWithSpriteFrameName() -> frame not found [none.png]"}));
    log.clear();
    engine::Sprite* sprite = engine::Sprite::create("engine/picture.png");
    // An unknown frame name leaves the sprite as it was and is only logged.
    sprite->setSpriteFrame("none.png");
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20)) << "the picture stays";
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Sprite::setSpriteFrame() -> frame not found [none.png]"});
    log.clear();
}

TEST_F(SpriteTest, FromAFrameItTakesTheUntrimmedSize) {
    cache()->addSpriteFramesWithFile("engine/atlas_formats.plist");
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("b.png");
    ASSERT_NE(sprite, nullptr);
    // The list keeps 16 x 8 pixels of a picture that was 20 x 10 before trimming. Layout uses the
    // full size, drawing the smaller rectangle, and the offset (1, -1) is passed on as the frame
    // has it.
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    EXPECT_EQ(sprite->getTextureRect(), Rect(32, 0, 16, 8));
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(1, -1));
    EXPECT_EQ(sprite->getSpriteFrameName(), "b.png");
    EXPECT_TRUE(sprite->isFrameDisplayed(cache()->findSpriteFrame("b.png")));
    // A new frame replaces the size as well, from 20 x 10 to 16 x 16.
    sprite->setSpriteFrame("a2.png");
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    EXPECT_FALSE(sprite->isFrameDisplayed(cache()->findSpriteFrame("b.png")));
    // Setting a texture by file name drops the frame, and the sprite takes the size of the whole
    // image.
    sprite->setTexture("engine/picture.png");
    EXPECT_EQ(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
}

TEST_F(SpriteTest, TextureParametersAreKeptOnTheSharedTexture) {
    engine::Sprite* sprite = engine::Sprite::create("engine/picture.png");
    engine::TexParams params;
    params.wrapT = engine::TextureWrap::REPEAT;
    params.minFilter = engine::TextureFilter::NEAREST;
    sprite->getTexture()->setTexParameters(params);
    // A second sprite of the same file sees the parameters, because they belong to the texture and
    // both sprites share it. Changing them for one sprite therefore changes them for the others.
    EXPECT_EQ(engine::Sprite::create("engine/picture.png")->getTexture()->getTexParams(), params);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 40);
    EXPECT_EQ(sprite->getTexture()->getPixelsHigh(), 20);
}

// One row of the table: the list to load, the frame to look up and the values expected from it.
struct FrameCase {
    const char* list;
    const char* name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size original;
};

TEST_F(SpriteFrameCacheTest, FrameListFormatsTable) {
    const FrameCase cases[] = {
        {"engine/atlas.plist", "b.png", {1, 2, 10, 6}, false, {0.5f, -0.5f}, {12, 8}},
        {"engine/atlas_formats.plist", "a10.png", {0, 0, 32, 32}, false, {0, 0}, {32, 32}},
        {"engine/atlas_formats.plist", "b.png", {32, 0, 16, 8}, true, {1, -1}, {20, 10}},
        // Format 3 takes the rectangle's origin with the sprite size.
        {"engine/atlas_format3.plist", "c.png", {4, 5, 12, 14}, true, {2, 3}, {16, 20}},
    };
    for (const FrameCase& c : cases) {
        // The rows must not affect each other: two lists define b.png, and a list that still
        // counted as loaded would not be read again.
        cache()->removeSpriteFrames();
        cache()->addSpriteFramesWithFile(c.list);
        engine::SpriteFrame* frame = cache()->getSpriteFrameByName(c.name);
        // Stops the test here, since the lines below would dereference a null frame.
        ASSERT_NE(frame, nullptr) << c.list << " " << c.name;
        EXPECT_EQ(frame->getRect(), c.rect) << c.list << " " << c.name;
        EXPECT_EQ(frame->isRotated(), c.rotated) << c.list << " " << c.name;
        EXPECT_EQ(frame->getOffset(), c.offset) << c.list << " " << c.name;
        EXPECT_EQ(frame->getOriginalSize(), c.original) << c.list << " " << c.name;
        ASSERT_NE(frame->getTexture(), nullptr);
        EXPECT_EQ(frame->getTexture()->getPixelsWide(), 64) << "the image beside the list";
    }
}

TEST_F(SpriteFrameCacheTest, FramesComeInByteOrderOfTheirNames) {
    bool ok = false;
    const engine::ValueMap list = engine::FileUtils::getInstance()->getValueMapFromFile(
        engine::FileUtils::getInstance()->fullPathForFilename("engine/atlas_formats.plist"), &ok);
    ASSERT_TRUE(ok);
    std::vector<std::string> names;
    // Passing no texture still builds the frames, so the order can be checked without loading an
    // image.
    for (const auto& item : engine::SpriteFrameCache::createSpriteFrames(list, nullptr)) {
        names.push_back(item.first);
    }
    // Bytes are compared, not numbers: '1' sorts before '2', which puts a10.png ahead of a2.png.
    EXPECT_EQ(names, (std::vector<std::string>{"a10.png", "a2.png", "b.png"}));
}

TEST_F(SpriteFrameCacheTest, RemovingAListDropsOnlyTheFramesStillItsOwn) {
    cache()->addSpriteFramesWithFile("engine/atlas_formats.plist");
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded("engine/atlas_formats.plist"));
    cache()->addSpriteFramesWithFile("engine/atlas_formats.plist"); // not read twice
    EXPECT_EQ(cache()->getSpriteFrameCount(), 3u);
    // The later list takes over the name b.png. Removing the first list then drops a10.png and
    // a2.png, but must leave this frame, recognised below by its rectangle (1, 2, 10, 6).
    cache()->addSpriteFramesWithFile("engine/atlas.plist"); // brings its own b.png
    cache()->removeSpriteFramesFromFile("engine/atlas_formats.plist");
    // findSpriteFrame() gives null without a log line, unlike getSpriteFrameByName(), so a probe
    // for a missing frame does not fail TearDown().
    EXPECT_EQ(cache()->findSpriteFrame("a10.png"), nullptr);
    ASSERT_NE(cache()->findSpriteFrame("b.png"), nullptr);
    EXPECT_EQ(cache()->findSpriteFrame("b.png")->getRect(), Rect(1, 2, 10, 6));
    EXPECT_FALSE(cache()->isSpriteFramesWithFileLoaded("engine/atlas_formats.plist"));
}

TEST_F(SpriteFrameCacheTest, BrokenListsAddNothingAndSayWhy) {
    LogCapture::expect("engine::FileUtils -> file not found [engine/none.plist]");
    // The message holds the full path, which differs between machines, so the pattern fixes only
    // its end.
    LogCapture::expect(std::regex(
        R"re(engine::FileUtils::getValueMapFromFile\(\) \-> bad property list \S*/Tests/fixtures/engine/picture\.png\])re"));
    cache()->addSpriteFramesWithFile("engine/none.plist");
    cache()->addSpriteFramesWithFile("engine/picture.png");
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
    EXPECT_EQ(cache()->getSpriteFrameByName("x.png"), nullptr);
    const std::vector<std::string> lines = log.lines();
    EXPECT_TRUE(log.contains("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [engine/none.plist]"));
    EXPECT_TRUE(log.contains("SpriteFrameCache::addSpriteFramesWithFile() -> not a frame list [engine/picture.png]"));
    EXPECT_TRUE(log.contains("SpriteFrameCache::getSpriteFrameByName() -> frame not found [x.png]"));
    log.clear();
}

TEST_F(TextureCacheTest, UnusedTexturesCanBeDropped) {
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    engine::Texture2D* texture = textures->addImage("engine/picture.png");
    ASSERT_NE(texture, nullptr);
    // Clearing the pool releases the references it holds. Until then a texture could look used
    // although only the pool refers to it.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(textures->getTextureForKey("engine/picture.png"), texture);
    // Stands for a user of the texture: while this reference exists, removeUnusedTextures() must
    // keep the entry.
    texture->retain();
    textures->removeUnusedTextures();
    EXPECT_EQ(textures->getTextureCount(), 1u);
    texture->release();
    // With the extra reference gone the cache drops the texture, so the pointer must not be used
    // after this call.
    textures->removeUnusedTextures();
    EXPECT_EQ(textures->getTextureCount(), 0u);
}

TEST(GeometryTextTest, TextFormsOfPointsSizesAndRectangles) {
    // Spaces around the numbers are accepted, as the size below shows, and negative numbers and
    // fractions are read too.
    EXPECT_EQ(engine::pointFromString("{1.5,-2}"), Vec2(1.5f, -2));
    EXPECT_EQ(engine::sizeFromString("{ 30 , 40 }"), Size(30, 40));
    EXPECT_EQ(engine::rectFromString("{{1,2},{3,4}}"), Rect(1, 2, 3, 4));
    // None of these is a valid point or rectangle, for example because of a missing or extra
    // brace. Each must give all zeros from both functions, not the numbers read before the error.
    for (const char* bad : {"", "{1}", "{1,2,3}", "1,2", "{a,b}", "{{1,2},{3,4}", "{1,2}}"}) {
        EXPECT_EQ(engine::pointFromString(bad), Vec2()) << bad;
        EXPECT_EQ(engine::rectFromString(bad), Rect()) << bad;
    }
}

} // namespace
