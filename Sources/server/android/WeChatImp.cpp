/*
 * Turns C++ requests into calls on one Java object, fetched from the activity at construction and
 * held until destruction. Most requests carry only strings and share callWithStrings(), which
 * looks the method up, converts the texts, makes the call and frees the local references. payReq()
 * goes through the same steps itself because a long stands among its strings. Only
 * isAppInstalled() brings an answer back.
 */
#include "server/android/WeChatImp.h"

#include "engine/JniHelper.h"
#include "foundation/android/JniUtils.h"

#include <vector>

namespace {

constexpr const char* kGetter = "getWeChat";
constexpr const char* kGetterSignature = "()Lru/dremolin/kvr/WeChat;";

} // namespace

WeChatImp::WeChatImp(WeChat* weChat) : _weChat(weChat) {
    _weChatObject = JniUtils::newActivityObjectRef(env(), kGetter, kGetterSignature, "WeChatImp::WeChatImp()");
}

// Gives back the reference taken in the constructor. Copying is deleted in the class, so two
// bridges cannot release the same one.
WeChatImp::~WeChatImp() { JniUtils::deleteGlobalRef(env(), _weChatObject); }

JNIEnv* WeChatImp::env() const {
    return engine::JniHelper::getJavaVM() != nullptr ? engine::JniHelper::getEnv() : nullptr;
}

jmethodID WeChatImp::method(JNIEnv* jni, const char* name, const char* signature) const {
    return JniUtils::getMethod(jni, _weChatObject, name, signature, "WeChatImp::method()");
}

// The texts must stand in the order of the signature's parameters and match their number, since
// JNI reads the argument array by the signature alone. The pointers refer to the caller's strings
// and are used only during the call.
void WeChatImp::callWithStrings(const char* name, const char* signature,
                                std::initializer_list<const std::string*> texts) {
    JNIEnv* jni = env();
    if (jni == nullptr || _weChatObject == nullptr) {
        return;
    }
    jmethodID id = method(jni, name, signature);
    if (id == nullptr) {
        return;
    }
    std::vector<jvalue> arguments;
    bool complete = true;
    for (const std::string* text : texts) {
        jvalue value{};
        value.l = JniUtils::safeCreateJavaUTFString(*text);
        // A failed text is stored as well and the loop goes on, so one flag decides about the call
        // and the cleanup below sees each reference that was made.
        complete = complete && value.l != nullptr;
        arguments.push_back(value);
    }
    if (complete) {
        if (arguments.empty()) {
            jni->CallVoidMethod(_weChatObject, id);
        } else {
            jni->CallVoidMethodA(_weChatObject, id, arguments.data());
        }
        JniUtils::clearException(jni, name);
    }
    for (const jvalue& value : arguments) {
        if (value.l != nullptr) {
            jni->DeleteLocalRef(value.l);
        }
    }
}

void WeChatImp::registerApp(const std::string& appID) {
    callWithStrings("registerApp", "(Ljava/lang/String;)V", {&appID});
}

bool WeChatImp::isAppInstalled() {
    JNIEnv* jni = env();
    return jni != nullptr && _weChatObject != nullptr &&
           JniUtils::callBooleanMethod(jni, _weChatObject, "isAppInstalled", "WeChatImp::isAppInstalled()");
}

void WeChatImp::openApp() { callWithStrings("openApp", "()V", {}); }

void WeChatImp::payReq(const std::string& partnerID, const std::string& prepayID, const std::string& nonce,
                       uint32_t timeStamp, const std::string& package, const std::string& sign) {
    JNIEnv* jni = env();
    if (jni == nullptr || _weChatObject == nullptr) {
        return;
    }
    jmethodID id =
        method(jni, "payReq",
               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;JLjava/lang/String;Ljava/lang/String;)V");
    if (id == nullptr) {
        return;
    }
    jstring texts[] = {JniUtils::safeCreateJavaUTFString(partnerID), JniUtils::safeCreateJavaUTFString(prepayID),
                       JniUtils::safeCreateJavaUTFString(nonce), JniUtils::safeCreateJavaUTFString(package),
                       JniUtils::safeCreateJavaUTFString(sign)};
    bool complete = true;
    for (jstring text : texts) {
        complete = complete && text != nullptr;
    }
    // The stamp is the fourth Java parameter, between texts[2] and texts[3]. Its cast matters in C
    // varargs, where "J" reads 64 bits; as a Java int, 3000000000 would arrive as -1294967296.
    if (complete) {
        // The unsigned stamp fits a Java long whole.
        jni->CallVoidMethod(_weChatObject, id, texts[0], texts[1], texts[2], static_cast<jlong>(timeStamp), texts[3],
                            texts[4]);
        JniUtils::clearException(jni, "payReq");
    }
    for (jstring text : texts) {
        if (text != nullptr) {
            jni->DeleteLocalRef(text);
        }
    }
}

void WeChatImp::offlinePayReq() { callWithStrings("offlinePayReq", "()V", {}); }

void WeChatImp::nontaxPayReq(const std::string& url) {
    callWithStrings("nontaxPayReq", "(Ljava/lang/String;)V", {&url});
}

void WeChatImp::payInsuranceReq(const std::string& url) {
    callWithStrings("payInsuranceReq", "(Ljava/lang/String;)V", {&url});
}

void WeChatImp::authReq(const std::string& scope, const std::string& state) {
    callWithStrings("authReq", "(Ljava/lang/String;Ljava/lang/String;)V", {&scope, &state});
}
