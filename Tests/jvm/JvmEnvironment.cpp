/*
 * Keeps one JavaVirtualMachine behind a file-wide pointer that SetUp fills and the static helpers
 * read. Calls to static Java methods go through callStaticObject and callStaticVoid, which look up
 * class and method, make the call, drop the class reference and turn a pending Java exception into
 * a test failure. The recorded calls, the log lines, the launch and the library load are built on
 * those two, while object creation, frames and lifecycle calls go through the JavaVirtualMachine
 * itself. SetUp must have run before the helpers are used, since most of them use the environment
 * or the pointer without checking for null.
 */
#include "JvmEnvironment.h"

#include "JavaVirtualMachine.h"

#include "engine/JniHelper.h"

#include <cstdarg>

#ifndef KVR_JAVA_CLASSPATH
#error "KVR_JAVA_CLASSPATH must name the Java side's jars"
#endif
#ifndef KVR_LIBRARY_PATH
#error "KVR_LIBRARY_PATH must name the product library"
#endif

namespace {

constexpr const char* kLaunchSignature =
    "(Ljava/lang/String;IILjava/lang/String;Ljava/lang/String;)Lru/dremolin/kvr/AppActivity;";

// Never deleted: the JVM stays until the process ends.
JavaVirtualMachine* g_jvm = nullptr;

void failOnException(const char* what) {
    if (g_jvm != nullptr && g_jvm->reportException(what)) {
        ADD_FAILURE() << "Java exception in " << what;
    }
}

} // namespace

// gtest may call this again when a run is repeated; the pointer is then already set and the first
// JVM stays in use.
void JvmEnvironment::SetUp() {
    if (g_jvm != nullptr) {
        return;
    }
    g_jvm = new JavaVirtualMachine();
    // The JVM checks every JNI call the product makes: a wrong signature or a leaked
    // exception is reported instead of going unnoticed.
    ASSERT_TRUE(g_jvm->create(KVR_JAVA_CLASSPATH, {"-Xcheck:jni"})) << "the JVM did not start";
    // The product's JNI helper gets the same VM the tests use, so both sides work on the same Java
    // classes and objects.
    engine::JniHelper::setJavaVM(g_jvm->vm());
}

JavaVM* JvmEnvironment::vm() { return g_jvm != nullptr ? g_jvm->vm() : nullptr; }

JNIEnv* JvmEnvironment::env() { return g_jvm != nullptr ? g_jvm->env() : nullptr; }

// Needs a finished SetUp: unlike vm() and env(), which return null without a JVM, this
// dereferences the pointer.
JavaVirtualMachine& JvmEnvironment::jvm() { return *g_jvm; }

// The variadic arguments go to JNI as they are, so their number and types must match the
// signature. A null result can mean a failed lookup, an exception or a Java method that returned
// null; only the first two also record a test failure.
jobject JvmEnvironment::callStaticObject(const char* className, const char* method, const char* signature, ...) {
    JNIEnv* e = env();
    jclass classID = e->FindClass(className);
    // After a failed FindClass an exception is pending, and JNI forbids a method lookup in that
    // state, so the lookup is skipped and both failures end in the branch below.
    jmethodID id = classID ? e->GetStaticMethodID(classID, method, signature) : nullptr;
    if (id == nullptr) {
        failOnException(method);
        ADD_FAILURE() << "no static method " << className << "." << method << signature;
        if (classID)
            e->DeleteLocalRef(classID);
        return nullptr;
    }
    va_list args;
    va_start(args, signature);
    jobject result = e->CallStaticObjectMethodV(classID, id, args);
    va_end(args);
    // DeleteLocalRef is among the few JNI functions allowed while an exception is pending, so the
    // class reference can go before the exception is reported.
    e->DeleteLocalRef(classID);
    failOnException(method);
    return result;
}

// Works as callStaticObject does, but leaves the caller no reference to release.
void JvmEnvironment::callStaticVoid(const char* className, const char* method, const char* signature, ...) {
    JNIEnv* e = env();
    jclass classID = e->FindClass(className);
    jmethodID id = classID ? e->GetStaticMethodID(classID, method, signature) : nullptr;
    if (id == nullptr) {
        failOnException(method);
        ADD_FAILURE() << "no static method " << className << "." << method << signature;
        if (classID)
            e->DeleteLocalRef(classID);
        return;
    }
    va_list args;
    va_start(args, signature);
    e->CallStaticVoidMethodV(classID, id, args);
    va_end(args);
    e->DeleteLocalRef(classID);
    failOnException(method);
}

