/*
 * Keeps the list of keyboard listeners and the one text entry that receives typed text. Delegates
 * add and remove themselves through their constructor and destructor, and the four public
 * notifications go through one shared loop that tolerates changes to the list. The dispatcher owns
 * neither the delegates nor the entry; it stores plain pointers, so an entry has to detach before
 * it is destroyed.
 */
#include "engine/IMEDelegate.h"

#include "engine/Log.h"

#include <algorithm>

namespace engine {

IMEDelegate::IMEDelegate() { IMEDispatcher::sharedDispatcher()->addDelegate(this); }

IMEDelegate::~IMEDelegate() { IMEDispatcher::sharedDispatcher()->removeDelegate(this); }

// Empty defaults let a delegate override just the notifications it needs.
void IMEDelegate::keyboardWillShow(IMEKeyboardNotificationInfo& /*info*/) {}
void IMEDelegate::keyboardDidShow(IMEKeyboardNotificationInfo& /*info*/) {}
void IMEDelegate::keyboardWillHide(IMEKeyboardNotificationInfo& /*info*/) {}
void IMEDelegate::keyboardDidHide(IMEKeyboardNotificationInfo& /*info*/) {}

IMEDispatcher* IMEDispatcher::sharedDispatcher() {
    // Never destroyed: delegates may be destroyed during process exit, after any
    // static of ours would have been.
    static IMEDispatcher* dispatcher = new IMEDispatcher();
    return dispatcher;
}

void IMEDispatcher::addDelegate(IMEDelegate* delegate) { _delegates.push_back(delegate); }

void IMEDispatcher::removeDelegate(IMEDelegate* delegate) {
    _delegates.erase(std::remove(_delegates.begin(), _delegates.end(), delegate), _delegates.end());
}

void IMEDispatcher::dispatch(IMEKeyboardNotificationInfo& info,
                             void (IMEDelegate::*notification)(IMEKeyboardNotificationInfo&)) {
    // A handler may create or destroy delegates, which would invalidate iterators into the live
    // list. Delegates added meanwhile hear the next notification, not this one.
    const std::vector<IMEDelegate*> delegates = _delegates;
    for (IMEDelegate* delegate : delegates) {
        // Compares addresses without touching the object, which may already be destroyed.
        if (std::find(_delegates.begin(), _delegates.end(), delegate) != _delegates.end()) {
            (delegate->*notification)(info);
        }
    }
}

void IMEDispatcher::dispatchKeyboardWillShow(IMEKeyboardNotificationInfo& info) {
    dispatch(info, &IMEDelegate::keyboardWillShow);
}

void IMEDispatcher::dispatchKeyboardDidShow(IMEKeyboardNotificationInfo& info) {
    dispatch(info, &IMEDelegate::keyboardDidShow);
}

void IMEDispatcher::dispatchKeyboardWillHide(IMEKeyboardNotificationInfo& info) {
    dispatch(info, &IMEDelegate::keyboardWillHide);
}

void IMEDispatcher::dispatchKeyboardDidHide(IMEKeyboardNotificationInfo& info) {
    dispatch(info, &IMEDelegate::keyboardDidHide);
}

void IMEDispatcher::attachTextInput(IMETextInput* input) { _textInput = input; }

void IMEDispatcher::detachTextInput(IMETextInput* input) {
    // If B attached after A, a late detach from A must not take the keyboard from B.
    if (_textInput == input) {
        _textInput = nullptr;
    }
}

bool IMEDispatcher::dispatchInsertText(const std::string& text) {
    if (!_textInput) {
        log("IMEDispatcher::dispatchInsertText() -> no text entry has the keyboard");
        return false;
    }
    _textInput->keyboardInsertText(text);
    return true;
}

// A hidden keyboard reports no rectangle.
void IMEDispatcher::dispatchKeyboardHidden() {
    IMEKeyboardNotificationInfo info;
    dispatchKeyboardWillHide(info);
    // A delegate may have closed the entry already.
    if (IMETextInput* input = _textInput) {
        // Cleared before the call, so a detach from inside keyboardClosed() changes nothing and an
        // entry attached there is kept.
        _textInput = nullptr;
        input->keyboardClosed();
    }
    dispatchKeyboardDidHide(info);
}

} // namespace engine
