#include "server/android/GooglePlayImp.h"

#include "engine/Director.h"
#include "engine/JniHelper.h"
#include "engine/Scheduler.h"
#include "foundation/KVLog.h"
#include "foundation/android/JniUtils.h"
#include "server/GooglePlay.h"

#include <functional>
#include <utility>

namespace {

constexpr const char* kAccountSignature = "()Lcom/google/android/gms/auth/api/signin/GoogleSignInAccount;";

// Java calls arrive on a Java thread: the work runs on the engine thread, and only
// while a Google Play client exists then.
void performWithImp(std::function<void(GooglePlayImp*)> work) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread([work = std::move(work)]() {
        if (GooglePlay::_instance != nullptr) {
            work(GooglePlay::_instance->getImp());
        }
    });
}

} // namespace

GooglePlayImp::GooglePlayImp(GooglePlay* owner) : client(owner) {
    const char* caller = "GooglePlayImp::GooglePlayImp()";
    JNIEnv* env = engine::JniHelper::getEnv();
    if (env == nullptr) {
        KVLog("%s -> no Java VM", caller);
        return;
    }
    jobject activity = engine::JniHelper::getActivity();
    jclass activityClass = JniUtils::loadClass(kActivityClass);
    if (activity == nullptr || activityClass == nullptr || !env->IsInstanceOf(activity, activityClass)) {
        KVLog("%s -> no activity of class [%s]", caller, kActivityClass);
        JniUtils::deleteLocalRef(env, activityClass);
        return;
    }
    jmethodID getter = env->GetMethodID(activityClass, "getGooglePlay", "()Lru/dremolin/kvr/GooglePlay;");
    JniUtils::deleteLocalRef(env, activityClass);
    if (JniUtils::clearException(env, caller) || getter == nullptr) {
        KVLog("%s -> cannot get java method info", caller);
        return;
    }
    jobject object = env->CallObjectMethod(activity, getter);
    if (JniUtils::clearException(env, caller) || object == nullptr) {
        JniUtils::deleteLocalRef(env, object);
        return;
    }
    googlePlay = env->NewGlobalRef(object);
    JniUtils::deleteLocalRef(env, object);
}

GooglePlayImp::~GooglePlayImp() {
    JniUtils::deleteGlobalRef(engine::JniHelper::getEnv(), googlePlay);
    googlePlay = nullptr;
}

void GooglePlayImp::callVoid(const char* name, const char* caller) {
    JNIEnv* env = googlePlay != nullptr ? engine::JniHelper::getEnv() : nullptr;
    if (env == nullptr) {
        KVLog("%s -> no Java GooglePlay object", caller);
        return;
    }
    JniUtils::callVoidMethod(env, googlePlay, name, caller);
}

void GooglePlayImp::login() { callVoid("login", "GooglePlayImp::login()"); }

void GooglePlayImp::logout() { callVoid("logout", "GooglePlayImp::logout()"); }

void GooglePlayImp::doFetchProfile() {
    const char* caller = "GooglePlayImp::doFetchProfile()";
    idToken.clear();
    profile = SocialClient::Profile();
    JNIEnv* env = googlePlay != nullptr ? engine::JniHelper::getEnv() : nullptr;
    if (env == nullptr) {
        KVLog("%s -> no Java GooglePlay object", caller);
        return;
    }
    jobject account = JniUtils::callObjectMethod(env, googlePlay, "getAccount", kAccountSignature, caller);
    if (account == nullptr) {
        return;
    }
    idToken = JniUtils::callStringMethod(env, account, "getIdToken", caller);
    profile.id = JniUtils::callStringMethod(env, account, "getId", caller);
    profile.name = JniUtils::callStringMethod(env, account, "getDisplayName", caller);
    profile.email = JniUtils::callStringMethod(env, account, "getEmail", caller);
    JniUtils::deleteLocalRef(env, account);
}

void GooglePlayImp::onLogin(bool success, bool cancelled) {
    idToken.clear();
    profile = SocialClient::Profile();
    doFetchProfile();
    client->onAccessTokenChanged();
    client->onFetchProfile(profile);
    client->onLogin(success, cancelled);
}

void GooglePlayImp::onLogout() {
    idToken.clear();
    profile = SocialClient::Profile();
    client->onAccessTokenChanged();
    client->onFetchProfile(profile);
}

// ---- The callbacks of the Java GooglePlay object.

extern "C" {

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_GooglePlay_nativeOnLogin(JNIEnv*, jobject, jboolean success,
                                                                     jboolean cancelled) {
    const bool succeeded = success == JNI_TRUE;
    const bool wasCancelled = cancelled == JNI_TRUE;
    performWithImp([succeeded, wasCancelled](GooglePlayImp* imp) { imp->onLogin(succeeded, wasCancelled); });
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_GooglePlay_nativeOnLogout(JNIEnv*, jobject) {
    performWithImp([](GooglePlayImp* imp) { imp->onLogout(); });
}

} // extern "C"
