/*
 * Checks how ship atlases become sprite batches, first through a bare `ShipBatchCache` and finally
 * through the battle scene's `shipCache`. Atlases are written into the fixture's `resources` as an
 * image and a frame list under one base name. `createBatch` loads the pair, `getBatch` finds what
 * was created, and the batch carries its sorted frames as user data. A frame's x offset in the
 * image tells the tests which frame they were given.
 */
#include "battle/view/ShipBatchCache.h"

#include "../BattleFixture.h"
#include "../MapFiles.h"
#include "LogCapture.h"
#include "battle/world/ShipCache.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"

#include <gtest/gtest.h>

namespace {

class ShipBatchCacheTest : public BattleFixture {
protected:
    // The image is 2 pixels wide per frame and the tests expect frames from left to right in list
    // order, so frame i starts at x = 2 * i. Three names give a 6 x 2 image with frames at 0, 2
    // and 4.
    void writeAtlas(const std::string& name, const std::vector<std::string>& frames) {
        map_files::png(resources, name + ".png", static_cast<int>(frames.size()) * 2, 2);
        resources.write(name + ".plist", map_files::atlas(frames));
    }
};

// The names are written out of order so that the x offsets reveal the sorting. Byte order compares
// '1' with '2' and puts "a10" before "a2", where a numeric order would swap them.
TEST_F(ShipBatchCacheTest, FramesComeInByteOrderOfTheirNames) {
    writeAtlas("ships/one", {"b", "a10", "a2"});
    ShipBatchCache cache;
    engine::SpriteBatchNode* batch = cache.createBatch("ships/one");
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), 29);
    EXPECT_EQ(cache.getBatch("ships/one"), batch);
    const auto* frames = static_cast<const ShipBatchCache::FrameList*>(batch->getUserData());
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->size(), 3u);
    // b, a10, a2 sit at x 0, 2, 4 in the image.
    EXPECT_EQ((*frames)[0]->getRect().origin.x, 2.0f) << "a10";
    EXPECT_EQ((*frames)[1]->getRect().origin.x, 4.0f) << "a2";
    EXPECT_EQ((*frames)[2]->getRect().origin.x, 0.0f) << "b";
    EXPECT_EQ((*frames)[0]->getTexture(), batch->getTexture());
}

// One cache goes through three attempts on the same name: nothing on disk, then the frame list
// alone, then both files. The last attempt succeeds only if the earlier failures were not
// remembered, and `getBatch` must not expose a half-loaded atlas in between.
TEST_F(ShipBatchCacheTest, MissingAtlasesGiveNullAndAreTriedAgain) {
    LogCapture::expect("TextureCache::addImage() -> file not found [ships/late.png]");
    ShipBatchCache cache;
    EXPECT_EQ(cache.getBatch("never"), nullptr);
    EXPECT_EQ(cache.createBatch("ships/late"), nullptr) << "no frame list";
    resources.write("ships/late.plist", map_files::atlas({"a"}));
    {
        LogCapture log;
        EXPECT_EQ(cache.createBatch("ships/late"), nullptr) << "no image";
        EXPECT_EQ(log.lines(),
                  std::vector<std::string>({"TextureCache::addImage() -> file not found [ships/late.png]"}));
    }
    EXPECT_EQ(cache.getBatch("ships/late"), nullptr);
    map_files::png(resources, "ships/late.png", 2, 2);
    EXPECT_NE(cache.createBatch("ships/late"), nullptr);
}

// "hull" is at x 0 in the first atlas and x 2 in the second. A lookup by frame name alone, shared
// between atlases, would hand both batches the same frame.
TEST_F(ShipBatchCacheTest, TwoAtlasesKeepTheirOwnFramesOfOneName) {
    writeAtlas("ships/a", {"hull"});
    writeAtlas("ships/b", {"x", "hull"});
    ShipBatchCache cache;
    engine::SpriteBatchNode* a = cache.createBatch("ships/a");
    engine::SpriteBatchNode* b = cache.createBatch("ships/b");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const auto* framesA = static_cast<const ShipBatchCache::FrameList*>(a->getUserData());
    const auto* framesB = static_cast<const ShipBatchCache::FrameList*>(b->getUserData());
    EXPECT_EQ((*framesA)[0]->getRect().origin.x, 0.0f);
    EXPECT_EQ((*framesB)[0]->getRect().origin.x, 2.0f);
    EXPECT_NE((*framesA)[0], (*framesB)[0]);
}

TEST_F(ShipBatchCacheTest, ACreatedBatchIsCreatedAgainWithAnAssertLine) {
    writeAtlas("ships/twice", {"a"});
    ShipBatchCache cache;
    ASSERT_NE(cache.createBatch("ships/twice"), nullptr);
    LogCapture log;
    engine::SpriteBatchNode* again = cache.createBatch("ships/twice");
    ASSERT_EQ(log.lines().size(), 1u);
    // `rfind` with position 0 can match only at the start, so this is a prefix test that leaves
    // the rest of the message open.
    EXPECT_EQ(log.lines()[0].rfind("assert: ", 0), 0u);
    EXPECT_EQ(cache.getBatch("ships/twice"), again);
}

TEST_F(ShipBatchCacheTest, AFrameListOfAnUnknownFormatIsAnAssertAndGivesNoFrames) {
    LogCapture::expect("SpriteFrameCache -> unknown frame list format [4]");
    writeAtlas("ships/new", {"a"});
    std::string text = map_files::atlas({"a"});
    // The searched text is exactly 20 characters long, so the replacement swaps the whole element.
    // If the atlas helper stopped writing that element, `find` would return npos and `replace`
    // would throw.
    text.replace(text.find("<integer>1</integer>"), 20, "<integer>4</integer>");
    resources.write("ships/new.plist", text);
    ShipBatchCache cache;
    LogCapture log;
    engine::SpriteBatchNode* batch = cache.createBatch("ships/new");
    ASSERT_NE(batch, nullptr);
    // The batch still carries a list, only an empty one, so code that reads the user data of a
    // created batch gets no null pointer here.
    EXPECT_TRUE(static_cast<const ShipBatchCache::FrameList*>(batch->getUserData())->empty());
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("assert: ", 0), 0u);
    EXPECT_EQ(lines[1], "SpriteFrameCache -> unknown frame list format [4]");
}

TEST_F(ShipBatchCacheTest, TheRegistryAddsABatchToThe2dWorldOnce) {
    writeAtlas("ships/reg", {"a"});
    BattleScene* battle = makeScene();
    engine::SpriteBatchNode* batch = battle->shipCache->getBatch("ships/reg", 7);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), battle->worldLayer2d);
    EXPECT_EQ(batch->getLocalZOrder(), 7);
    // The child count is taken after the first request, so an unchanged count shows that the
    // second one reused the batch without adding it again.
    const size_t children = battle->worldLayer2d->getChildrenCount();
    EXPECT_EQ(battle->shipCache->getBatch("ships/reg", 7), batch);
    EXPECT_EQ(battle->worldLayer2d->getChildrenCount(), children);
    EXPECT_EQ(battle->shipCache->getBatch("ships/none", 7), nullptr);
}

} // namespace
