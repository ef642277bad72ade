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

void deleteLocal(JNIEnv* env, jobject object) {
    if (object != nullptr) {
        env->DeleteLocalRef(object);
    }
}

// One string getter of the account; "" for null or a failure.
std::string accountString(JNIEnv* env, jobject account, const char* name, const char* caller) {
    jclass accountClass = env->GetObjectClass(account);
    jmethodID id = accountClass != nullptr ? env->GetMethodID(accountClass, name, "()Ljava/lang/String;") : nullptr;
    deleteLocal(env, accountClass);
    if (JniUtils::clearException(env, caller) || id == nullptr) {
        KVLog("%s -> no account method [%s]", caller, name);
        return std::string();
    }
    auto text = static_cast<jstring>(env->CallObjectMethod(account, id));
    if (JniUtils::clearException(env, caller)) {
        return std::string();
    }
    std::string result = JniUtils::toStdString(text);
    deleteLocal(env, text);
    return result;
}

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
        deleteLocal(env, activityClass);
        return;
    }
    jmethodID getter = env->GetMethodID(activityClass, "getGooglePlay", "()Lru/dremolin/kvr/GooglePlay;");
    deleteLocal(env, activityClass);
    if (JniUtils::clearException(env, caller) || getter == nullptr) {
        KVLog("%s -> cannot get java method info", caller);
        return;
    }
    jobject object = env->CallObjectMethod(activity, getter);
    if (JniUtils::clearException(env, caller) || object == nullptr) {
        deleteLocal(env, object);
        return;
    }
    jclass objectClass = env->GetObjectClass(object);
    googlePlay = env->NewGlobalRef(object);
    googlePlayClass = static_cast<jclass>(env->NewGlobalRef(objectClass));
    deleteLocal(env, objectClass);
    deleteLocal(env, object);
}

GooglePlayImp::~GooglePlayImp() {
    JNIEnv* env = engine::JniHelper::getEnv();
    if (env != nullptr) {
        if (googlePlay != nullptr) {
            env->DeleteGlobalRef(googlePlay);
        }
        if (googlePlayClass != nullptr) {
            env->DeleteGlobalRef(googlePlayClass);
        }
    }
    googlePlay = nullptr;
    googlePlayClass = nullptr;
}

void GooglePlayImp::callVoid(const char* name, const char* caller) {
    JNIEnv* env = googlePlay != nullptr ? engine::JniHelper::getEnv() : nullptr;
    if (env == nullptr) {
        KVLog("%s -> no Java GooglePlay object", caller);
        return;
    }
    jmethodID id = env->GetMethodID(googlePlayClass, name, "()V");
    if (JniUtils::clearException(env, caller) || id == nullptr) {
        KVLog("%s -> no method [%s]", caller, name);
        return;
    }
    env->CallVoidMethod(googlePlay, id);
    JniUtils::clearException(env, caller);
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
    jmethodID getAccount = env->GetMethodID(googlePlayClass, "getAccount", kAccountSignature);
    if (JniUtils::clearException(env, caller) || getAccount == nullptr) {
        KVLog("%s -> no method [getAccount]", caller);
        return;
    }
    jobject account = env->CallObjectMethod(googlePlay, getAccount);
    if (JniUtils::clearException(env, caller) || account == nullptr) {
        deleteLocal(env, account);
        return;
    }
    idToken = accountString(env, account, "getIdToken", caller);
    profile.id = accountString(env, account, "getId", caller);
    profile.name = accountString(env, account, "getDisplayName", caller);
    profile.email = accountString(env, account, "getEmail", caller);
    deleteLocal(env, account);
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
