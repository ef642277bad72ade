// The dialog fixture with the toolkit's atlases loaded, the press sounds in the
// package, a finger that can go down, move and lift separately, and a count of the
// effects that play a given sound.
#pragma once

#include "DialogTestFixture.h"
#include "EffectsPlaying.h"
#include "engine/GLView.h"
#include "engine/SpriteFrameCache.h"
#include "fmod/Channel.h"
#include "foundation/AudioManager.h"

#include <filesystem>
#include <string>

class ButtonTestFixture : public DialogTestFixture {
protected:
    void SetUp() override {
        AudioManager::destroyInstance();
        // The game logic the buttons read their clock from keeps its options here.
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        resources.write("name_filter.txt", "");
        resources.write("bad_filter.txt", "");
        std::filesystem::copy(std::string(KVR_FIXTURES_DIR) + "/ui", resources.path(),
                              std::filesystem::copy_options::recursive);
        for (const char* sound : {"light_typing.ogg", "heavy_button_click.ogg", "metal_button_click.ogg"}) {
            resources.write(std::string("sounds/ui/") + sound, "OggS");
        }
        resources.write("localizable/en/Localizable.strings", "\"LS_GO\" = \"Go\";\n\"LS_ON\" = \"On\";\n"
                                                              "\"LS_OFF\" = \"Off\";\n");
        DialogTestFixture::SetUp();
        LocalizationSystem::getInstance()->setLanguage("en");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("menu/menu_buttons_def.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("menu_psd/kit.plist");
    }
    void TearDown() override {
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        DialogTestFixture::TearDown();
        AudioManager::destroyInstance();
    }

    static void setClock(float seconds) { GameLogic::getInstance()->_time = seconds; }

    static void touch(void (engine::GLView::*phase)(int, const int[], const float[], const float[]),
                      const engine::Vec2& at) {
        int id = 7;
        float x = at.x;
        float y = 720 - at.y;
        (director()->getOpenGLView()->*phase)(1, &id, &x, &y);
    }
    static void down(const engine::Vec2& at) { touch(&engine::GLView::handleTouchesBegin, at); }
    static void move(const engine::Vec2& at) { touch(&engine::GLView::handleTouchesMove, at); }
    static void up(const engine::Vec2& at) { touch(&engine::GLView::handleTouchesEnd, at); }

    // Effects started with `file` that are still listed.
    static int playing(const std::string& file) { return effectsPlaying(file); }

    TempDir writable;
};
