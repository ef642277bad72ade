/*
 * Runs engine::JniHelper against the test process's JVM: class lookup with and without an
 * activity, method lookup, string conversion and the attaching of threads. The helper is all
 * static calls over shared state, so the fixture resets it around each test and fails a test that
 * leaves a Java exception pending. Once useActivity() has handed over an activity, lookups go
 * through that object's class loader. activityFromOwnLoader() supplies one whose class differs
 * from the class the plain lookup finds, which lets a test tell the two routes apart. Failed
 * lookups are judged by their null results and by the exact lines a LogCapture collected.
 */
#include "engine/JniHelper.h"

#include "JvmEnvironment.h"
#include "LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#ifndef KVR_JAVA_JAR
#error "KVR_JAVA_JAR must name the Java side's jar"
#endif

namespace {

using engine::JniHelper;
using engine::JniMethodInfo;

// JNI lookups take the name with slashes; ClassLoader.loadClass(), used further down, needs the
// same name with dots.
constexpr const char* kActivity = "ru/dremolin/kvr/AppActivity";

class JniHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        JvmEnvironment::resetJniHelper();
        env = JvmEnvironment::env();
        ASSERT_NE(env, nullptr);
    }
    void TearDown() override {
        // Looked at before the reset, so that what is reported comes from the test itself. An
        // EXPECT does not return, so the reset follows even after a failure.
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left";
        JvmEnvironment::resetJniHelper();
    }

    // Takes over the caller's local reference. The helper has to hold a reference of its own,
    // since tests use getActivity() after this delete. The ASSERT leaves only this function, not
    // the test that called it.
    void useActivity(jobject activity) {
        ASSERT_NE(activity, nullptr);
        JniHelper::setActivity(activity);
        env->DeleteLocalRef(activity);
    }

    // An AppActivity whose classes come from a loader of their own over the jar, with
    // no parent: the JNI's plain class lookup cannot see them.
    jobject activityFromOwnLoader() {
        // The frame collects each local reference made below, so no exit from the block has to
        // delete them one by one.
        env->PushLocalFrame(32);
        jobject activity = nullptr;
        // Every step is checked, as the JVM's JNI checks demand.
        auto failed = [this] {
            // True means a Java exception was pending; it is printed and cleared here, because
            // most JNI calls are not allowed while one is pending.
            if (!env->ExceptionCheck())
                return false;
            env->ExceptionDescribe();
            env->ExceptionClear();
            return true;
        };
        // A block that runs once: each break lands on the PopLocalFrame() below, which must match
        // the push on every path.
        do {
            jclass fileClass = env->FindClass("java/io/File");
            jstring jarPath = env->NewStringUTF(KVR_JAVA_JAR);
            jobject file =
                env->NewObject(fileClass, env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"), jarPath);
            if (failed())
                break;
            // The path goes through a URI because File.toURI() escapes characters such as spaces,
            // which a URL cannot carry as they are.
            jobject uri = env->CallObjectMethod(file, env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;"));
            if (failed())
                break;
            jclass uriClass = env->FindClass("java/net/URI");
            jobject url = env->CallObjectMethod(uri, env->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;"));
            if (failed())
                break;
            jobjectArray urls = env->NewObjectArray(1, env->FindClass("java/net/URL"), url);
            jclass loaderClass = env->FindClass("java/net/URLClassLoader");
            // The null parent is what makes the class a separate one. A loader with the
            // application's loader as its parent would ask that one first and return the class the
            // default lookup already knows.
            jobject loader = env->NewObject(
                loaderClass, env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V"), urls,
                nullptr);
            if (failed())
                break;
            jstring className = env->NewStringUTF("ru.dremolin.kvr.AppActivity");
            auto activityClass = static_cast<jclass>(env->CallObjectMethod(
                loader, env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;"),
                className));
            // failed() stands first so that it runs in any case and clears an exception before the
            // frame is popped.
            if (failed() || activityClass == nullptr)
                break;
            activity = env->NewObject(activityClass, env->GetMethodID(activityClass, "<init>", "()V"));
            if (failed())
                activity = nullptr;
        } while (false);
        // Frees the frame's references and returns a new one to the activity, valid in the
        // caller's frame and owned by the caller. A null activity stays null.
        return env->PopLocalFrame(activity);
    }

    JNIEnv* env = nullptr;
};

TEST_F(JniHelperTest, KeepsTheActivityAndFindsAppClassesThroughItsClassLoader) {
    jobject activity = activityFromOwnLoader();
    ASSERT_NE(activity, nullptr);
    jclass ownClass = env->GetObjectClass(activity);
    jclass systemClass = env->FindClass(kActivity);
    // In Java a class is its name together with its loader. If both lookups gave the same class,
    // the comparison with ownClass below would pass whichever route findClass() took.
    ASSERT_FALSE(env->IsSameObject(ownClass, systemClass)) << "the loader must be a separate one";
    useActivity(activity);

    ASSERT_NE(JniHelper::getActivity(), nullptr);
    EXPECT_TRUE(env->IsInstanceOf(JniHelper::getActivity(), ownClass));
    jclass found = JniHelper::findClass(kActivity);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(env->IsSameObject(found, ownClass));
    env->DeleteLocalRef(found);
    env->DeleteLocalRef(ownClass);
    env->DeleteLocalRef(systemClass);
}

TEST_F(JniHelperTest, WithoutAnActivityClassesComeFromTheDefaultLookup) {
    EXPECT_EQ(JniHelper::getActivity(), nullptr);
    jclass found = JniHelper::findClass(kActivity);
    ASSERT_NE(found, nullptr);
    jclass systemClass = env->FindClass(kActivity);
    EXPECT_TRUE(env->IsSameObject(found, systemClass));
    env->DeleteLocalRef(found);
    env->DeleteLocalRef(systemClass);
}

TEST_F(JniHelperTest, AMissingClassIsLoggedAndLeavesNoJavaException) {
    LogCapture::expect("JniHelper::findClass() -> class not found [ru/dremolin/kvr/NoSuchClass]");
    // The turn without an activity has to be first: once set, the activity stays until TearDown().
    for (bool withActivity : {false, true}) {
        SCOPED_TRACE(withActivity ? "through the activity's loader" : "default lookup");
        if (withActivity) {
            useActivity(JvmEnvironment::newObject(kActivity));
        }
        LogCapture log;
        EXPECT_EQ(JniHelper::findClass("ru/dremolin/kvr/NoSuchClass"), nullptr);
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_EQ(log.lines(),
                  std::vector<std::string>{"JniHelper::findClass() -> class not found [ru/dremolin/kvr/NoSuchClass]"});
    }
}

TEST_F(JniHelperTest, MethodLookups) {
    LogCapture::expect("JniHelper::getStaticMethodInfo() -> method not found "
                       "[ru/dremolin/kvr/AppActivity.crashlyticsLogError (Ljava/lang/String;)V]");
    LogCapture::expect(
        "JniHelper::getMethodInfo() -> method not found [ru/dremolin/kvr/AppActivity.crashlyticsLogError (I)V]");
    LogCapture::expect("JniHelper::findClass() -> class not found [ru/dremolin/kvr/NoSuchClass]");
    struct Case {
        bool isStatic;
        const char* className;
        const char* method;
        const char* signature;
        const char* logLine; // null: found
    };
    // A miss can come from asking for an instance method as a static one, from a wrong signature,
    // or from the class. In the last case only findClass() logs, with no second line about the
    // method.
    const Case cases[] = {
        {true, kActivity, "recordedCalls", "()[Ljava/lang/String;", nullptr},
        {false, kActivity, "crashlyticsLogError", "(Ljava/lang/String;)V", nullptr},
        // Inherited from the engine's activity.
        {false, kActivity, "onDrawFrame", "(F)V", nullptr},
        {true, kActivity, "crashlyticsLogError", "(Ljava/lang/String;)V",
         "JniHelper::getStaticMethodInfo() -> method not found "
         "[ru/dremolin/kvr/AppActivity.crashlyticsLogError (Ljava/lang/String;)V]"},
        {false, kActivity, "crashlyticsLogError", "(I)V",
         "JniHelper::getMethodInfo() -> method not found "
         "[ru/dremolin/kvr/AppActivity.crashlyticsLogError (I)V]"},
        {false, "ru/dremolin/kvr/NoSuchClass", "run", "()V",
         "JniHelper::findClass() -> class not found [ru/dremolin/kvr/NoSuchClass]"},
    };
    useActivity(JvmEnvironment::newObject(kActivity));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.isStatic ? "static " : "") + c.className + "." + c.method + c.signature);
        LogCapture log;
        JniMethodInfo info;
        const bool found = c.isStatic ? JniHelper::getStaticMethodInfo(info, c.className, c.method, c.signature)
                                      : JniHelper::getMethodInfo(info, c.className, c.method, c.signature);
        EXPECT_FALSE(env->ExceptionCheck());
        if (c.logLine == nullptr) {
            ASSERT_TRUE(found);
            // A JNIEnv belongs to one thread, so on the test's thread the helper must return the
            // very pointer the fixture holds.
            EXPECT_EQ(info.env, env);
            EXPECT_NE(info.classID, nullptr);
            EXPECT_NE(info.methodID, nullptr);
            EXPECT_TRUE(log.lines().empty());
            // On success the caller owns the class reference. After a miss classID is null and
            // there is nothing to delete.
            env->DeleteLocalRef(info.classID);
        } else {
            EXPECT_FALSE(found);
            EXPECT_EQ(info.classID, nullptr);
            EXPECT_EQ(info.methodID, nullptr);
            EXPECT_EQ(log.lines(), std::vector<std::string>{c.logLine});
        }
    }
}

