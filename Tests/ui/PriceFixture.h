// The account fixture with a running 1280x720 scene and the resource icons loaded,
// for the price widgets and dialogs: captain 0 is active, holds the given steel,
// fuel and gold, and the session is logged in so purchases are sent.
#pragma once

#include "../player/PlayerFixture.h"
#include "LogCapture.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "foundation/GameLogic.h"
#include "server/GameServer.h"

#include <filesystem>
#include <string>
#include <vector>

class PriceFixture : public PlayerFixture {
protected:
    void SetUp() override {
        // Dropped before the base set-up, so that a scene or director left by an earlier test does
        // not reach this one.
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        PlayerFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before the scene is built.
        if (IsSkipped()) {
            return;
        }
        engine::FileUtils::getInstance()->setPopupNotify(false);
        director()->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
        scene = engine::Scene::create();
        GameLogic::getInstance()->replaceScene(scene);
        // One pass of the loop with no time elapsed, after the scene has been handed over and
        // before the account is filled.
        frames(1, 0.0f);
        giveCaptains({0});
        GameServer::getInstance()->_loggedIn = true;
        loadFrames();
    }

    // GoogleTest runs this after a skipped SetUp as well, so each step has to bear that the scene
    // and the frames were never made.
    void TearDown() override {
        GameServer::getInstance()->_loggedIn = false;
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::FileUtils::getInstance()->setPopupNotify(true);
        PlayerFixture::TearDown();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            director()->mainLoop(dt);
        }
    }

    // Atlas frames of the given names on the fixture picture, each 40x30.
    static void addFrames(const std::vector<std::string>& names) {
        engine::Texture2D* texture = director()->getTextureCache()->addImage(
            engine::FileUtils::getInstance()->getWritablePath() + "picture.png");
        // A failed assertion leaves only this helper, not the test, and it compiles only in a
        // function that returns void.
        ASSERT_NE(texture, nullptr);
        for (const std::string& name : names) {
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 40, 30)), name);
        }
    }

    // Every picture the price widgets and their dialogs use.
    void loadFrames() {
        const std::string picture = engine::FileUtils::getInstance()->getWritablePath() + "picture.png";
        // The copy comes before addFrames, which loads the picture from the writable path.
        // Overwriting lets a second call succeed where the file already exists.
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/engine/picture.png", picture,
                                   std::filesystem::copy_options::overwrite_existing);
        addFrames({"menu_mark_gold.png", "menu_mark_steel.png", "menu_mark_fuel.png", "menu_mark_debris.png",
                   "menu_mark_range.png", "menu_mark_cp.png", "menu_mark_equip_slot.png", "menu_mark_randombox.png",
                   "menu_button_white.png", "menu_button_blue.png", "menu_button_green.png", "menu_button_grey.png",
                   "menu_button_yellow.png", "menu_button_blick.png"});
    }

    // Steel and fuel are written straight into captain 0's map, with fuel under the key "Oil";
    // gold belongs to the player. Captain 0 must have been given first, as SetUp does.
    static void setResources(int steel, int fuel, int gold) {
        captain(0)["Steel"] = steel;
        captain(0)["Oil"] = fuel;
        player()->setGoldLocal(gold);
    }

    engine::Node* top() const { return GameLogic::getInstance()->getTopmost(); }

    // Looks at direct children only and returns the first one of type T or of a class derived from
    // it, or null when there is none. There must be a topmost node.
    template <typename T> T* topChild() const {
        for (engine::Node* child : top()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    engine::Scene* scene = nullptr;
};
