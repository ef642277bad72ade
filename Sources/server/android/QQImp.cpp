#include "server/android/QQImp.h"

#include "engine/JniHelper.h"
#include "foundation/KVLog.h"
#include "foundation/android/JniUtils.h"

namespace {

constexpr const char* kGetter = "getQQ";
constexpr const char* kGetterSignature = "()Lru/dremolin/kvr/QQ;";

} // namespace

QQImp::QQImp(QQ* qq) : _qq(qq) {
    JNIEnv* jni = env();
    jobject activity = engine::JniHelper::getActivity();
    if (jni == nullptr || activity == nullptr) {
        KVLog("QQImp::QQImp() -> no Java activity");
        return;
    }
    const char* where = "QQImp::QQImp()";
    jclass activityClass = jni->GetObjectClass(activity);
    jmethodID getter = jni->GetMethodID(activityClass, kGetter, kGetterSignature);
    jni->DeleteLocalRef(activityClass);
    if (JniUtils::clearException(jni, where) || getter == nullptr) {
        KVLog("QQImp::QQImp() -> the activity has no [%s]", kGetter);
        return;
    }
    jobject object = jni->CallObjectMethod(activity, getter);
    if (JniUtils::clearException(jni, where) || object == nullptr) {
        KVLog("QQImp::QQImp() -> no QQ object");
        return;
    }
    jclass objectClass = jni->GetObjectClass(object);
    _qqObject = jni->NewGlobalRef(object);
    _qqClass = static_cast<jclass>(jni->NewGlobalRef(objectClass));
    jni->DeleteLocalRef(objectClass);
    jni->DeleteLocalRef(object);
}

QQImp::~QQImp() {
    JNIEnv* jni = env();
    if (jni == nullptr) {
        return;
    }
    if (_qqObject != nullptr) {
        jni->DeleteGlobalRef(_qqObject);
    }
    if (_qqClass != nullptr) {
        jni->DeleteGlobalRef(_qqClass);
    }
}

JNIEnv* QQImp::env() const {
    return engine::JniHelper::getJavaVM() != nullptr ? engine::JniHelper::getEnv() : nullptr;
}

jmethodID QQImp::method(JNIEnv* jni, const char* name, const char* signature) const {
    jmethodID id = jni->GetMethodID(_qqClass, name, signature);
    if (JniUtils::clearException(jni, "QQImp::method()") || id == nullptr) {
        KVLog("QQImp::method() -> no method [%s%s]", name, signature);
        return nullptr;
    }
    return id;
}

std::string QQImp::callString(const char* name) {
    JNIEnv* jni = env();
    if (jni == nullptr || _qqObject == nullptr) {
        return std::string();
    }
    jmethodID id = method(jni, name, "()Ljava/lang/String;");
    if (id == nullptr) {
        return std::string();
    }
    auto text = static_cast<jstring>(jni->CallObjectMethod(_qqObject, id));
    if (JniUtils::clearException(jni, name)) {
        return std::string();
    }
    std::string result = JniUtils::toStdString(text);
    if (text != nullptr) {
        jni->DeleteLocalRef(text);
    }
    return result;
}

int QQImp::callInt(const char* name) {
    JNIEnv* jni = env();
    if (jni == nullptr || _qqObject == nullptr) {
        return 0;
    }
    jmethodID id = method(jni, name, "()I");
    if (id == nullptr) {
        return 0;
    }
    const jint value = jni->CallIntMethod(_qqObject, id);
    return JniUtils::clearException(jni, name) ? 0 : static_cast<int>(value);
}

bool QQImp::callBool(const char* name) {
    JNIEnv* jni = env();
    if (jni == nullptr || _qqObject == nullptr) {
        return false;
    }
    jmethodID id = method(jni, name, "()Z");
    if (id == nullptr) {
        return false;
    }
    const jboolean value = jni->CallBooleanMethod(_qqObject, id);
    return !JniUtils::clearException(jni, name) && value == JNI_TRUE;
}

void QQImp::callVoid(const char* name) {
    JNIEnv* jni = env();
    if (jni == nullptr || _qqObject == nullptr) {
        return;
    }
    if (jmethodID id = method(jni, name, "()V")) {
        jni->CallVoidMethod(_qqObject, id);
        JniUtils::clearException(jni, name);
    }
}

void QQImp::setAccessToken(const std::string& token, int expiry) {
    JNIEnv* jni = env();
    if (jni == nullptr || _qqObject == nullptr) {
        return;
    }
    jmethodID id = method(jni, "setAccessToken", "(Ljava/lang/String;I)V");
    jstring text = id != nullptr ? JniUtils::safeCreateJavaUTFString(token) : nullptr;
    if (text == nullptr) {
        return;
    }
    jni->CallVoidMethod(_qqObject, id, text, static_cast<jint>(expiry));
    JniUtils::clearException(jni, "QQImp::setAccessToken()");
    jni->DeleteLocalRef(text);
}

void QQImp::setOpenID(const std::string& openID) {
    JNIEnv* jni = env();
    if (jni == nullptr || _qqObject == nullptr) {
        return;
    }
    jmethodID id = method(jni, "setOpenID", "(Ljava/lang/String;)V");
    jstring text = id != nullptr ? JniUtils::safeCreateJavaUTFString(openID) : nullptr;
    if (text == nullptr) {
        return;
    }
    jni->CallVoidMethod(_qqObject, id, text);
    JniUtils::clearException(jni, "QQImp::setOpenID()");
    jni->DeleteLocalRef(text);
}

void QQImp::logout() { callVoid("logout"); }
