#include "foundation/android/CrashlyticsProxy.h"

#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "foundation/android/JniUtils.h"

#include <dlfcn.h>

#include <cstring>
#include <mutex>
#include <string>

namespace {

using InitFunction = void* (*)();
using LogFunction = void (*)(void*, const char*);
using SetFunction = void (*)(void*, const char*, const char*);

// Calls into the library run under the mutex, so reset() cannot close it under a
// caller on another thread. Nothing here logs through KVLog, which calls back in.
struct Reporter {
    std::mutex mutex;
    void* library = nullptr;
    void* context = nullptr;
    LogFunction log = nullptr;
    SetFunction set = nullptr;
};

// Never destroyed: KVLog may still run from other objects' destructors at exit.
Reporter& reporter() {
    static Reporter* instance = new Reporter();
    return *instance;
}

// Expects the mutex held.
void closeLibrary(Reporter& r) {
    if (r.library != nullptr) {
        dlclose(r.library);
    }
    r.library = nullptr;
    r.context = nullptr;
    r.log = nullptr;
    r.set = nullptr;
}

// The folder of the library this code is in, with a trailing "/", or "".
std::string ownFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&closeLibrary), &info) == 0 || info.dli_fname == nullptr) {
        return std::string();
    }
    const std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A bare name is looked up beside the product first, as the product's own run path
// would. The loader cannot always do that itself: a sanitizer that intercepts dlopen
// becomes the caller whose run path is used.
void* openLibrary(const char* name) {
    if (std::strchr(name, '/') == nullptr) {
        const std::string folder = ownFolder();
        if (!folder.empty()) {
            if (void* library = dlopen((folder + name).c_str(), RTLD_NOW | RTLD_LOCAL)) {
                return library;
            }
        }
    }
    return dlopen(name, RTLD_NOW | RTLD_LOCAL);
}

template <typename Function> Function entryPoint(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

void CrashlyticsProxy::init() { init(kLibraryName); }

void CrashlyticsProxy::init(const char* libraryName) {
    Reporter& r = reporter();
    std::lock_guard<std::mutex> lock(r.mutex);
    closeLibrary(r);
    if (libraryName == nullptr) {
        return;
    }
    void* library = openLibrary(libraryName);
    if (library == nullptr) {
        engine::log("CrashlyticsProxy::init() -> library not loaded [%s]", libraryName);
        return;
    }
    auto start = entryPoint<InitFunction>(library, "crashlytics_init");
    auto log = entryPoint<LogFunction>(library, "crashlytics_log");
    auto set = entryPoint<SetFunction>(library, "crashlytics_set");
    if (start == nullptr || log == nullptr || set == nullptr) {
        engine::log("CrashlyticsProxy::init() -> entry point missing [%s]", libraryName);
        dlclose(library);
        return;
    }
    void* context = start();
    if (context == nullptr) {
        engine::log("CrashlyticsProxy::init() -> the crash reporter did not start [%s]", libraryName);
        dlclose(library);
        return;
    }
    r.library = library;
    r.context = context;
    r.log = log;
    r.set = set;
}

void CrashlyticsProxy::log(const char* text) {
    if (text == nullptr) {
        return;
    }
    Reporter& r = reporter();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.log != nullptr) {
        r.log(r.context, text);
    }
}

void CrashlyticsProxy::setValue(const char* key, const char* value) {
    if (key == nullptr || value == nullptr) {
        return;
    }
    Reporter& r = reporter();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.set != nullptr) {
        r.set(r.context, key, value);
    }
}

void CrashlyticsProxy::logError(const char* text) {
    if (text == nullptr) {
        return;
    }
    jobject activity = engine::JniHelper::getActivity();
    if (activity == nullptr) {
        return;
    }
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getMethodInfo(info, kActivityClass, kLogErrorMethod, kLogErrorSignature)) {
        return;
    }
    JNIEnv* env = info.env;
    // Calling a method on an object of another class is undefined in JNI.
    if (!env->IsInstanceOf(activity, info.classID)) {
        engine::log("CrashlyticsProxy::logError() -> the activity is not an [%s]", kActivityClass);
        env->DeleteLocalRef(info.classID);
        return;
    }
    // The report carries device names and player texts: real UTF-8, emoji included.
    jstring javaText = JniUtils::safeCreateJavaUTFString(text);
    if (javaText != nullptr) {
        env->CallVoidMethod(activity, info.methodID, javaText);
        env->DeleteLocalRef(javaText);
    }
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        engine::log("CrashlyticsProxy::logError() -> the activity threw");
    }
    env->DeleteLocalRef(info.classID);
}

bool CrashlyticsProxy::isActive() {
    Reporter& r = reporter();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.library != nullptr;
}

void CrashlyticsProxy::reset() {
    Reporter& r = reporter();
    std::lock_guard<std::mutex> lock(r.mutex);
    closeLibrary(r);
}