// Also true when no JVM was made, as there is nothing to report then.
bool JvmEnvironment::noException(const char* what) {
    if (g_jvm != nullptr && g_jvm->reportException(what)) {
        ADD_FAILURE() << "Java exception in " << what;
        return false;
    }
    return true;
}

std::string JvmEnvironment::toString(jstring text) { return engine::JniHelper::jstring2string(text); }

std::vector<std::string> JvmEnvironment::recordedCalls() { return stringArray(kActivityClass, "recordedCalls"); }

std::vector<std::string> JvmEnvironment::javaLogLines() { return stringArray(kLogClass, "recordedLines"); }

void JvmEnvironment::clearJavaLogLines() { callStaticVoid(kLogClass, "clearRecordedLines", "()V"); }

// Keeps the order of the Java array. A null array and an empty one both give an empty vector.
std::vector<std::string> JvmEnvironment::stringArray(const char* className, const char* method) {
    std::vector<std::string> calls;
    auto array = static_cast<jobjectArray>(callStaticObject(className, method, "()[Ljava/lang/String;"));
    if (array == nullptr) {
        return calls;
    }
    JNIEnv* e = env();
    const jsize count = e->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
        auto item = static_cast<jstring>(e->GetObjectArrayElement(array, i));
        calls.push_back(toString(item));
        // Each element read creates a new local reference; releasing it inside the loop keeps
        // their number constant however long the array is.
        e->DeleteLocalRef(item);
    }
    e->DeleteLocalRef(array);
    return calls;
}

void JvmEnvironment::clearRecordedCalls() { callStaticVoid(kActivityClass, "clearRecordedCalls", "()V"); }

jobject JvmEnvironment::newObject(const char* className) {
    jobject object = g_jvm->newObject(className);
    if (object == nullptr) {
        ADD_FAILURE() << "cannot create a " << className;
    }
    return object;
}

jobject JvmEnvironment::launchActivity(int width, int height, const std::string& dataDir,
                                       const std::string& writableDir) {
    JNIEnv* e = env();
    jstring library = g_jvm->newString(KVR_LIBRARY_PATH);
    jstring data = g_jvm->newString(dataDir);
    jstring writable = g_jvm->newString(writableDir);
    // The arguments follow the order in kLaunchSignature: library path, width, height, data
    // folder, writable folder.
    jobject local =
        callStaticObject(kActivityClass, "launch", kLaunchSignature, library, width, height, data, writable);
    e->DeleteLocalRef(library);
    e->DeleteLocalRef(data);
    e->DeleteLocalRef(writable);
    if (local == nullptr) {
        return nullptr;
    }
    // A local reference is valid only within the current native frame and thread; the global one
    // lasts until the caller deletes it.
    jobject activity = e->NewGlobalRef(local);
    e->DeleteLocalRef(local);
    return activity;
}

bool JvmEnvironment::drawFrame(jobject activity, float dt) {
    const bool ok = g_jvm->callVoid(activity, "onDrawFrame", "(F)V", static_cast<jfloat>(dt));
    EXPECT_TRUE(ok) << "onDrawFrame(" << dt << ") failed";
    return ok;
}

bool JvmEnvironment::callLifecycle(jobject activity, const char* method) {
    const bool ok = g_jvm->callVoid(activity, method, "()V");
    EXPECT_TRUE(ok) << method << "() failed";
    return ok;
}

bool JvmEnvironment::loadProduct() {
    static bool loaded = false;
    if (!loaded) {
        jstring library = env()->NewStringUTF(KVR_LIBRARY_PATH);
        callStaticVoid("engine/EngineActivity", "loadLibrary", "(Ljava/lang/String;)V", library);
        env()->DeleteLocalRef(library);
        // HasFailure covers the whole current test, so a failure recorded before this call also
        // leaves the flag false, and the next call asks Java to load again.
        loaded = !::testing::Test::HasFailure();
    }
    return loaded;
}

void JvmEnvironment::resetJniHelper() {
    engine::JniHelper::reset();
    // Must follow reset(), which empties the helper; without a VM it could not reach Java.
    engine::JniHelper::setJavaVM(vm());
}

bool JvmEnvironment::useBareActivity() {
    resetJniHelper();
    jobject activity = newObject(kActivityClass);
    if (activity == nullptr) {
        return false;
    }
    engine::JniHelper::setActivity(activity);
    env()->DeleteLocalRef(activity);
    // Comes last, so that calls recorded while the helper was being set up do not show in the
    // test's list.
    clearRecordedCalls();
    return true;
}
