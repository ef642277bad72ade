// A fresh director and a resource folder holding the toolkit's fixtures
// (Tests/fixtures/ui), with one of their atlases loaded for the test's life.
#pragma once

#include "TempDir.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

class UiResourcesTest : public ::testing::Test {
protected:
    explicit UiResourcesTest(std::string atlas) : _atlas(std::move(atlas)) {}

    void SetUp() override {
        engine::Director::destroyInstance();
        std::filesystem::copy(std::string(KVR_FIXTURES_DIR) + "/ui", resources.path(),
                              std::filesystem::copy_options::recursive);
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(resources.path());
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(_atlas);
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(_atlas);
        engine::Director::destroyInstance();
    }

    TempDir resources;

private:
    std::string _atlas;
};
