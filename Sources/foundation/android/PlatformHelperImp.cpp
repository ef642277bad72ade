#include "foundation/android/PlatformHelperImp.h"

#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/SingletonRegistry.h"
#include "foundation/GameLogic.h"
#include "foundation/KVLog.h"
#include "foundation/android/JniUtils.h"

#include <jni.h>

#include <algorithm>
#include <vector>

PlatformHelperImp* PlatformHelperImp::_instance = nullptr;

namespace {

constexpr const char* kStringResult = "()Ljava/lang/String;";
constexpr const char* kEngineActivityClass = "engine/EngineActivity";

// One call into a Java class: the method, for an instance method the activity it runs
// on, and the Java strings made for its arguments, all released when the call goes.
class JavaCall {
public:
    JavaCall(const char* caller, const char* className, const char* method, const char* signature, bool isStatic)
        : _caller(caller) {
        engine::JniMethodInfo info;
        const bool found = isStatic ? engine::JniHelper::getStaticMethodInfo(info, className, method, signature)
                                    : engine::JniHelper::getMethodInfo(info, className, method, signature);
        if (!found) {
            KVLog("%s -> cannot get java method info", caller);
            return;
        }
        env = info.env;
        classID = info.classID;
        methodID = info.methodID;
        if (isStatic) {
            _ready = true;
            return;
        }
        activity = engine::JniHelper::getActivity();
        // Calling a method on an object of another class is undefined in JNI.
        if (activity == nullptr || !env->IsInstanceOf(activity, classID)) {
            KVLog("%s -> no activity of class [%s]", caller, className);
            return;
        }
        _ready = true;
    }

    ~JavaCall() {
        for (jobject local : _locals) {
            env->DeleteLocalRef(local);
        }
        if (classID != nullptr) {
            env->DeleteLocalRef(classID);
        }
    }

    JavaCall(const JavaCall&) = delete;
    JavaCall& operator=(const JavaCall&) = delete;

    bool ready() const { return _ready; }

    // A Java string argument, released with the call; null (logged) when it cannot be made.
    jstring string(const std::string& text) {
        jstring result = JniUtils::safeCreateJavaUTFString(text);
        if (result == nullptr) {
            KVLog("%s -> cannot create a Java string", _caller);
            _ready = false;
        } else {
            _locals.push_back(result);
        }
        return result;
    }

    // True (and logged) when the call threw.
    bool failed() { return JniUtils::clearException(env, _caller); }

    // The text of a returned string, released here; "" after an exception.
    std::string text(jobject result) {
        if (failed() || result == nullptr) {
            return std::string();
        }
        _locals.push_back(result);
        return JniUtils::toStdString(static_cast<jstring>(result));
    }

    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
    jobject activity = nullptr;

private:
    const char* _caller;
    bool _ready = false;
    std::vector<jobject> _locals;
};

} // namespace

PlatformHelperImp* PlatformHelperImp::getInstance() { return _instance; }

void PlatformHelperImp::createInstance() {
    if (_instance == nullptr) {
        _instance = new PlatformHelperImp();
        engine::SingletonRegistry::noteCreated(&PlatformHelperImp::destroyInstance);
    }
}

void PlatformHelperImp::destroyInstance() {
    delete _instance;
    _instance = nullptr;
}

bool PlatformHelperImp::isJavaAvailable() { return engine::JniHelper::getJavaVM() != nullptr; }

void PlatformHelperImp::dialogButtonClick() {
    if (!_dialogButtonHandler) {
        return;
    }
    // A copy: the handler may show the next dialog, which replaces the stored one.
    std::function<void()> handler = _dialogButtonHandler;
    handler();
}

void PlatformHelperImp::visibleRectChanged(int left, int top, int right, int bottom) {
    engine::log("visibleRectChanged() -> uiLeft[%i] uiTop[%i] uiRight[%i] uiBottom[%i]", left, top, right, bottom);
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (view == nullptr) {
        return;
    }
    const engine::Rect keyboard = keyboardRect(*view, left, top, right, bottom);
    GameLogic::getInstance()->softKeyboardAppeared(keyboard.size.height >= kKeyboardMinHeight, keyboard);
}

