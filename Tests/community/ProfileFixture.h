// A logged-in account (player 77) on a running scene with the profile popup's and the
// two player lists' fixture layouts in the package, whose atlases are not there.
// open() adds a popup to the scene, profileReply() answers its profile request.
#pragma once

#include "../player/LoggedInPlayerFixture.h"
#include "LogCapture.h"
#include "PopupTaps.h"
#include "ProfileLayouts.h"
#include "community/MenuProfile.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/UIWidget.h"
#include "foundation/GameLogic.h"
#include "ui/ButtonToggle.h"
#include "ui/PsdScene.h"

#include <gtest/gtest.h>

#include <string>

class ProfileFixture : public LoggedInPlayerFixture {
protected:
    static constexpr int kLocalID = 77;

    void SetUp() override {
        LoggedInPlayerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        installProfileLayouts(package.path());
        player()->getProfile()["ID"] = kLocalID;
        player()->getProfile()["Name"] = "Local";
        scene = runScene();
    }

    void TearDown() override {
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        LoggedInPlayerFixture::TearDown();
    }

    // On the scene, or null when it could not be made.
    template <typename Popup> Popup* open(Popup* popup) {
        EXPECT_NE(popup, nullptr);
        if (popup) {
            scene->addChild(popup);
        }
        return popup;
    }

    // The server's reply to the one request waiting under `command`, delivered as the
    // session does (the one-shot handler goes).
    static void answer(const std::string& command, const VariantMap& params) {
        ASSERT_EQ(waiting(command), 1u) << command;
        deliverReply(command, params);
    }

    MenuProfile* openProfile(int playerID, const VariantMap& reply) {
        MenuProfile* profile = open(MenuProfile::create(playerID));
        if (profile) {
            answer("requestPlayerProfile", reply);
        }
        return profile;
    }

    // Runs the engine for `count` frames of `dt` seconds.
    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->mainLoop(dt);
        }
    }

    static engine::Node* node(MenuPopupPsd* popup, const std::string& name) {
        return popup->getPsdScene()->getChildByNameRecursive(name);
    }

    static bool shown(MenuPopupPsd* popup, const std::string& name) {
        engine::Node* found = node(popup, name);
        EXPECT_NE(found, nullptr) << name;
        return found && found->isVisible();
    }

    static std::string text(engine::Node* root, const std::string& name) { return namedLabelText(root, name); }

    static void tap(engine::Node* widget) { tapWidget(widget); }

    static void tap(MenuPopupPsd* popup, const std::string& name) { tapNamed(popup, name); }

    // A toggle as a touch works it: the state flips, then the tap.
    static void flip(MenuPopupPsd* popup, const std::string& name) {
        auto* toggle = dynamic_cast<ButtonToggle*>(node(popup, name));
        ASSERT_NE(toggle, nullptr) << name;
        toggle->setToggleState(!toggle->getToggleState());
        toggle->getClickCallback()(toggle);
    }

    static ButtonToggle* toggle(MenuPopupPsd* popup, const std::string& name) {
        return dynamic_cast<ButtonToggle*>(node(popup, name));
    }

    engine::Scene* scene = nullptr;
};
