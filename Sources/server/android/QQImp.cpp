#include "server/android/QQImp.h"

#include "engine/JniHelper.h"
#include "foundation/android/JniUtils.h"

namespace {

constexpr const char* kGetter = "getQQ";
constexpr const char* kGetterSignature = "()Lru/dremolin/kvr/QQ;";

} // namespace

QQImp::QQImp(QQ* qq) : _qq(qq) {
    _qqObject = JniUtils::newActivityObjectRef(env(), kGetter, kGetterSignature, "QQImp::QQImp()");
}

QQImp::~QQImp() { JniUtils::deleteGlobalRef(env(), _qqObject); }

JNIEnv* QQImp::env() const { return engine::JniHelper::getJavaVM() != nullptr ? engine::JniHelper::getEnv() : nullptr; }

std::string QQImp::callString(const char* name) {
    JNIEnv* jni = env();
    return jni != nullptr && _qqObject != nullptr
               ? JniUtils::callStringMethod(jni, _qqObject, name, "QQImp::callString()")
               : std::string();
}

int QQImp::callInt(const char* name) {
    JNIEnv* jni = env();
    return jni != nullptr && _qqObject != nullptr ? JniUtils::callIntMethod(jni, _qqObject, name, "QQImp::callInt()")
                                                  : 0;
}

bool QQImp::callBool(const char* name) {
    JNIEnv* jni = env();
    return jni != nullptr && _qqObject != nullptr &&
           JniUtils::callBooleanMethod(jni, _qqObject, name, "QQImp::callBool()");
}

void QQImp::callVoid(const char* name) {
    JNIEnv* jni = env();
    if (jni != nullptr && _qqObject != nullptr) {
        JniUtils::callVoidMethod(jni, _qqObject, name, "QQImp::callVoid()");
    }
}

void QQImp::setAccessToken(const std::string& token, int expiry) {
    JNIEnv* jni = env();
    if (jni == nullptr || _qqObject == nullptr) {
        return;
    }
    jmethodID id =
        JniUtils::getMethod(jni, _qqObject, "setAccessToken", "(Ljava/lang/String;I)V", "QQImp::setAccessToken()");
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
    jmethodID id = JniUtils::getMethod(jni, _qqObject, "setOpenID", "(Ljava/lang/String;)V", "QQImp::setOpenID()");
    jstring text = id != nullptr ? JniUtils::safeCreateJavaUTFString(openID) : nullptr;
    if (text == nullptr) {
        return;
    }
    jni->CallVoidMethod(_qqObject, id, text);
    JniUtils::clearException(jni, "QQImp::setOpenID()");
    jni->DeleteLocalRef(text);
}

void QQImp::logout() { callVoid("logout"); }
