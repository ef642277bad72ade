// A running scene on a 1280 x 720 window with the hints' pictures: the finger's frame in
// the frame cache and the arrow's image in a resource folder of the test's own.
#pragma once

#include "PngWriter.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

class HintFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(resources.file("tutorial"));
        writeFile(resources.file("tutorial/tutorial_arrow.png"),
                  writeRgbaPng(40, 20, std::vector<uint16_t>(40 * 20 * 4, 255)));
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(resources.path());
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 60, 80)), "ui_finger.png");
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->mainLoop(0.0f);
    }

    static void frames(float seconds, float dt = 0.05f) {
        const int count = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }

    TempDir resources;
    engine::Scene* scene = nullptr;
};
