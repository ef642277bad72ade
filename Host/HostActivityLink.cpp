#include "HostActivityLink.h"

#include "JavaVirtualMachine.h"

namespace {

constexpr const char* kInspectorClass = "engine/SceneInspector";
// The platform's key code of the back key.
constexpr jint kBackKeyCode = 4;

jclass globalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (local == nullptr) {
        return nullptr;
    }
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

} // namespace

HostActivityLink::HostActivityLink(const JavaVirtualMachine& jvm, jobject activity) : _jvm(jvm) {
    JNIEnv* env = jvm.env();
    if (env == nullptr || activity == nullptr) {
        return;
    }
    _activity = env->NewGlobalRef(activity);
    _inspector = globalClass(env, kInspectorClass);
    _stringClass = globalClass(env, "java/lang/String");
    jclass activityClass = env->GetObjectClass(activity);
    if (_inspector == nullptr || _stringClass == nullptr) {
        jvm.reportException(kInspectorClass);
        env->DeleteLocalRef(activityClass);
        return;
    }
    _writePicture = env->GetStaticMethodID(_inspector, "writePicture", "(Ljava/lang/String;)Z");
    _touchBegan = _writePicture ? env->GetMethodID(activityClass, "touchBegan", "(IFF)V") : nullptr;
    _touchesMoved = _touchBegan ? env->GetMethodID(activityClass, "touchesMoved", "([I[F[F)V") : nullptr;
    _touchesCancelled = _touchesMoved ? env->GetMethodID(activityClass, "touchesCancelled", "([I[F[F)V") : nullptr;
    _insertText = _touchesCancelled ? env->GetMethodID(activityClass, "insertText", "(Ljava/lang/String;)Z") : nullptr;
    _keyboardHidden = _insertText ? env->GetMethodID(activityClass, "keyboardHidden", "()V") : nullptr;
    _keyDown = _keyboardHidden ? env->GetMethodID(activityClass, "keyDown", "(I)V") : nullptr;
    _keyUp = _keyDown ? env->GetMethodID(activityClass, "keyUp", "(I)V") : nullptr;
    _touchEnded = _keyUp ? env->GetMethodID(activityClass, "touchEnded", "(IFF)V") : nullptr;
    _locate = _touchEnded ? env->GetStaticMethodID(_inspector, "locate", "([Ljava/lang/String;I[F)[F") : nullptr;
    env->DeleteLocalRef(activityClass);
    if (_locate == nullptr) {
        _touchEnded = nullptr;
        jvm.reportException("HostActivityLink");
    }
}

HostActivityLink::~HostActivityLink() {
    JNIEnv* env = _jvm.env();
    if (env == nullptr) {
        return;
    }
    for (jobject ref : {_activity, static_cast<jobject>(_inspector), static_cast<jobject>(_stringClass)}) {
        if (ref != nullptr) {
            env->DeleteGlobalRef(ref);
        }
    }
}

jobjectArray HostActivityLink::newPath(JNIEnv* env, const HostInputTarget& target) const {
    const auto count = static_cast<jsize>(target.path.size());
    jobjectArray path = env->NewObjectArray(count, _stringClass, nullptr);
    for (jsize i = 0; path != nullptr && i < count; ++i) {
        jstring name = _jvm.newString(target.path[static_cast<size_t>(i)]);
        if (name == nullptr) {
            env->DeleteLocalRef(path);
            return nullptr;
        }
        env->SetObjectArrayElement(path, i, name);
        env->DeleteLocalRef(name);
    }
    return path;
}

