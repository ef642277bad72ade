// A 1024x768 view with a running scene, fresh game logic, account and localisation,
// and the toolkit's fixtures (Tests/fixtures/ui) as resources, for the screen base
// and the tutorial veil. Helpers run frames and tap as a finger would.
#pragma once

#include "PackageLines.h"
#include "PngWriter.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "ui/MenuSceneLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

class ScreenTestFixture : public ::testing::Test {
protected:
    static constexpr float kWidth = 1024.0f;
    static constexpr float kHeight = 768.0f;

    void SetUp() override {
        PackageLines::expectNoPackage();
        // The fixture atlas has no price marks and no options button face.
        PackageLines::expectNoPriceFrames();
        LogCapture::expect(std::regex(
            R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[menu_button_options(_sel)?\.png\])"));
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        LocalizationSystem::destroyInstance();
        MenuSceneLayer::_arrowStore = false;
        std::filesystem::copy(std::string(KVR_FIXTURES_DIR) + "/ui", resources.path(),
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(resources.file("tutorial"));
        std::filesystem::create_directories(resources.file("Shaders"));
        writeFile(resources.file("tutorial/tutorial_arrow.png"),
                  writeRgbaPng(40, 20, std::vector<uint16_t>(40 * 20 * 4, 255)));
        std::filesystem::copy_file(std::string(KVR_SAMPLE_DIR) + "/Shaders/menuLayerDark.fsh",
                                   resources.file("Shaders/menuLayerDark.fsh"));
        resources.write("localizable/en/Localizable.strings", "\"LS_HINT\" = \"Tap here\";\n");
        resources.write("name_filter.txt", "");
        resources.write("bad_filter.txt", "");
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(resources.path());
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::FileUtils::getInstance()->setPopupNotify(false);
        director()->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, kWidth, kHeight)));
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0.0f);
    }

    void TearDown() override {
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        LocalizationSystem::destroyInstance();
        MenuSceneLayer::_arrowStore = false;
        engine::FileUtils::getInstance()->setPopupNotify(true);
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            director()->mainLoop(dt);
        }
    }

    // The view's touches count from the top edge, the scene's points from the bottom.
    static void tapAt(const engine::Vec2& at) {
        int id = 4;
        float x = at.x;
        float y = kHeight - at.y;
        director()->getOpenGLView()->handleTouchesBegin(1, &id, &x, &y);
        director()->getOpenGLView()->handleTouchesEnd(1, &id, &x, &y);
    }

    // A screen shown at the origin of the running scene, as the controller leaves it.
    template <class Screen> Screen* show(Screen* screen) {
        screen->setPosition(0.0f, 0.0f);
        scene->addChild(screen);
        return screen;
    }

    // The account's active captain at a level, with or without bought gold.
    static void seatCaptain(int level, int purchasedGold) {
        GamePlayer* player = GamePlayer::getInstance();
        VariantMap captain = GamePlayer::createCaptainImp(0);
        captain["Level"] = Variant(level);
        player->getProfile()["Caps"] = VariantMap{{"0", Variant(captain)}};
        player->getProfile()["PurchasedGold"] = Variant(purchasedGold);
        player->setActiveCaptain(0);
    }

    TempDir resources;
    engine::Scene* scene = nullptr;
};
