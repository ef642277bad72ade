// Fresh singletons of the application controller and of everything it reaches (account,
// session, director, game data, configuration, options, localisation) for each test,
// with the writable folder and the resource root in temporary folders and a 1000x500
// view. The derived fixture writes its resources and sets its clock before SetUp().
#pragma once

#include "PackageLines.h"
#include "TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "foundation/Config.h"
#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/Zarezaduv.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

class GameLogicFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        PackageLines::expectNoScreenResources();
        resetAll();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        files->setDefaultResourceRootPath(resources.path());
        files->setSearchPaths({});
        files->setPopupNotify(false);
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 1000, 500)));
    }

    void TearDown() override {
        resetAll();
        engine::FileUtils::getInstance()->setPopupNotify(true);
    }

    static void resetAll() {
        GameLogic::destroyInstance();
        GamePlayer::destroyInstance();
        GameServer::end();
        engine::Director::destroyInstance();
        Zarezaduv::destroyInstance();
        Config::reset();
        Options::destroyInstance();
        LocalizationSystem::destroyInstance();
    }

    TempDir writable;
    TempDir resources;
};
