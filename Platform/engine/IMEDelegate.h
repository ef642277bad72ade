// The soft keyboard's notifications: it is about to show, has shown, is about to
// hide, has hidden; each with the keyboard's rectangle before and after (design
// points) and the animation's duration. An IMEDelegate registers itself with the
// IMEDispatcher when constructed and leaves when destroyed; the platform glue (or
// a test) reports the keyboard through the dispatcher. The dispatcher also hands what
// the keyboard types to the text entry that opened it (IMETextInput). Engine thread only.
#pragma once

#include "engine/IMETextInput.h"
#include "engine/Types.h"

#include <string>
#include <vector>

namespace engine {

struct IMEKeyboardNotificationInfo {
    Rect begin;
    Rect end;
    float duration = 0.0f;
};

class IMEDelegate {
public:
    virtual ~IMEDelegate();

    virtual void keyboardWillShow(IMEKeyboardNotificationInfo& info);
    virtual void keyboardDidShow(IMEKeyboardNotificationInfo& info);
    virtual void keyboardWillHide(IMEKeyboardNotificationInfo& info);
    virtual void keyboardDidHide(IMEKeyboardNotificationInfo& info);

    IMEDelegate(const IMEDelegate&) = delete;
    IMEDelegate& operator=(const IMEDelegate&) = delete;

protected:
    IMEDelegate();
};

// One instance for the process, created on first use. Delegates are told in the
// order they were constructed; one destroyed during a notification is skipped.
class IMEDispatcher {
public:
    static IMEDispatcher* sharedDispatcher();

    void dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info);
    void dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info);

    size_t getDelegateCount() const { return _delegates.size(); }

    // The entry the keyboard types into: the one attached last, until it detaches.
    void attachTextInput(IMETextInput* input);
    void detachTextInput(IMETextInput* input);
    IMETextInput* getTextInput() const { return _textInput; }
    // What the keyboard types, to the attached entry; false (logged) when none is.
    bool dispatchInsertText(const std::string& text);
    // The keyboard went away: the delegates hear it will hide, the attached entry (if
    // any) stops editing, then the delegates hear it did hide.
    void dispatchKeyboardHidden();

private:
    friend class IMEDelegate;

    IMEDispatcher() = default;

    void addDelegate(IMEDelegate* delegate);
    void removeDelegate(IMEDelegate* delegate);
    void dispatch(IMEKeyboardNotificationInfo& info, void (IMEDelegate::*notification)(IMEKeyboardNotificationInfo&));

    std::vector<IMEDelegate*> _delegates;
    IMETextInput* _textInput = nullptr;
};

} // namespace engine
