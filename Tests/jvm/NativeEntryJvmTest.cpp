// The product started exactly as the host starts it: the activity loads libkvr.so in
// the JVM, the native entry creates the application, the engine launches it, and the
// frames come from the Java side.
#include "JvmEnvironment.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "TempDir.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "foundation/GameApplication.h"
#include "screens/start/MenuLogo.h"

#include <gtest/gtest.h>

TEST(NativeEntryTest, ColdStartLaunchesTheApplicationInsideTheJvm) {
    PackageLines::expectNoLogoResources();
    LogCapture::expect("MenuLogo::checkGameBundleResource() -> file not found [QVHarbour/Harbor_Animation_Idle.csb]");
    // The native entry runs once per process, when the JVM first loads the product.
    if (engine::Application::getInstance()) {
        GTEST_SKIP() << "the product was already started in this process; run this test on its own (ctest does)";
    }
    TempDir writable;
    LogCapture log;
    jobject activity = JvmEnvironment::launchActivity(1920, 1080, KVR_SAMPLE_DIR, writable.path());
    ASSERT_NE(activity, nullptr);

    const int entry = log.indexOf("D/main: engineApplicationMain");
    const int created = log.indexOf("GameApplication::GameApplication()");
    const int launched = log.indexOf("GameApplication::applicationDidFinishLaunching()");
    EXPECT_GE(entry, 0);
    EXPECT_GT(created, entry);
    EXPECT_GT(launched, created);
    EXPECT_TRUE(log.contains("Resolution [1920 1080] scale [1.500000]"));
    EXPECT_TRUE(log.contains("loading options done"));
    EXPECT_TRUE(writable.exists("options.plist"));

    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(JvmEnvironment::drawFrame(activity, 1.0f / 30.0f));
    }
    auto* director = engine::Director::getInstance();
    EXPECT_NE(dynamic_cast<MenuLogo*>(director->getRunningScene()), nullptr);
    EXPECT_GE(director->getTotalFrames(), 3u);

    ASSERT_TRUE(JvmEnvironment::callLifecycle(activity, "onPause"));
    EXPECT_TRUE(log.contains("GameApplication::applicationDidEnterBackground()"));
    EXPECT_FALSE(director->isAnimating());
    ASSERT_TRUE(JvmEnvironment::callLifecycle(activity, "onResume"));
    EXPECT_TRUE(log.contains("GameApplication::applicationWillEnterForeground()"));
    EXPECT_TRUE(director->isAnimating());

    JvmEnvironment::env()->DeleteGlobalRef(activity);
}
