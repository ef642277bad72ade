// The social sign-in against the app's Java side: a bare activity as the JNI helper's
// activity (its Facebook and Google bridges made on first use, their keychain in
// memory), a fresh account, a running scene and the session logged in to the scripted
// game server, so that the social commands really travel. frame() runs one engine
// frame: the bridges' queued callbacks run there, after the server's due answers.
#pragma once

#include "JvmEnvironment.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "ScriptedGameServer.h"
#include "SocialServices.h"
#include "TempDir.h"
#include "TutorialBattle.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/JniHelper.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"
#include "server/SocialManager.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class SocialJvmFixture : public ::testing::Test {
protected:
    static constexpr const char* kActivity = "ru/dremolin/kvr/AppActivity";
    static constexpr const char* kFacebook = "ru/dremolin/kvr/Facebook";
    static constexpr const char* kGooglePlay = "ru/dremolin/kvr/GooglePlay";

    void SetUp() override {
        PackageLines::expectNoPackage();
        env = JvmEnvironment::env();
        ASSERT_TRUE(JvmEnvironment::loadProduct());
        destroySocialServices();
        ScriptedGameServer::reset();
        JvmEnvironment::callStaticVoid(kActivity, "resetDevice", "()V");
        JvmEnvironment::callStaticVoid(kFacebook, "reset", "()V");
        JvmEnvironment::callStaticVoid(kGooglePlay, "reset", "()V");
        jobject activity = JvmEnvironment::newObject(kActivity);
        engine::JniHelper::setActivity(activity);
        env->DeleteLocalRef(activity);
        PlatformHelper::init();

        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        files->setPopupNotify(false);
        writeManifest();
        // A new account starts in the tutorial's battle, on its own map.
        tutorial_battle::writeMap(writable);
        files->setSearchPaths({writable.path()});
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
        GamePlayer::getInstance()->getProfile().clear();
        Options::GetInstance()->SetOption(Options::STORE_PUBLISHER, "QUORVANTIS");
        Options::GetInstance()->SetOption(Options::STORE_SERVER_ID, "eu1");
        GameServer::initPublisher();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frame();
    }

    void TearDown() override {
        destroySocialServices();
        engine::FileUtils::getInstance()->setSearchPaths({});
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left";
        JvmEnvironment::resetJniHelper();
        JvmEnvironment::clearRecordedCalls();
    }

    void writeManifest() {
        VariantMap server{{"id", "eu1"}, {"name", "Europe"}, {"urls", VariantVector{"eu1-a.game.example"}}};
        VariantMap publisher{{"servers", VariantVector{server}},
                             {"updates", VariantVector{"https://updates.example/"}},
                             {"statusFileName", "status.txt"}};
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(VariantMap{{"QUORVANTIS", publisher}},
                                                                          writable.file("game_manifest.plist")));
    }

    // One engine frame, after the scripted server has delivered what is due.
    static void frame() {
        ScriptedGameServer::advance(0.0);
        if (GameServer* server = GameServer::getInstanceIfExists()) {
            server->update(0.0f);
        }
        engine::Director::getInstance()->mainLoop(1.0f / 30.0f);
    }

    // A login that succeeds with this account and joins the lobby.
    static void logIn(const VariantMap& profile) {
        ScriptedGameServer::answerLogin(7, VariantMap());
        ScriptedGameServer::pushAfterLogin("login", VariantMap{{"result", 0},
                                                               {"terminalID", ""},
                                                               {"password", ""},
                                                               {"outData", VariantMap{{"profile", profile}}}});
        ScriptedGameServer::joinRoomAfterLogin(5, "Lobby", false);
        GameServer* server = GameServer::getInstance();
        server->reinit();
        server->connect();
        frame();
        frame();
        ASSERT_TRUE(server->_loggedIn);
    }

    // The scripted server's description of the parameters of every "cmd_profile"
    // request whose "cmd" is `command`, oldest first.
    static std::vector<std::string> sentParams(const std::string& command) {
        std::vector<std::string> found;
        const std::vector<std::string> requests = ScriptedGameServer::recordedRequests();
        for (size_t i = 0; i < requests.size(); ++i) {
            jobject object = JvmEnvironment::callStaticObject(ScriptedGameServer::kClass, "requestParams",
                                                              "(I)Lcom/smartfoxserver/v2/entities/data/SFSObject;",
                                                              static_cast<jint>(i));
            if (object == nullptr) {
                continue;
            }
            const std::string text = ScriptedGameServer::describe(object);
            JvmEnvironment::env()->DeleteLocalRef(object);
            if (text.find("cmd: UTF_STRING \"" + command + "\"") != std::string::npos) {
                found.push_back(text);
            }
        }
        return found;
    }

    // The activity's record of the bridges' calls ("Facebook.*", "GooglePlay.*") and
    // of the protected store's writes.
    static std::vector<std::string> bridgeCalls() {
        std::vector<std::string> found;
        for (const std::string& call : JvmEnvironment::recordedCalls()) {
            if (call.rfind("Facebook.", 0) == 0 || call.rfind("GooglePlay.", 0) == 0 ||
                call.rfind("setKeychainValue:", 0) == 0) {
                found.push_back(call);
            }
        }
        return found;
    }

    // The message boxes on the node popups attach to (the login's first screen may
    // still be on its way in), oldest first.
    static std::vector<MenuMessage*> messages() {
        std::vector<MenuMessage*> found;
        engine::Node* top = GameLogic::getInstance()->getTopmost();
        if (top == nullptr) {
            return found;
        }
        for (engine::Node* child : top->getChildren()) {
            if (auto* message = dynamic_cast<MenuMessage*>(child)) {
                found.push_back(message);
            }
        }
        return found;
    }

    static std::string keychain(const std::string& key) { return PlatformHelper::getKeychainValue(key, ""); }

    static jstring jtext(const std::string& text) { return JvmEnvironment::env()->NewStringUTF(text.c_str()); }

    JNIEnv* env = nullptr;
    TempDir writable;
    engine::Scene* scene = nullptr;
};
