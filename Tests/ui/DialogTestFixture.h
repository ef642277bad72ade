// A 1280x720 view with a running scene on fresh game logic, director and localisation,
// for the dialog tests. The resources each test needs go into `resources` before
// DialogTestFixture::SetUp(); the helpers run frames and tap as a finger would.
#pragma once

#include "PackageLines.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"

#include <gtest/gtest.h>

class DialogTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        LocalizationSystem::destroyInstance();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(resources.path());
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::FileUtils::getInstance()->setPopupNotify(false);
        director()->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0.0f);
    }

    void TearDown() override {
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        LocalizationSystem::destroyInstance();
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
        float y = 720 - at.y;
        director()->getOpenGLView()->handleTouchesBegin(1, &id, &x, &y);
        director()->getOpenGLView()->handleTouchesEnd(1, &id, &x, &y);
    }

    static engine::Vec2 centreOf(engine::Node* node) {
        return node->convertToWorldSpace(
            engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }

    TempDir resources;
    engine::Scene* scene = nullptr;
};
