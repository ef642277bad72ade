/*
 * Carries analytics events over JNI to methods of the app's activity. Each logging call first
 * resolves its method through ActivityMethod, then converts its arguments to Java objects, makes
 * the call, clears a Java exception and deletes the local references it made. AppsFlyer parameters
 * become a TreeMap of strings built here, while Firebase parameters become a Bundle built by
 * JniUtils. If resolving or converting fails, the event is dropped.
 */
#include "server/GameAnalyticsImp.h"

#include "engine/JniHelper.h"
#include "foundation/KVLog.h"
#include "foundation/android/JniUtils.h"

namespace {

// The activity's method, ready to call; empty (and logged) without a VM, an activity
// of the right class or the method.
struct ActivityMethod {
    // The three fields are set together or all stay null, so testing `method` alone is enough for
    // ready().
    JNIEnv* env = nullptr;
    jobject activity = nullptr;
    jmethodID method = nullptr;

    // The VM is checked before the lookup. `name` and `signature` must match the Java method
    // exactly, because JNI finds methods by both; `caller` only labels the log.
    ActivityMethod(const char* name, const char* signature, const char* caller) {
        if (engine::JniHelper::getJavaVM() == nullptr) {
            KVLog("%s -> no Java VM", caller);
            return;
        }
        engine::JniMethodInfo info;
        if (!engine::JniHelper::getMethodInfo(info, GameAnalyticsImp::kActivityClass, name, signature)) {
            KVLog("%s -> cannot get java method info", caller);
            return;
        }
        jobject candidate = engine::JniHelper::getActivity();
        // Calling a method on an object of another class is undefined in JNI.
        if (candidate != nullptr && info.env->IsInstanceOf(candidate, info.classID)) {
            env = info.env;
            activity = candidate;
            method = info.methodID;
        } else {
            KVLog("%s -> no activity of class [%s]", caller, GameAnalyticsImp::kActivityClass);
        }
        // Runs whether or not the activity matched, as the lookup's class reference is no longer
        // needed. The method id is not a reference and stays valid while the class is loaded.
        info.env->DeleteLocalRef(info.classID);
    }

    bool ready() const { return method != nullptr; }
};

} // namespace

void GameAnalyticsImp::logAppsFlyerEvent(const std::string& name, const VariantMap& parameters) {
    const char* caller = "GameAnalyticsImp::logAppsFlyerEvent()";
    ActivityMethod call("logAppsFlyerEvent", "(Ljava/lang/String;Ljava/util/Map;)V", caller);
    if (!call.ready()) {
        return;
    }
    jstring jname = JniUtils::safeCreateJavaUTFString(name);
    jobject map = valueMapToJavaMap(parameters);
    // Either conversion may fail on its own, so the call needs both results, while the cleanup
    // below tests each one separately.
    if (jname != nullptr && map != nullptr) {
        call.env->CallVoidMethod(call.activity, call.method, jname, map);
        // A Java exception stays pending after the call returns, and most JNI functions must not
        // be called until it is cleared.
        JniUtils::clearException(call.env, caller);
    }
    if (map != nullptr)
        call.env->DeleteLocalRef(map);
    if (jname != nullptr)
        call.env->DeleteLocalRef(jname);
}

void GameAnalyticsImp::logFirebaseEvent(const std::string& name, const VariantMap& parameters) {
    const char* caller = "GameAnalyticsImp::logFirebaseEvent()";
    ActivityMethod call("logFirebaseEvent", "(Ljava/lang/String;Landroid/os/Bundle;)V", caller);
    if (!call.ready()) {
        return;
    }
    jstring jname = JniUtils::safeCreateJavaUTFString(name);
    jobject bundle = JniUtils::valueMapToBundle(parameters);
    if (jname != nullptr && bundle != nullptr) {
        call.env->CallVoidMethod(call.activity, call.method, jname, bundle);
        JniUtils::clearException(call.env, caller);
    }
    if (bundle != nullptr)
        call.env->DeleteLocalRef(bundle);
    if (jname != nullptr)
        call.env->DeleteLocalRef(jname);
}

// The prices go as primitive floats, the "FF" in the signature, so unlike the other two events
// this one needs no parameter map.
void GameAnalyticsImp::logAppsFlyerPurchaseEvent(const std::string& product, float price, float revenue,
                                                 const std::string& currency) {
    const char* caller = "GameAnalyticsImp::logAppsFlyerPurchaseEvent()";
    ActivityMethod call("logAppsFlyerPurchaseEvent", "(Ljava/lang/String;FFLjava/lang/String;)V", caller);
    if (!call.ready()) {
        return;
    }
    jstring jproduct = JniUtils::safeCreateJavaUTFString(product);
    jstring jcurrency = JniUtils::safeCreateJavaUTFString(currency);
    if (jproduct != nullptr && jcurrency != nullptr) {
        call.env->CallVoidMethod(call.activity, call.method, jproduct, static_cast<jfloat>(price),
                                 static_cast<jfloat>(revenue), jcurrency);
        JniUtils::clearException(call.env, caller);
    }
    if (jcurrency != nullptr)
        call.env->DeleteLocalRef(jcurrency);
    if (jproduct != nullptr)
        call.env->DeleteLocalRef(jproduct);
}

void GameAnalyticsImp::handleOpenURL(const std::string&) {}

jobject GameAnalyticsImp::valueMapToJavaMap(const VariantMap& map) {
    JNIEnv* env = engine::JniHelper::getEnv();
    const char* where = "GameAnalyticsImp::valueMapToJavaMap()";
    if (env == nullptr) {
        KVLog("%s -> no Java VM", where);
        return nullptr;
    }
    // The frame owns every local reference made below, so each early return releases the class and
    // the map without cleanup code of its own.
    JniUtils::LocalFrame frame(env, where);
    if (!frame.active()) {
        return nullptr;
    }
    jclass mapClass = JniUtils::loadClass("java/util/TreeMap");
    jmethodID init = mapClass ? env->GetMethodID(mapClass, "<init>", "()V") : nullptr;
    jmethodID put = mapClass
                        ? env->GetMethodID(mapClass, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;")
                        : nullptr;
    if (JniUtils::clearException(env, where) || init == nullptr || put == nullptr) {
        return nullptr;
    }
    jobject result = env->NewObject(mapClass, init);
    if (JniUtils::clearException(env, where) || result == nullptr) {
        return nullptr;
    }
    for (const auto& entry : map) {
        jstring key = JniUtils::safeCreateJavaUTFString(entry.first);
        // Numbers and booleans are turned into text here, so the Java side receives a string even
        // for "af_success".
        jstring value = JniUtils::safeCreateJavaUTFString(entry.second.asString());
        if (key != nullptr && value != nullptr) {
            // put() returns the value the key held before, a new local reference when not null,
            // which is deleted as well.
            jobject previous = env->CallObjectMethod(result, put, key, value);
            JniUtils::clearException(env, where);
            if (previous != nullptr)
                env->DeleteLocalRef(previous);
        }
        // References are freed on each pass rather than left to the frame, so a large map does not
        // pile them up.
        if (value != nullptr)
            env->DeleteLocalRef(value);
        if (key != nullptr)
            env->DeleteLocalRef(key);
    }
    // Popping with `result` closes the frame and hands back a reference valid for the caller, who
    // must delete it.
    return frame.pop(result);
}
