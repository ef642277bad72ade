// The one JVM of the test process, with the Java side on its class path, created in
// SetUp (so listing the tests starts no JVM) and left to the process exit: JNI cannot
// create a second one. Installed by the test main; every test runs on the thread that
// created it. Helpers call the Java side the way the host does and read what the
// stand-ins recorded; Java exceptions become test failures.
#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

class JavaVirtualMachine;

class JvmEnvironment : public ::testing::Environment {
public:
    static constexpr const char* kActivityClass = "ru/dremolin/kvr/AppActivity";
    static constexpr const char* kLogClass = "android/util/Log";

    void SetUp() override;

    static JavaVM* vm();
    static JNIEnv* env();
    static JavaVirtualMachine& jvm();

    // A static Java method returning an object (a local reference) or nothing.
    static jobject callStaticObject(const char* className, const char* method, const char* signature, ...);
    static void callStaticVoid(const char* className, const char* method, const char* signature, ...);

    // AppActivity's record of the calls the native side made, oldest first.
    static std::vector<std::string> recordedCalls();
    static void clearRecordedCalls();

    // What the Java side wrote to the platform log, oldest first, without the tags.
    static std::vector<std::string> javaLogLines();
    static void clearJavaLogLines();

    // A bare activity object (local reference), not started: no library is loaded.
    static jobject newObject(const char* className);

    // AppActivity.launch with the product library, as the host does. Returns a global
    // reference (the caller deletes it with DeleteGlobalRef), null on failure.
    static jobject launchActivity(int width, int height, const std::string& dataDir, const std::string& writableDir);
    // One frame: the activity's onDrawFrame(dt). False (and a failure) on a Java exception.
    static bool drawFrame(jobject activity, float dt);
    // A void, argument-less method of the activity ("onPause", "onResume", "onLowMemory").
    static bool callLifecycle(jobject activity, const char* method);

    static std::string toString(jstring text);
    // The strings a static, argument-less Java method returns as a String[].
    static std::vector<std::string> stringArray(const char* className, const char* method);

    // After a JNI call a test makes itself: a pending Java exception is printed,
    // cleared and made a test failure. True when there was none.
    static bool noException(const char* what);

    // Loads the product for the app's classes, as the activity does, so that the native methods of
    // the Java side resolve without launching the app. The first load in the process
    // runs the library's load hook (the native entry) there and then; the JVM loads a
    // library once, so a later launchActivity() finds it loaded.
    static bool loadProduct();

    // Test only: empties the JNI helper (activity, class loader) and gives it the VM again.
    static void resetJniHelper();
    // A fresh JNI helper whose activity is a bare AppActivity object (never started), with
    // no calls recorded yet. False when the object cannot be made.
    static bool useBareActivity();
};
