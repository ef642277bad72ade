/*
 * Bridges the Facebook client to the Java Facebook object over JNI. The constructor fetches that
 * object from the activity and keeps a global reference, which the outgoing calls use after
 * bridgeEnv() has confirmed it exists. Answers come back through the exported functions at the
 * end, which copy what they need out of the Java arguments and queue the rest through
 * performWithClient(), so that the client is touched on the engine thread.
 */
#include "server/android/FacebookImp.h"

#include "engine/Director.h"
#include "engine/JniHelper.h"
#include "engine/Scheduler.h"
#include "foundation/KVLog.h"
#include "foundation/android/JniUtils.h"
#include "server/Facebook.h"

#include <functional>
#include <utility>

namespace {

// The environment for a call into the Java object, or null when there is none.
JNIEnv* bridgeEnv(const FacebookImp* imp, const char* caller) {
    // Testing the reference first lets callers use `facebook` without a check of their own once
    // they get a non-null environment.
    if (!imp->hasJavaObject()) {
        KVLog("%s -> no Java Facebook object", caller);
        return nullptr;
    }
    return engine::JniHelper::getEnv();
}

// Java calls arrive on a Java thread: the work runs on the engine thread, and only
// while a Facebook client exists then.
void performWithClient(std::function<void(Facebook*)> work) {
    // The work outlives this call, so it is moved into the queued function. The instance is read
    // inside that function because the client may be destroyed between queuing and running.
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread([work = std::move(work)]() {
        if (Facebook::_instance != nullptr) {
            work(Facebook::_instance);
        }
    });
}

} // namespace

// Each failure on the way is logged and leaves `facebook` null, which hasJavaObject() reports and
// the later calls take as a reason to do nothing.
FacebookImp::FacebookImp(SocialClient* owner) : client(owner) {
    const char* caller = "FacebookImp::FacebookImp()";
    if (engine::JniHelper::getJavaVM() == nullptr) {
        KVLog("%s -> no Java VM", caller);
        return;
    }
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getMethodInfo(info, kActivityClass, "getFacebook", "()Lru/dremolin/kvr/Facebook;")) {
        KVLog("%s -> cannot get java method info", caller);
        return;
    }
    jobject activity = engine::JniHelper::getActivity();
    // The method id was looked up in kActivityClass, and JNI allows it only on an object of that
    // class or a subclass, so the activity's type is checked before the call.
    if (activity != nullptr && info.env->IsInstanceOf(activity, info.classID)) {
        jobject object = info.env->CallObjectMethod(activity, info.methodID);
        if (!JniUtils::clearException(info.env, caller) && object != nullptr) {
            // The local reference is good only for the current native call and thread; the global
            // one keeps the Java object reachable until the destructor releases it.
            facebook = info.env->NewGlobalRef(object);
        }
        JniUtils::deleteLocalRef(info.env, object);
    } else {
        KVLog("%s -> no activity of class [%s]", caller, kActivityClass);
    }
    info.env->DeleteLocalRef(info.classID);
}

FacebookImp::~FacebookImp() {
    if (facebook != nullptr) {
        // A global reference is not released by the Java VM on its own; leaving it would keep the
        // Java object from being collected.
        JniUtils::deleteGlobalRef(engine::JniHelper::getEnv(), facebook);
        facebook = nullptr;
    }
}

bool FacebookImp::isLoggedIn() const {
    const char* caller = "FacebookImp::isLoggedIn()";
    JNIEnv* env = bridgeEnv(this, caller);
    // Without an environment the && stops before the Java call, and the answer is false: signed
    // out.
    return env != nullptr && JniUtils::callBooleanMethod(env, facebook, "isLoggedIn", caller);
}

void FacebookImp::login() {
    const char* caller = "FacebookImp::login()";
    if (JNIEnv* env = bridgeEnv(this, caller)) {
        JniUtils::callVoidMethod(env, facebook, "login", caller);
    }
}

void FacebookImp::logout() {
    const char* caller = "FacebookImp::logout()";
    if (JNIEnv* env = bridgeEnv(this, caller)) {
        JniUtils::callVoidMethod(env, facebook, "logout", caller);
    }
}

VariantMap FacebookImp::getAccessToken() const {
    const char* caller = "FacebookImp::getAccessToken()";
    JNIEnv* env = bridgeEnv(this, caller);
    jobject bundle = env != nullptr
                         ? JniUtils::callObjectMethod(env, facebook, "getAccessToken", "()Landroid/os/Bundle;", caller)
                         : nullptr;
    VariantMap values = JniUtils::bundleToValueMap(bundle);
    JniUtils::deleteLocalRef(env, bundle);
    return values;
}

void FacebookImp::api(const std::string& path, const VariantMap& params, const std::string& requestTag) {
    const char* caller = "FacebookImp::api()";
    JNIEnv* env = bridgeEnv(this, caller);
    // Takes a String, a Bundle and a String and returns void. It must match the Java method
    // exactly, or the lookup finds nothing and the request is dropped.
    const char* signature = "(Ljava/lang/String;Landroid/os/Bundle;Ljava/lang/String;)V";
    jmethodID id = env != nullptr ? JniUtils::getMethod(env, facebook, "api", signature, caller) : nullptr;
    if (id == nullptr) {
        return;
    }
    // The Java arguments are made only after the method is found, so the early return above has no
    // references to release.
    jstring jpath = JniUtils::safeCreateJavaUTFString(path);
    jobject jparams = JniUtils::valueMapToBundle(params);
    jstring jtag = JniUtils::safeCreateJavaUTFString(requestTag);
    // One argument that could not be made cancels the request, while the releases below still run
    // for those that were.
    if (jpath != nullptr && jparams != nullptr && jtag != nullptr) {
        env->CallVoidMethod(facebook, id, jpath, jparams, jtag);
        JniUtils::clearException(env, caller);
    }
    JniUtils::deleteLocalRef(env, jtag);
    JniUtils::deleteLocalRef(env, jparams);
    JniUtils::deleteLocalRef(env, jpath);
}

// ---- The callbacks of the Java Facebook object.

extern "C" {

// The token itself is read again through getAccessToken(); it is neither kept nor logged here.
JNIEXPORT void JNICALL Java_ru_dremolin_kvr_Facebook_nativeOnAccessTokenChanged(JNIEnv*, jobject, jstring) {
    performWithClient([](Facebook* client) { client->onAccessTokenChanged(); });
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_Facebook_nativeOnLogin(JNIEnv*, jobject, jboolean success,
                                                                   jboolean cancelled) {
    const bool succeeded = success == JNI_TRUE;
    const bool wasCancelled = cancelled == JNI_TRUE;
    performWithClient([succeeded, wasCancelled](Facebook* client) { client->onLogin(succeeded, wasCancelled); });
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_Facebook_nativeOnFetchProfile(JNIEnv*, jobject, jint, jstring,
                                                                          jobject data) {
    // The bundle must be read here, on the Java thread: its reference ends when this function
    // returns. Only the copied values travel to the engine thread.
    VariantMap values = JniUtils::bundleToValueMap(data);
    performWithClient(
        [values = std::move(values)](Facebook* client) { client->onFetchProfile(Facebook::profileFromData(values)); });
}

// The answer of a generic request is not used.
JNIEXPORT void JNICALL Java_ru_dremolin_kvr_Facebook_nativeOnApiResponse(JNIEnv*, jobject, jint, jstring, jstring,
                                                                         jobject) {
    performWithClient([](Facebook*) {});
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_Facebook_nativeOnProfileChanged(JNIEnv*, jobject) {}

} // extern "C"
