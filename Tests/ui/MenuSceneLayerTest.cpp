#include "ui/MenuSceneLayer.h"

#include "LogCapture.h"
#include "engine/Director.h"
#include "engine/GLView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MenuSceneLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 1024, 768)));
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    LogCapture log;
};

TEST_F(MenuSceneLayerTest, RestorableTypes) {
    const std::vector<int> saveable = {0, 3, 8, 10, 11, 12, 14, 16, 19, 20};
    for (int type = -1; type <= 40; ++type) {
        const bool expected = std::find(saveable.begin(), saveable.end(), type) != saveable.end();
        EXPECT_EQ(MenuSceneLayer::isSaveable(type), expected) << type;
    }
}

TEST_F(MenuSceneLayerTest, ParentTableListsTheScreensBelowBottomFirst) {
    struct Case {
        int type;
        std::vector<int> parents;
    };
    const Case cases[] = {
        {26, {22, 23, 24, 25}}, {16, {}}, {5, {16, 3}}, {21, {16, 19, 20}}, {12, {16, 8}}, {30, {22, 23}}, {99, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MenuSceneLayer::getParentSceneLayers(c.type), c.parents) << c.type;
    }
}

TEST_F(MenuSceneLayerTest, CreateBuildsOnlyTheTypesANumberIsEnoughFor) {
    EXPECT_EQ(MenuSceneLayer::create(0), nullptr);
    EXPECT_EQ(MenuSceneLayer::create(9), nullptr);
    EXPECT_EQ(MenuSceneLayer::create(13), nullptr);
    EXPECT_TRUE(log.lines().empty());
    MenuSceneLayer* harbour = MenuSceneLayer::create(16);
    ASSERT_NE(harbour, nullptr);
    EXPECT_EQ(harbour->getType(), 16);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"MenuHarbour from MenuSceneLayer::create()"});
    // Screen-sized, anchored at its lower left, one screen to the right.
    EXPECT_EQ(harbour->getContentSize(), engine::Size(1024, 768));
    EXPECT_EQ(harbour->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(harbour->getPosition(), engine::Vec2(1024, 0));
    EXPECT_EQ(BackButtonHandler::getNewest(), harbour);
}

TEST_F(MenuSceneLayerTest, TheLagChartIsAddedOnce) {
    MenuSceneLayer* layer = MenuSceneLayer::create(3);
    layer->createLagChart();
    layer->createLagChart();
    EXPECT_TRUE(layer->hasLagChart());
    EXPECT_EQ(log.lines(), std::vector<std::string>{"MenuSceneLayer::createLagChart() -> type [3]"});
}

} // namespace