TEST_F(JniHelperTest, Jstring2stringGivesRealUtf8) {
    struct Case {
        std::vector<jchar> utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {{'S', 'h', 'i', 'p'}, "Ship"},
        {{}, ""},
        // U+0416 Cyrillic Zhe: D0 96
        {{0x0416}, "\xD0\x96"},
        // U+1F600 as the surrogate pair D83D DE00: F0 9F 98 80 (the JNI's own form
        // would give the two halves as ED A0 BD ED B8 80)
        {{0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
        // U+0000 inside a string: 00 (the JNI's own form gives C0 80)
        {{'a', 0x0000, 'b'}, std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("expected [" + c.utf8 + "]");
        // NewString() takes a length, so the zero inside "a\0b" is kept; a call that takes a C
        // string would stop there.
        jstring text = env->NewString(c.utf16.data(), static_cast<jsize>(c.utf16.size()));
        ASSERT_NE(text, nullptr);
        // The pair is joined before encoding: D83D gives 3D, shifted left by 10 bits F400; DE00
        // adds 200; with 10000 added the sum is 1F600, which takes four bytes in UTF-8.
        EXPECT_EQ(JniHelper::jstring2string(text), c.utf8);
        env->DeleteLocalRef(text);
    }
    EXPECT_EQ(JniHelper::jstring2string(nullptr), "");
}

TEST_F(JniHelperTest, GetEnvAttachesANewThreadAndDetachesItWhenItEnds) {
    jobject javaThread = nullptr;
    bool attached = false;
    // The worker uses its own environment, as the fixture's is valid only on the test's thread. It
    // reports through the captured variables, which are read after join(), and the assertions stay
    // outside, where an ASSERT can end the test.
    std::thread worker([&] {
        JNIEnv* workerEnv = JniHelper::getEnv();
        if (workerEnv == nullptr) {
            return;
        }
        attached = true;
        jclass threadClass = workerEnv->FindClass("java/lang/Thread");
        jobject current = workerEnv->CallStaticObjectMethod(
            threadClass, workerEnv->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;"));
        if (!workerEnv->ExceptionCheck()) {
            // A local reference ends when the thread detaches and is of no use to another thread,
            // so the Thread object is carried out as a global one.
            javaThread = workerEnv->NewGlobalRef(current);
        }
        workerEnv->DeleteLocalRef(current);
        workerEnv->DeleteLocalRef(threadClass);
    });
    worker.join();
    ASSERT_TRUE(attached);
    ASSERT_NE(javaThread, nullptr);

    jclass threadClass = env->FindClass("java/lang/Thread");
    jmethodID isAlive = env->GetMethodID(threadClass, "isAlive", "()Z");
    const bool alive = env->CallBooleanMethod(javaThread, isAlive);
    ASSERT_FALSE(env->ExceptionCheck());
    // Java counts an attached native thread as alive until it detaches. The worker never detaches
    // itself, so false here means the helper did it as the thread ended.
    EXPECT_FALSE(alive) << "the ended thread is still attached";
    env->DeleteGlobalRef(javaThread);
    env->DeleteLocalRef(threadClass);
}

TEST_F(JniHelperTest, WithoutAVmThereIsNoEnvironment) {
    // Drops the VM as well as the activity; the fixture's resetJniHelper() sets the helper up
    // again for the next test.
    JniHelper::reset();
    LogCapture log;
    EXPECT_EQ(JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_EQ(JniHelper::findClass(kActivity), nullptr);
    // getEnv() and findClass() account for one line each, while getJavaVM() logs nothing. Without
    // an environment findClass() stops early and adds no "class not found" line.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"JniHelper::getEnv() -> no Java VM", "JniHelper::getEnv() -> no Java VM"}));
}

} // namespace