engine::Rect PlatformHelperImp::keyboardRect(const engine::GLView& view, int left, int top, int right, int bottom) {
    const float keyboardPixels = std::max(0.0f, view.getViewPortRect().size.height - static_cast<float>(bottom - top));
    const float scaleX = view.getScaleX();
    const float scaleY = view.getScaleY();
    return engine::Rect(static_cast<float>(left) / scaleX, 0.0f, static_cast<float>(right - left) / scaleX,
                        keyboardPixels / scaleY);
}

std::string PlatformHelperImp::callStaticString(const char* caller, const char* method) {
    JavaCall call(caller, kActivityClass, method, kStringResult, true);
    if (!call.ready()) {
        return std::string();
    }
    return call.text(call.env->CallStaticObjectMethod(call.classID, call.methodID));
}

std::string PlatformHelperImp::callString(const char* caller, const char* method) {
    JavaCall call(caller, kActivityClass, method, kStringResult, false);
    if (!call.ready()) {
        return std::string();
    }
    return call.text(call.env->CallObjectMethod(call.activity, call.methodID));
}

bool PlatformHelperImp::callInt(const char* caller, const char* method, int& result) {
    JavaCall call(caller, kActivityClass, method, "()I", false);
    if (!call.ready()) {
        return false;
    }
    const jint value = call.env->CallIntMethod(call.activity, call.methodID);
    if (call.failed()) {
        return false;
    }
    result = static_cast<int>(value);
    return true;
}

std::string PlatformHelperImp::callStringWithString(const char* caller, const char* method,
                                                    const std::string& argument) {
    JavaCall call(caller, kActivityClass, method, "(Ljava/lang/String;)Ljava/lang/String;", false);
    jstring javaArgument = call.ready() ? call.string(argument) : nullptr;
    if (!call.ready()) {
        return std::string();
    }
    return call.text(call.env->CallObjectMethod(call.activity, call.methodID, javaArgument));
}

bool PlatformHelperImp::callStaticTextCheck(const char* caller, const char* method, const std::string& text) {
    JavaCall call(caller, kActivityClass, method, "(Ljava/lang/String;)Z", true);
    jstring javaText = call.ready() ? call.string(text) : nullptr;
    if (!call.ready()) {
        return false;
    }
    const jboolean result = call.env->CallStaticBooleanMethod(call.classID, call.methodID, javaText);
    return !call.failed() && result == JNI_TRUE;
}

bool PlatformHelperImp::callStaticRegex(const char* caller, const char* method, const std::string& text,
                                        const std::string& pattern, bool flag) {
    JavaCall call(caller, kActivityClass, method, "(Ljava/lang/String;Ljava/lang/String;Z)Z", true);
    jstring javaText = call.ready() ? call.string(text) : nullptr;
    jstring javaPattern = call.ready() ? call.string(pattern) : nullptr;
    if (!call.ready()) {
        return false;
    }
    const jboolean result = call.env->CallStaticBooleanMethod(call.classID, call.methodID, javaText, javaPattern,
                                                              flag ? JNI_TRUE : JNI_FALSE);
    return !call.failed() && result == JNI_TRUE;
}

std::string PlatformHelperImp::callStaticDate(const char* caller, const char* method, int seconds,
                                              const std::string& language) {
    JavaCall call(caller, kActivityClass, method, "(ILjava/lang/String;)Ljava/lang/String;", true);
    jstring javaLanguage = call.ready() ? call.string(language) : nullptr;
    if (!call.ready()) {
        return std::string();
    }
    return call.text(
        call.env->CallStaticObjectMethod(call.classID, call.methodID, static_cast<jint>(seconds), javaLanguage));
}

