// The exports the app's Java class WeChat calls with the WeChat app's requests and
// responses. They run on the calling thread (the Java side calls them on the engine
// thread), convert the Java arguments and hand them to the WeChat object's handler of
// the same name.
#include "foundation/android/JniUtils.h"
#include "server/WeChat.h"

#include <jni.h>

namespace {

// Builds the value shared by the three request exports. The string is converted to a std::string,
// so the result does not depend on the Java reference, which ends when the export returns.
WeChat::ReqResult request(jint type, jstring openID) {
    WeChat::ReqResult req;
    req.type = type;
    req.openID = JniUtils::toStdString(openID);
    return req;
}

// Holds the part common to the five response exports; whatever else a response carries goes to its
// handler as separate arguments.
WeChat::RespResult response(jint type, jint errCode, jstring errStr) {
    WeChat::RespResult resp;
    resp.type = type;
    resp.errCode = errCode;
    resp.errStr = JniUtils::toStdString(errStr);
    return resp;
}

} // namespace

extern "C" {

// The VM finds these functions by name: Java_, the package and class with underscores for dots,
// then the method. Renaming one side alone, or dropping extern "C", breaks the link, and the Java
// call then throws UnsatisfiedLinkError. The unnamed jobject is the Java object whose native
// method was called.
JNIEXPORT void JNICALL Java_ru_dremolin_kvr_WeChat_onGetMessageFromWXReq(JNIEnv*, jobject, jint type, jstring openID) {
    WeChat::getInstance()->onGetMessageFromWXReq(request(type, openID));
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_WeChat_onShowMessageFromWXReq(JNIEnv*, jobject, jint type, jstring openID) {
    WeChat::getInstance()->onShowMessageFromWXReq(request(type, openID));
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_WeChat_onLaunchFromWXReq(JNIEnv*, jobject, jint type, jstring openID) {
    WeChat::getInstance()->onLaunchFromWXReq(request(type, openID));
}

// errCode and errStr travel inside the response, while returnKey follows as its own argument.
JNIEXPORT void JNICALL Java_ru_dremolin_kvr_WeChat_onPayResp(JNIEnv*, jobject, jint type, jint errCode, jstring errStr,
                                                             jstring returnKey) {
    WeChat::getInstance()->onPayResp(response(type, errCode, errStr), JniUtils::toStdString(returnKey));
}

// The one response export with nothing beyond the common three fields.
JNIEXPORT void JNICALL Java_ru_dremolin_kvr_WeChat_onOfflinePayResp(JNIEnv*, jobject, jint type, jint errCode,
                                                                    jstring errStr) {
    WeChat::getInstance()->onOfflinePayResp(response(type, errCode, errStr));
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_WeChat_onNontaxPayResp(JNIEnv*, jobject, jint type, jint errCode,
                                                                   jstring errStr, jstring wxOrderID) {
    WeChat::getInstance()->onNontaxPayResp(response(type, errCode, errStr), JniUtils::toStdString(wxOrderID));
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_WeChat_onPayInsuranceResp(JNIEnv*, jobject, jint type, jint errCode,
                                                                      jstring errStr, jstring wxOrderID) {
    WeChat::getInstance()->onPayInsuranceResp(response(type, errCode, errStr), JniUtils::toStdString(wxOrderID));
}

// The last four parameters are all strings of one type, so the compiler would not notice a swap;
// their order has to match the Java declaration.
JNIEXPORT void JNICALL Java_ru_dremolin_kvr_WeChat_onAuthResp(JNIEnv*, jobject, jint type, jint errCode, jstring errStr,
                                                              jstring code, jstring state, jstring lang,
                                                              jstring country) {
    WeChat::getInstance()->onAuthResp(response(type, errCode, errStr), JniUtils::toStdString(code),
                                      JniUtils::toStdString(state), JniUtils::toStdString(lang),
                                      JniUtils::toStdString(country));
}

} // extern "C"
