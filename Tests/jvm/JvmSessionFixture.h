// The ground every test of the game-server session through the JVM starts from: the
// product loaded, the scripted game server and the Java side's device reset, a bare
// activity for the JNI helper, every singleton gone, the platform helper set up, the device clock fixed at
// kStart (tests move it through micros()) and file lookups without their misses
// logged. A Java exception a test leaves behind is a failure. Test fixtures derive
// from it and add their manifest, screens and session on top. Test thread only.
#pragma once

#include "JvmEnvironment.h"
#include "PackageLines.h"
#include "ScriptedGameServer.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/JniHelper.h"
#include "engine/SingletonRegistry.h"
#include "foundation/PlatformHelper.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdint>

class JvmSessionFixture : public ::testing::Test {
protected:
    static constexpr int64_t kSessionStart = 1700000000;

    void SetUp() override {
        // The session runs without a game package unless a fixture installs one.
        PackageLines::expectNoPackage();
        env = JvmEnvironment::env();
        ASSERT_TRUE(JvmEnvironment::loadProduct());
        // Loading the product the first time runs its entry, which creates singletons.
        engine::SingletonRegistry::resetAll();
        ScriptedGameServer::reset();
        JvmEnvironment::callStaticVoid(JvmEnvironment::kActivityClass, "resetDevice", "()V");
        jobject activity = JvmEnvironment::newObject(JvmEnvironment::kActivityClass);
        engine::JniHelper::setActivity(activity);
        env->DeleteLocalRef(activity);
        PlatformHelper::init();
        micros() = kSessionStart * 1000000;
        engine::Clock::setSource([] { return micros(); });
        engine::FileUtils::getInstance()->setPopupNotify(false);
    }

    void TearDown() override {
        // A save still on the writer thread lands before the fixture's folders go.
        if (GamePlayer* account = GamePlayer::getInstanceIfExists()) {
            account->flushProfile();
        }
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left";
        JvmEnvironment::resetJniHelper();
    }

    // The device clock in microseconds.
    static int64_t& micros() {
        static int64_t value = 0;
        return value;
    }

    JNIEnv* env = nullptr;
};
