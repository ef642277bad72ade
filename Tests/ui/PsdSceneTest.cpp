#include "ui/PsdScene.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/GameLogic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

const char* const kAtlas =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
    "<key>port/flag.png</key><dict><key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key>"
    "<string>{0,0}</string><key>sourceSize</key><string>{8,8}</string></dict></dict><key>metadata</key><dict>"
    "<key>format</key><integer>1</integer><key>textureFileName</key><string>port.png</string></dict></dict></plist>";

class PsdSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        resources.write("menu_psd/port.xml",
                        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>name</key>"
                        "<string>port</string><key>width</key><integer>1024</integer><key>height</key>"
                        "<integer>768</integer></dict></plist>");
        resources.write("menu_psd/port.plist", kAtlas);
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png",
                                   resources.file("menu_psd/port.png"));
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(resources.path());
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::FileUtils::getInstance()->setPopupNotify(false);
    }
    void TearDown() override {
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        engine::FileUtils::getInstance()->setPopupNotify(true);
    }

    LogCapture log;
    TempDir resources;
    TestApplication application;
};

TEST_F(PsdSceneTest, EachLayoutHoldsItsAtlasWhileItLives) {
    LogCapture::expect("SpriteFrameCache::addSpriteFramesWithFile() -> file not found [menu/menu_buttons_def.plist]");
    PsdScene* first = PsdScene::create("menu_psd/port.xml");
    ASSERT_NE(first, nullptr);
    first->retain();
    EXPECT_EQ(first->getName(), "port");
    EXPECT_EQ(first->getContentSize(), engine::Size(1024, 768));
    EXPECT_EQ(first->getAtlasPath(), "menu_psd/port.plist");
    PsdScene* second = PsdScene::create("menu_psd/port.xml");
    second->retain();
    engine::Director::getInstance()->mainLoop(0.0f); // only our references are left
    GameLogic* logic = GameLogic::getInstance();
    EXPECT_EQ(logic->getAtlasUserCount("menu_psd/port.plist"), 2);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->findSpriteFrame("port/flag.png"), nullptr);
    first->release();
    EXPECT_EQ(logic->getAtlasUserCount("menu_psd/port.plist"), 1);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->findSpriteFrame("port/flag.png"), nullptr);
    second->release();
    EXPECT_EQ(logic->getAtlasUserCount("menu_psd/port.plist"), 0);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->findSpriteFrame("port/flag.png"), nullptr);
}

TEST_F(PsdSceneTest, AMissingLayoutGivesNullAndHoldsNothing) {
    EXPECT_EQ(PsdScene::create("menu_psd/none.xml"), nullptr);
    EXPECT_TRUE(log.contains("PsdScene::init() -> cannot load 'menu_psd/none.xml'"));
    EXPECT_EQ(GameLogic::getInstance()->getAtlasUserCount("menu_psd/none.plist"), 0);
}

} // namespace
