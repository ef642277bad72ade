// The engine's door to the JVM: the process's JavaVM, the JNIEnv of the calling
// thread (attaching threads the JVM does not know yet), the app's activity object and
// class lookup through the activity's class loader, so that app classes are found
// from any thread. All static; the VM and the activity are set once on the Java thread
// before the engine loop starts, and read from any thread afterwards.
#pragma once

#include <jni.h>

#include <string>

namespace engine {

// What a method lookup yields. classID is a local reference the caller deletes.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment; attaches the thread when the JVM does not
    // know it (it is detached again when the thread ends). Null without a VM.
    static JNIEnv* getEnv();

    // Keeps a global reference to the activity and to its class loader.
    static void setActivity(jobject activity);
    static jobject getActivity();

    // "a/b/C" through the app's class loader, else through the JNI's own lookup.
    // Returns a local reference, or null (logged, no Java exception left pending).
    static jclass findClass(const char* className);

    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);

    // The string's UTF-8 bytes (characters outside the BMP intact); "" for null.
    static std::string jstring2string(jstring text);

    // Test only: drops the activity, its class loader and the VM.
    static void reset();

private:
    static jclass findClassThroughLoader(JNIEnv* env, const char* className);
    static bool getInfo(JniMethodInfo& info, const char* className, const char* methodName, const char* signature,
                        bool isStatic);
};

} // namespace engine
