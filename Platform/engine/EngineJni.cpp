// The native side of the engine's Java activity (engine.EngineActivity): the library's
// load hook and the activity's life-cycle calls. Generic: the program is reached only
// through its application object and its native entry.
#include "engine/Application.h"
#include "engine/BackgroundWork.h"
#include "engine/Director.h"
#include "engine/EngineEntry.h"
#include "engine/EventDispatcher.h"
#include "engine/EventKeyboard.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/IMEDelegate.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"

#include <algorithm>
#include <string>

// Weak, so the engine links into a program that has not defined its entry yet; such a
// program loads, logs and does nothing.
extern "C" void engineApplicationMain(JNIEnv* env) __attribute__((weak));

namespace {

constexpr const char* kViewName = "Android app";

// The file utilities expect folders to end with "/". An empty text is no folder.
bool toFolder(jstring text, std::string& folder) {
    // Overwrites whatever the caller's string held, so one string can serve several calls.
    folder = engine::JniHelper::jstring2string(text);
    if (folder.empty()) {
        return false;
    }
    // "files" becomes "files/", while "files/" stays as it is.
    if (folder.back() != '/') {
        folder += '/';
    }
    return true;
}

// The two folders are handled independently: a missing one is logged and its earlier setting
// stays, while the other is still applied.
void applyFolders(jstring resourceRoot, jstring writablePath) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string folder;
    if (toFolder(resourceRoot, folder)) {
        files->setDefaultResourceRootPath(folder);
    } else {
        engine::log("EngineActivity::nativeInit() -> no resource root");
    }
    if (toFolder(writablePath, folder)) {
        files->setWritablePath(folder);
    } else {
        engine::log("EngineActivity::nativeInit() -> no writable path");
    }
}

// Fetches the application for the life-cycle calls, logging under the caller's name when there is
// none. Callers must test the result, since the activity can call in before a program has created
// its application.
engine::Application* application(const char* caller) {
    engine::Application* app = engine::Application::getInstance();
    if (app == nullptr) {
        engine::log("%s -> no application", caller);
    }
    return app;
}

// Every finger a phone tracks at once fits; a longer report is cut to this.
constexpr jsize kMaxFingers = 10;

using TouchEntry = void (engine::GLView::*)(int, const int[], const float[], const float[]);

// Passes one finger as arrays of length one by taking the addresses of the parameters. They are
// valid only during the call, so the view's handler must not keep the pointers. Without a view the
// touch is dropped.
void deliverTouch(TouchEntry entry, int id, float x, float y) {
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
        (view->*entry)(1, &id, &x, &y);
    }
}

// Copies the Java arrays into fixed stack buffers and passes them on in one call, so the handler
// sees the fingers of one report together. Like the single-finger form, the buffers last only for
// that call.
void deliverTouches(JNIEnv* env, TouchEntry entry, jintArray ids, jfloatArray xs, jfloatArray ys) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view || !ids || !xs || !ys) {
        return;
    }
    jsize count = env->GetArrayLength(ids);
    // Checked before copying, because reading a region past the end of a Java array raises an
    // exception there. Longer coordinate arrays are accepted and their extra values ignored.
    if (env->GetArrayLength(xs) < count || env->GetArrayLength(ys) < count) {
        engine::log("EngineActivity::deliverTouches() -> fewer points than fingers [%d]", static_cast<int>(count));
        return;
    }
    // Must come before the copies, as the buffers hold kMaxFingers entries. A report of 14 fingers
    // delivers the first 10.
    count = std::min(count, kMaxFingers);
    jint fingerIds[kMaxFingers];
    float fingerXs[kMaxFingers];
    float fingerYs[kMaxFingers];
    env->GetIntArrayRegion(ids, 0, count, fingerIds);
    env->GetFloatArrayRegion(xs, 0, count, fingerXs);
    env->GetFloatArrayRegion(ys, 0, count, fingerYs);
    // Converted one by one, so the code does not depend on jint and int being the same type.
    int intIds[kMaxFingers];
    for (jsize i = 0; i < count; ++i) {
        intIds[i] = static_cast<int>(fingerIds[i]);
    }
    (view->*entry)(static_cast<int>(count), intIds, fingerXs, fingerYs);
}

// The platform's key codes of the keys the engine names.
constexpr jint kPlatformKeyBack = 4;
constexpr jint kPlatformKeyEnter = 66;
constexpr jint kPlatformKeyMenu = 82;

// A key without a name here becomes KEY_NONE; nativeKeyEvent() still dispatches it, so listeners
// must expect that code.
engine::EventKeyboard::KeyCode keyCodeOf(jint platformKey) {
    switch (platformKey) {
    case kPlatformKeyBack:
        return engine::EventKeyboard::KeyCode::KEY_BACK;
    case kPlatformKeyEnter:
        return engine::EventKeyboard::KeyCode::KEY_ENTER;
    case kPlatformKeyMenu:
        return engine::EventKeyboard::KeyCode::KEY_MENU;
    default:
        break;
    }
    return engine::EventKeyboard::KeyCode::KEY_NONE;
}

} // namespace

extern "C" {

// Hands the virtual machine to the helper before asking it for an environment. The version is
// returned even when there is no entry to call, because the library would fail to load if an
// unsupported one were reported.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::JniHelper::setJavaVM(vm);
    JNIEnv* env = engine::JniHelper::getEnv();
    // An undefined weak function has a null address, and calling it would crash.
    if (engineApplicationMain == nullptr) {
        engine::log("JNI_OnLoad() -> the program has no native entry");
    } else if (env != nullptr) {
        engineApplicationMain(env);
    }
    return JNI_VERSION_1_6;
}