bool HostActivityLink::locate(const HostInputTarget& target, float& x, float& y) {
    JNIEnv* env = readyEnv();
    if (env == nullptr) {
        return false;
    }
    jobjectArray path = newPath(env, target);
    jfloatArray point = nullptr;
    if (path != nullptr && target.hasPoint) {
        point = env->NewFloatArray(2);
        const jfloat xy[2] = {target.x, target.y};
        if (point != nullptr) {
            env->SetFloatArrayRegion(point, 0, 2, xy);
        }
    }
    jobject found = nullptr;
    if (path != nullptr && (point != nullptr || !target.hasPoint)) {
        found = env->CallStaticObjectMethod(_inspector, _locate, path, target.hasTag ? target.tag : -1, point);
    }
    const bool thrown = _jvm.reportException("SceneInspector.locate");
    bool located = false;
    if (!thrown && found != nullptr && env->GetArrayLength(static_cast<jfloatArray>(found)) == 2) {
        jfloat xy[2] = {0.0f, 0.0f};
        env->GetFloatArrayRegion(static_cast<jfloatArray>(found), 0, 2, xy);
        x = xy[0];
        y = xy[1];
        located = true;
    }
    for (jobject ref : {static_cast<jobject>(path), static_cast<jobject>(point), found}) {
        if (ref != nullptr) {
            env->DeleteLocalRef(ref);
        }
    }
    return located;
}

bool HostActivityLink::touchAll(JNIEnv* env, jmethodID entry, int finger, float x, float y) {
    jintArray ids = env->NewIntArray(1);
    jfloatArray xs = env->NewFloatArray(1);
    jfloatArray ys = env->NewFloatArray(1);
    const bool made = ids != nullptr && xs != nullptr && ys != nullptr;
    if (made) {
        const jint id = finger;
        env->SetIntArrayRegion(ids, 0, 1, &id);
        env->SetFloatArrayRegion(xs, 0, 1, &x);
        env->SetFloatArrayRegion(ys, 0, 1, &y);
        env->CallVoidMethod(_activity, entry, ids, xs, ys);
    }
    for (jobject ref : {static_cast<jobject>(ids), static_cast<jobject>(xs), static_cast<jobject>(ys)}) {
        if (ref != nullptr) {
            env->DeleteLocalRef(ref);
        }
    }
    return made;
}

bool HostActivityLink::touch(TouchPhase phase, int finger, float x, float y) {
    JNIEnv* env = readyEnv();
    if (env == nullptr) {
        return false;
    }
    bool sent = true;
    switch (phase) {
    case TouchPhase::BEGAN:
        env->CallVoidMethod(_activity, _touchBegan, static_cast<jint>(finger), x, y);
        break;
    case TouchPhase::MOVED:
        sent = touchAll(env, _touchesMoved, finger, x, y);
        break;
    case TouchPhase::ENDED:
        env->CallVoidMethod(_activity, _touchEnded, static_cast<jint>(finger), x, y);
        break;
    case TouchPhase::CANCELLED:
        sent = touchAll(env, _touchesCancelled, finger, x, y);
        break;
    }
    return !_jvm.reportException("touch") && sent;
}

JNIEnv* HostActivityLink::readyEnv() const {
    JNIEnv* env = _jvm.env();
    return env != nullptr && isReady() ? env : nullptr;
}

bool HostActivityLink::typeText(const std::string& text) {
    JNIEnv* env = readyEnv();
    if (env == nullptr) {
        return false;
    }
    jstring typed = _jvm.newString(text);
    if (typed == nullptr) {
        return false;
    }
    const jboolean taken = env->CallBooleanMethod(_activity, _insertText, typed);
    env->DeleteLocalRef(typed);
    return !_jvm.reportException("insertText") && taken == JNI_TRUE;
}

bool HostActivityLink::hideKeyboard() {
    JNIEnv* env = readyEnv();
    if (env == nullptr) {
        return false;
    }
    env->CallVoidMethod(_activity, _keyboardHidden);
    return !_jvm.reportException("keyboardHidden");
}

bool HostActivityLink::backKey(bool pressed) {
    JNIEnv* env = readyEnv();
    if (env == nullptr) {
        return false;
    }
    env->CallVoidMethod(_activity, pressed ? _keyDown : _keyUp, kBackKeyCode);
    return !_jvm.reportException(pressed ? "keyDown" : "keyUp");
}

bool HostActivityLink::writePicture(const std::string& path) {
    JNIEnv* env = readyEnv();
    if (env == nullptr) {
        return false;
    }
    jstring file = _jvm.newString(path);
    if (file == nullptr) {
        return false;
    }
    const jboolean written = env->CallStaticBooleanMethod(_inspector, _writePicture, file);
    env->DeleteLocalRef(file);
    return !_jvm.reportException("SceneInspector.writePicture") && written == JNI_TRUE;
}
