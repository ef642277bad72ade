// A running scene, a fresh account and a session logged in (or not, per test), and no
// social manager yet, for the tests of the social sign-in. No Java here: the Facebook
// and Google clients the manager makes have no Java object and stay signed out.
// messages() lists the social dialogs shown on the scene; tap() presses a button;
// openAccountPopup() shows the account popup that the results refresh.
#pragma once

#include "AccountPopupLayout.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "SocialServices.h"
#include "TempDir.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"
#include "screens/start/MenuAccount.h"
#include "server/GameServer.h"
#include "server/SocialManager.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class SocialFixture : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        destroySocialServices();
        resources.write("localizable/en/Localizable.strings",
                        "\"LS_OK\" = \"Okay\";\n"
                        "\"LS_AUTHORIZATION\" = \"Authorization\";\n"
                        "\"LS_AUTHORIZATION_DONE\" = \"Account restored\";\n"
                        "\"LS_ACCOUNT_REGISTRATION\" = \"Registration\";\n"
                        "\"LS_ACCOUNT_REGISTRATION_DONE\" = \"Account saved\";\n");
        resources.write("name_filter.txt", "");
        resources.write("bad_filter.txt", "");
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(resources.path());
        files->setWritablePath(writable.path());
        files->setSearchPaths({});
        files->setPopupNotify(false);
        director()->setOpenGLView(engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->mainLoop(0.0f);
        GameServer::getInstance()->_loggedIn = true;
    }

    void TearDown() override {
        destroySocialServices();
        engine::FileUtils::getInstance()->setPopupNotify(true);
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static GamePlayer* player() { return GamePlayer::getInstance(); }
    static SocialManager* manager() { return SocialManager::getInstance(); }
    static void setLoggedIn(bool loggedIn) { GameServer::getInstance()->_loggedIn = loggedIn; }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            director()->mainLoop(1.0f / 30.0f);
        }
    }

    static bool waitsFor(const std::string& command) {
        return !GameServer::getInstance()->getResponses(command).empty();
    }

    // Plays the server's reply into the one handler waiting for it.
    static void reply(const std::string& command, const VariantMap& params) {
        const auto responses = GameServer::getInstance()->getResponses(command);
        ASSERT_EQ(responses.size(), 1u) << command;
        responses[0].callback(params);
    }

    // The account popup from its fixture layout, open on the running scene.
    MenuAccount* openAccountPopup() {
        installAccountPopupLayout(resources.path());
        MenuAccount* popup = MenuAccount::create();
        EXPECT_NE(popup, nullptr);
        if (popup) {
            scene->addChild(popup);
        }
        return popup;
    }

    // The message boxes on the running scene, oldest first.
    std::vector<MenuMessage*> messages() const {
        std::vector<MenuMessage*> found;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* message = dynamic_cast<MenuMessage*>(child)) {
                found.push_back(message);
            }
        }
        return found;
    }

    // The texts a dialog shows: its labels depth first, then its button's title.
    static std::vector<std::string> texts(MenuMessage* message) {
        std::vector<std::string> result = labels(message);
        result.push_back(message->getButton()->getTitleText());
        return result;
    }

    static std::vector<std::string> labels(engine::Node* node) {
        std::vector<std::string> result;
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            result.push_back(label->getString());
        }
        for (engine::Node* child : node->getChildren()) {
            for (const std::string& text : labels(child)) {
                result.push_back(text);
            }
        }
        return result;
    }

    // Lets the dialog slide in, then taps its button.
    static void tap(MenuMessage* message) {
        frames(30);
        engine::ui::Button* button = message->getButton();
        const engine::Vec2 at = button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
        int id = 4;
        float x = at.x;
        float y = 720 - at.y;
        director()->getOpenGLView()->handleTouchesBegin(1, &id, &x, &y);
        director()->getOpenGLView()->handleTouchesEnd(1, &id, &x, &y);
    }

    TempDir resources;
    TempDir writable;
    engine::Scene* scene = nullptr;
};
