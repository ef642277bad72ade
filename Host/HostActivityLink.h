// The input player's and the pictures' way into the product: the engine's Java
// activity for touches, the soft keyboard and the keys (its phone entries) and
// engine.SceneInspector for node
// lookups and pictures, over JNI. Holds a global reference to the activity and to
// the inspector class for its lifetime. Used on the thread that drives the frames.
#pragma once

#include "HostSceneLink.h"

#include <jni.h>

class JavaVirtualMachine;

class HostActivityLink : public HostSceneLink {
public:
    HostActivityLink(const JavaVirtualMachine& jvm, jobject activity);
    ~HostActivityLink() override;

    HostActivityLink(const HostActivityLink&) = delete;
    HostActivityLink& operator=(const HostActivityLink&) = delete;

    // False when a class or method the link calls is missing (reported).
    bool isReady() const { return _locate != nullptr && _touchEnded != nullptr; }

    bool locate(const HostInputTarget& target, float& x, float& y) override;
    bool touch(TouchPhase phase, int finger, float x, float y) override;
    bool typeText(const std::string& text) override;
    bool hideKeyboard() override;
    bool backKey(bool pressed) override;
    bool writePicture(const std::string& path) override;

private:
    // The thread's environment when the link is ready, else null.
    JNIEnv* readyEnv() const;
    jobjectArray newPath(JNIEnv* env, const HostInputTarget& target) const;
    // One finger's arrays for the entries that take every finger that is down.
    bool touchAll(JNIEnv* env, jmethodID entry, int finger, float x, float y);

    const JavaVirtualMachine& _jvm;
    jobject _activity = nullptr;
    jclass _inspector = nullptr;
    jclass _stringClass = nullptr;
    jmethodID _locate = nullptr;
    jmethodID _writePicture = nullptr;
    jmethodID _touchBegan = nullptr;
    jmethodID _touchesMoved = nullptr;
    jmethodID _touchEnded = nullptr;
    jmethodID _touchesCancelled = nullptr;
    jmethodID _insertText = nullptr;
    jmethodID _keyboardHidden = nullptr;
    jmethodID _keyDown = nullptr;
    jmethodID _keyUp = nullptr;
};
