// The Android side of PlatformHelper: the calls into the app's Java activity
// "ru/dremolin/kvr/AppActivity" (static methods on the class, the others on the
// engine's current activity), the stored dialog-button handler and the reaction to the
// visible area that the soft keyboard leaves. One object, created by
// PlatformHelper::init(); it lives until the process ends.
//
// Every call reports failure by its default answer: a missing method, a missing
// activity or a Java exception is logged and never continues with a null.
//
// Threads: the calls, the dialog handler and visibleRectChanged() run on the engine
// thread; the activity's exported callbacks (end of the file) hand their work to it.
#pragma once

#include "engine/Types.h"

namespace engine {
class GLView;
}

#include <functional>
#include <string>

class PlatformHelperImp {
public:
    static constexpr const char* kActivityClass = "ru/dremolin/kvr/AppActivity";
    // A covered strip lower than this (design units) is no keyboard.
    static constexpr float kKeyboardMinHeight = 50.0f;

    // The object PlatformHelper::init() made; null before.
    static PlatformHelperImp* getInstance();
    static void createInstance();
    // Test only.
    static void destroyInstance();

    // True when the process has a Java VM to call.
    static bool isJavaAvailable();

    void setDialogButtonHandler(std::function<void()> handler) { _dialogButtonHandler = std::move(handler); }
    // Runs the stored handler, when there is one, on the calling thread.
    void dialogButtonClick();
    // Window pixels of the area the keyboard does not cover; tells the application
    // controller whether a keyboard is up and where.
    void visibleRectChanged(int left, int top, int right, int bottom);
    // The strip the keyboard covers, in design units, from the visible area in pixels.
    static engine::Rect keyboardRect(const engine::GLView& view, int left, int top, int right, int bottom);

    // The Java calls. `caller` names the operation in log lines.
    static std::string callStaticString(const char* caller, const char* method);
    static std::string callString(const char* caller, const char* method);
    static bool callInt(const char* caller, const char* method, int& result);
    static std::string callStringWithString(const char* caller, const char* method, const std::string& argument);
    static bool callStaticTextCheck(const char* caller, const char* method, const std::string& text);
    static bool callStaticRegex(const char* caller, const char* method, const std::string& text,
                                const std::string& pattern, bool flag);
    static std::string callStaticDate(const char* caller, const char* method, int seconds, const std::string& language);
    static std::string callStaticPortCheck(const std::string& host, int port, int timeout);
    static bool callVoidWithStrings(const char* caller, const char* method, const std::string& first,
                                    const std::string* second);
    // "toLowerCase"/"toUpperCase" of a Java string.
    static std::string callStringCase(const char* caller, const char* method, const std::string& text);
    // The engine's message box: title, text and a button that only closes it.
    static void showEngineMessageBox(const std::string& title, const std::string& message);

private:
    PlatformHelperImp() = default;

    std::function<void()> _dialogButtonHandler;

    static PlatformHelperImp* _instance;
};
