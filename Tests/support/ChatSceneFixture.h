// The chat's overlays (panel, inputs, message menu) on a running 1280 x 720 scene,
// without a game package or the chat's art, in a writable folder of the test's own,
// with a device clock the test moves through micros(). Test thread only.
#pragma once

#include "PackageLines.h"
#include "TempDir.h"

#include "community/ChatMessageCache.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <cstdint>

class ChatSceneFixture : public ::testing::Test {
public:
    static constexpr float kSceneWidth = 1280.0f;
    static constexpr float kSceneHeight = 720.0f;

protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        PackageLines::expectNoChatResources();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        micros() = int64_t{1700000000} * 1000000;
        engine::Clock::setSource([] { return micros(); });
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(engine::GLView::createWithRect("t", engine::Rect(0, 0, kSceneWidth, kSceneHeight)));
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->mainLoop(0.0f);
    }
    void TearDown() override {
        engine::Director::destroyInstance();
        GameLogic::destroyInstance();
        GamePlayer::destroyInstance();
        ChatMessageCache::destroyInstance();
        Options::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        engine::Clock::setSource({});
    }

    static int64_t& micros() {
        static int64_t now = 0;
        return now;
    }

    TempDir writable;
    engine::Scene* scene = nullptr;
};
