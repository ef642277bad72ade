/*
 * Gives native code on any thread a JNI environment, the activity, and lookups of Java classes and
 * methods. setJavaVM() has to come first, because the other calls reach Java through the stored
 * VM; setActivity() then also stores the activity's class loader, which class lookups try before
 * the default one. The activity, the loader and its method ID are shared between threads and
 * change together under one mutex. Java exceptions raised by the lookups are cleared here and
 * reported as null, false or an empty string.
 */
#include "engine/JniHelper.h"

#include "engine/Log.h"

#include <atomic>
#include <mutex>

namespace engine {

namespace {

// Atomic rather than under the mutex, since getEnv() reads it on every call. Null before
// setJavaVM() and after reset().
std::atomic<JavaVM*> g_vm{nullptr};

// The activity and its class loader are set on the Java thread and read by the engine
// thread and the workers; the mutex keeps a reader from seeing half of a change.
std::mutex g_stateMutex;
// These two are global references, because local ones end with the native call that received them
// and are not valid on other threads.
jobject g_activity = nullptr;
jobject g_classLoader = nullptr;
// A method ID is not a reference and needs no release; null means that lookups skip the loader.
jmethodID g_loadClass = nullptr;

// A thread the helper attached is detached when it ends, or the JVM would wait for
// it forever at shutdown.
struct AttachedThread {
    // Stays null on threads the helper did not attach, such as Java's own, so those are not
    // detached.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm != nullptr) {
            vm->DetachCurrentThread();
        }
    }
};
thread_local AttachedThread t_attached;

// Tells whether an exception was pending. It has to be cleared before most other JNI calls may be
// made.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

// Also nulls the caller's variable, so the same reference cannot be deleted twice through it.
void deleteGlobal(JNIEnv* env, jobject& ref) {
    if (ref != nullptr && env != nullptr) {
        env->DeleteGlobalRef(ref);
    }
    ref = nullptr;
}

} // namespace

void JniHelper::setJavaVM(JavaVM* vm) { g_vm.store(vm); }

JavaVM* JniHelper::getJavaVM() { return g_vm.load(); }

// An environment belongs to one thread, so callers ask again on each thread instead of passing it
// on. A thread that is already attached gets its existing one.
JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (vm == nullptr) {
        log("JniHelper::getEnv() -> no Java VM");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) {
        return env;
    }
    if (status != JNI_EDETACHED) {
        log("JniHelper::getEnv() -> cannot get the environment [%d]", static_cast<int>(status));
        return nullptr;
    }
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        log("JniHelper::getEnv() -> cannot attach the thread");
        return nullptr;
    }
    // Set only after this helper's own attach succeeded; it arms the detach at the end of the
    // thread.
    t_attached.vm = vm;
    return env;
}

// The new references are made before the mutex is taken and the old ones released after it is
// dropped, so no Java code runs under the lock. A null activity clears the stored state.
void JniHelper::setActivity(jobject activity) {
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return;
    }
    jobject newActivity = activity != nullptr ? env->NewGlobalRef(activity) : nullptr;
    jobject newLoader = nullptr;
    jmethodID loadClass = nullptr;
    if (newActivity != nullptr) {
        jclass activityClass = env->GetObjectClass(newActivity);
        jclass classClass = env->FindClass("java/lang/Class");
        jclass loaderClass = env->FindClass("java/lang/ClassLoader");
        jmethodID getClassLoader =
            classClass ? env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
        loadClass =
            loaderClass ? env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;") : nullptr;
        // getClassLoader belongs to java.lang.Class, so it is called on the activity's class
        // object and not on the activity.
        jobject loader = getClassLoader ? env->CallObjectMethod(activityClass, getClassLoader) : nullptr;
        if (clearException(env) || loader == nullptr || loadClass == nullptr) {
            log("JniHelper::setActivity() -> no class loader, using the default lookup");
            // With a null ID findClassThroughLoader() gives up at once and findClass() falls back
            // to FindClass().
            loadClass = nullptr;
        } else {
            newLoader = env->NewGlobalRef(loader);
        }
        if (loader != nullptr)
            env->DeleteLocalRef(loader);
        if (loaderClass != nullptr)
            env->DeleteLocalRef(loaderClass);
        if (classClass != nullptr)
            env->DeleteLocalRef(classClass);
        env->DeleteLocalRef(activityClass);
    }
    jobject oldActivity = nullptr;
    jobject oldLoader = nullptr;
    {
        // All three are swapped in one step, so a reader never pairs the new loader with the old
        // state.
        std::lock_guard<std::mutex> lock(g_stateMutex);
        oldActivity = g_activity;
        oldLoader = g_classLoader;
        g_activity = newActivity;
        g_classLoader = newLoader;
        g_loadClass = loadClass;
    }
    deleteGlobal(env, oldActivity);
    deleteGlobal(env, oldLoader);
}

// Hands out the stored global reference itself: the caller must not delete it, and it ends with
// the next setActivity() or reset().
jobject JniHelper::getActivity() {
    std::lock_guard<std::mutex> lock(g_stateMutex);
    return g_activity;
}

