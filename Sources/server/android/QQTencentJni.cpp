// The exports the app's Java class QQTencent calls with the Tencent SDK's login
// results. They run on the calling thread (the Java side calls them on the engine
// thread), convert the Java arguments and hand them to the QQ object of the same name.
#include "foundation/android/JniUtils.h"
#include "server/QQ.h"

#include <jni.h>

extern "C" {

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_QQTencent_onLoginComplete(JNIEnv*, jobject, jobject result) {
    QQ::getInstance()->onLoginComplete(JniUtils::jsonObjectToValueMap(result));
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_QQTencent_onLoginCancel(JNIEnv*, jobject) {
    QQ::getInstance()->onLoginCancel();
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_QQTencent_onLoginWarning(JNIEnv*, jobject, jint code) {
    QQ::getInstance()->onLoginWarning(code);
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_QQTencent_onLoginError(JNIEnv*, jobject, jint code, jstring message,
                                                                   jstring detail) {
    QQ::getInstance()->onLoginError(code, JniUtils::toStdString(message), JniUtils::toStdString(detail));
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_QQTencent_onCheckLoginComplete(JNIEnv*, jobject, jobject result) {
    QQ::getInstance()->onCheckLoginComplete(JniUtils::jsonObjectToValueMap(result));
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_QQTencent_onCheckLoginCancel(JNIEnv*, jobject) {
    QQ::getInstance()->onCheckLoginCancel();
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_QQTencent_onCheckLoginWarning(JNIEnv*, jobject, jint code) {
    QQ::getInstance()->onCheckLoginWarning(code);
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_QQTencent_onCheckLoginError(JNIEnv*, jobject, jint code, jstring message,
                                                                        jstring detail) {
    QQ::getInstance()->onCheckLoginError(code, JniUtils::toStdString(message), JniUtils::toStdString(detail));
}

} // extern "C"