std::string PlatformHelperImp::callStaticPortCheck(const std::string& host, int port, int timeout) {
    JavaCall call("PlatformHelper::checkPortOpen()", kActivityClass, "checkPortOpen",
                  "(Ljava/lang/String;II)Ljava/lang/String;", true);
    jstring javaHost = call.ready() ? call.string(host) : nullptr;
    if (!call.ready()) {
        return std::string();
    }
    return call.text(call.env->CallStaticObjectMethod(call.classID, call.methodID, javaHost, static_cast<jint>(port),
                                                      static_cast<jint>(timeout)));
}

bool PlatformHelperImp::callVoidWithStrings(const char* caller, const char* method, const std::string& first,
                                            const std::string* second) {
    const char* signature = second != nullptr ? "(Ljava/lang/String;Ljava/lang/String;)V" : "(Ljava/lang/String;)V";
    JavaCall call(caller, kActivityClass, method, signature, false);
    jstring javaFirst = call.ready() ? call.string(first) : nullptr;
    jstring javaSecond = call.ready() && second != nullptr ? call.string(*second) : nullptr;
    if (!call.ready()) {
        return false;
    }
    if (second != nullptr) {
        call.env->CallVoidMethod(call.activity, call.methodID, javaFirst, javaSecond);
    } else {
        call.env->CallVoidMethod(call.activity, call.methodID, javaFirst);
    }
    return !call.failed();
}

std::string PlatformHelperImp::callStringCase(const char* caller, const char* method, const std::string& text) {
    // The method runs on the string itself, not on the activity.
    JNIEnv* env = engine::JniHelper::getEnv();
    if (env == nullptr) {
        return std::string();
    }
    jstring javaText = JniUtils::safeCreateJavaUTFString(text);
    if (javaText == nullptr) {
        return std::string();
    }
    std::string result;
    jclass stringClass = env->GetObjectClass(javaText);
    jmethodID id = env->GetMethodID(stringClass, method, kStringResult);
    if (JniUtils::clearException(env, caller) || id == nullptr) {
        KVLog("%s -> cannot get java method info", caller);
    } else {
        auto mapped = static_cast<jstring>(env->CallObjectMethod(javaText, id));
        if (!JniUtils::clearException(env, caller) && mapped != nullptr) {
            result = JniUtils::toStdString(mapped);
        }
        if (mapped != nullptr) {
            env->DeleteLocalRef(mapped);
        }
    }
    env->DeleteLocalRef(stringClass);
    env->DeleteLocalRef(javaText);
    return result;
}

void PlatformHelperImp::showEngineMessageBox(const std::string& title, const std::string& message) {
    if (!isJavaAvailable()) {
        engine::log("MessageBox [%s] [%s]", title.c_str(), message.c_str());
        return;
    }
    JavaCall call("PlatformHelperImp::showEngineMessageBox()", kEngineActivityClass, "showMessageBox",
                  "(Ljava/lang/String;Ljava/lang/String;)V", false);
    jstring javaTitle = call.ready() ? call.string(title) : nullptr;
    jstring javaMessage = call.ready() ? call.string(message) : nullptr;
    if (!call.ready()) {
        return;
    }
    call.env->CallVoidMethod(call.activity, call.methodID, javaTitle, javaMessage);
    call.failed();
}

// The activity's callbacks.

extern "C" {

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_AppActivity_onDestroyJNI(JNIEnv* /*env*/, jobject /*thiz*/) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread(
        [] { engine::Director::getInstance()->end(); });
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_AppActivity_dialogButtonClickJNI(JNIEnv* /*env*/, jobject /*thiz*/) {
    if (PlatformHelperImp* imp = PlatformHelperImp::getInstance()) {
        imp->dialogButtonClick();
    }
}

JNIEXPORT void JNICALL Java_ru_dremolin_kvr_AppActivity_visibleRectChangedJNI(JNIEnv* /*env*/, jobject /*thiz*/,
                                                                              jint left, jint top, jint right,
                                                                              jint bottom) {
    engine::Director::getInstance()->getScheduler()->performFunctionInEngineThread([left, top, right, bottom] {
        if (PlatformHelperImp* imp = PlatformHelperImp::getInstance()) {
            imp->visibleRectChanged(left, top, right, bottom);
        }
    });
}

} // extern "C"