// Called for each new surface, not just at launch. The activity and folders are set before the
// branch, so a returning activity replaces the old ones and a starting program finds its folders
// ready.
JNIEXPORT void JNICALL Java_engine_EngineActivity_nativeInit(JNIEnv* /*env*/, jobject thiz, jint width, jint height,
                                                             jstring resourceRoot, jstring writablePath) {
    engine::JniHelper::setActivity(thiz);
    applyFolders(resourceRoot, writablePath);

    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (view != nullptr) {
        // The activity came back with a new surface: the program is already running.
        view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        // Running the application again would start the program a second time; only the size needs
        // to change.
        return;
    }
    view = engine::GLView::create(kViewName);
    view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    // The view is sized and registered before run(), so the program can already get it from the
    // director while starting.
    director->setOpenGLView(view);
    if (engine::Application* app = application("EngineActivity::nativeInit()")) {
        app->run();
    }
}

// The Java side sets the pace: each call makes one mainLoop() call with the given dt.
JNIEXPORT void JNICALL Java_engine_EngineActivity_nativeRender(JNIEnv* /*env*/, jobject /*thiz*/, jfloat dt) {
    engine::Director::getInstance()->mainLoop(dt);
}

// Blocks the calling thread while waiting, for the number of seconds given; the result says
// whether the work became idle.
JNIEXPORT jboolean JNICALL Java_engine_EngineActivity_nativeAwaitBackgroundWork(JNIEnv* /*env*/, jobject /*thiz*/,
                                                                                jdouble seconds) {
    return engine::BackgroundWork::waitUntilIdle(seconds) ? JNI_TRUE : JNI_FALSE;
}

// Begin and end carry one finger, while move and cancel carry arrays, following Android's motion
// events: a finger goes down or up singly, but a move or cancel covers the whole gesture.
JNIEXPORT void JNICALL Java_engine_EngineActivity_nativeTouchesBegin(JNIEnv* /*env*/, jobject /*thiz*/, jint id,
                                                                     jfloat x, jfloat y) {
    deliverTouch(&engine::GLView::handleTouchesBegin, id, x, y);
}

JNIEXPORT void JNICALL Java_engine_EngineActivity_nativeTouchesMove(JNIEnv* env, jobject /*thiz*/, jintArray ids,
                                                                    jfloatArray xs, jfloatArray ys) {
    deliverTouches(env, &engine::GLView::handleTouchesMove, ids, xs, ys);
}

JNIEXPORT void JNICALL Java_engine_EngineActivity_nativeTouchesEnd(JNIEnv* /*env*/, jobject /*thiz*/, jint id, jfloat x,
                                                                   jfloat y) {
    deliverTouch(&engine::GLView::handleTouchesEnd, id, x, y);
}

JNIEXPORT void JNICALL Java_engine_EngineActivity_nativeTouchesCancel(JNIEnv* env, jobject /*thiz*/, jintArray ids,
                                                                      jfloatArray xs, jfloatArray ys) {
    deliverTouches(env, &engine::GLView::handleTouchesCancel, ids, xs, ys);
}

// The result tells the Java side whether the dispatcher accepted the text.
JNIEXPORT jboolean JNICALL Java_engine_EngineActivity_nativeInsertText(JNIEnv* /*env*/, jobject /*thiz*/,
                                                                       jstring text) {
    const bool typed =
        engine::IMEDispatcher::sharedDispatcher()->dispatchInsertText(engine::JniHelper::jstring2string(text));
    return typed ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_engine_EngineActivity_nativeKeyboardHidden(JNIEnv* /*env*/, jobject /*thiz*/) {
    engine::IMEDispatcher::sharedDispatcher()->dispatchKeyboardHidden();
}

JNIEXPORT void JNICALL Java_engine_EngineActivity_nativeKeyEvent(JNIEnv* /*env*/, jobject /*thiz*/, jint keyCode,
                                                                 jboolean pressed) {
    // The event lives on the stack, so it must not be kept by listeners after dispatchEvent()
    // returns.
    engine::EventKeyboard event(keyCodeOf(keyCode), pressed == JNI_TRUE);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

// Pause, resume and low memory are forwarded straight to the application; with none present the
// call is logged and otherwise ignored.
JNIEXPORT void JNICALL Java_engine_EngineActivity_nativeOnPause(JNIEnv* /*env*/, jobject /*thiz*/) {
    if (engine::Application* app = application("EngineActivity::nativeOnPause()")) {
        app->applicationDidEnterBackground();
    }
}

JNIEXPORT void JNICALL Java_engine_EngineActivity_nativeOnResume(JNIEnv* /*env*/, jobject /*thiz*/) {
    if (engine::Application* app = application("EngineActivity::nativeOnResume()")) {
        app->applicationWillEnterForeground();
    }
}

// Nothing is released here; what to free is left to the application.
JNIEXPORT void JNICALL Java_engine_EngineActivity_nativeOnLowMemory(JNIEnv* /*env*/, jobject /*thiz*/) {
    if (engine::Application* app = application("EngineActivity::nativeOnLowMemory()")) {
        app->applicationDidReceiveMemoryWarning();
    }
}

} // extern "C"