// On a natively attached thread FindClass() searches the system class loader, which does not know
// the app's classes; the activity's loader does.
jclass JniHelper::findClassThroughLoader(JNIEnv* env, const char* className) {
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_stateMutex);
        if (g_classLoader != nullptr) {
            // The local reference, taken under the lock, keeps the loader alive if another thread
            // replaces the global one during the lookup.
            loader = env->NewLocalRef(g_classLoader);
        }
        loadClass = g_loadClass;
    }
    if (loader == nullptr || loadClass == nullptr) {
        return nullptr;
    }
    // The class loader takes binary names: dots instead of slashes.
    std::string binaryName(className);
    // For example, java/lang/String becomes java.lang.String.
    for (char& c : binaryName) {
        if (c == '/')
            c = '.';
    }
    jstring name = env->NewStringUTF(binaryName.c_str());
    jobject found = name != nullptr ? env->CallObjectMethod(loader, loadClass, name) : nullptr;
    // A class that is not found arrives as an exception. Clearing it lets findClass() go on to its
    // second attempt.
    if (clearException(env)) {
        found = nullptr;
    }
    if (name != nullptr)
        env->DeleteLocalRef(name);
    env->DeleteLocalRef(loader);
    return static_cast<jclass>(found);
}

// Returns a local reference, valid on the calling thread, which the caller releases.
jclass JniHelper::findClass(const char* className) {
    if (className == nullptr) {
        log("JniHelper::findClass() -> no class name");
        return nullptr;
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return nullptr;
    }
    jclass found = findClassThroughLoader(env, className);
    if (found == nullptr) {
        found = env->FindClass(className);
        if (clearException(env)) {
            found = nullptr;
        }
    }
    if (found == nullptr) {
        log("JniHelper::findClass() -> class not found [%s]", className);
    }
    return found;
}

bool JniHelper::getInfo(JniMethodInfo& info, const char* className, const char* methodName, const char* signature,
                        bool isStatic) {
    // Reset first, so after any failure the caller sees no values from an earlier lookup.
    info = JniMethodInfo();
    if (methodName == nullptr || signature == nullptr) {
        log("JniHelper::getMethodInfo() -> no method name or signature");
        return false;
    }
    jclass classID = findClass(className);
    if (classID == nullptr) {
        return false;
    }
    JNIEnv* env = getEnv();
    jmethodID methodID = isStatic ? env->GetStaticMethodID(classID, methodName, signature)
                                  : env->GetMethodID(classID, methodName, signature);
    if (clearException(env) || methodID == nullptr) {
        log("JniHelper::%s() -> method not found [%s.%s %s]", isStatic ? "getStaticMethodInfo" : "getMethodInfo",
            className, methodName, signature);
        // On success the class reference passes to the caller through info; on this path nobody
        // else would release it.
        env->DeleteLocalRef(classID);
        return false;
    }
    // This environment ties the filled info to the current thread.
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    return getInfo(info, className, methodName, signature, true);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature) {
    return getInfo(info, className, methodName, signature, false);
}

std::string JniHelper::jstring2string(jstring text) {
    if (text == nullptr) {
        return std::string();
    }
    JNIEnv* env = getEnv();
    if (env == nullptr) {
        return std::string();
    }
    // The JNI's own UTF form is modified UTF-8, which splits characters outside the
    // BMP (emoji) into two 3-byte halves; the string's own encoder gives real UTF-8.
    std::string result;
    jclass stringClass = env->GetObjectClass(text);
    jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    jstring charset = env->NewStringUTF("UTF-8");
    jbyteArray bytes = nullptr;
    if (getBytes != nullptr && charset != nullptr) {
        bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    }
    if (clearException(env) || bytes == nullptr) {
        log("JniHelper::jstring2string() -> cannot encode the string");
    } else {
        const jsize length = env->GetArrayLength(bytes);
        // The length counts encoded bytes, not characters: a single é takes two.
        result.resize(static_cast<size_t>(length));
        if (length > 0) {
            env->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(&result[0]));
        }
        env->DeleteLocalRef(bytes);
    }
    if (charset != nullptr)
        env->DeleteLocalRef(charset);
    env->DeleteLocalRef(stringClass);
    return result;
}

// Takes the references out under the lock, as setActivity() does, so other threads find either the
// full state or none.
void JniHelper::reset() {
    jobject oldActivity = nullptr;
    jobject oldLoader = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_stateMutex);
        oldActivity = g_activity;
        oldLoader = g_classLoader;
        g_activity = nullptr;
        g_classLoader = nullptr;
        g_loadClass = nullptr;
    }
    // Without stored references there is nothing to delete, and getEnv() would needlessly attach
    // the thread or log a missing VM.
    if (oldActivity != nullptr || oldLoader != nullptr) {
        JNIEnv* env = getEnv();
        deleteGlobal(env, oldActivity);
        deleteGlobal(env, oldLoader);
    }
    // Cleared last, because getEnv() above needs the VM to delete the references.
    g_vm.store(nullptr);
}

} // namespace engine
