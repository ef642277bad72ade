/*
 * Holds the text of an entry field and takes it through one editing session at a time.
 * beginEditing attaches the box to the shared input dispatcher and endEditing detaches it, with
 * _editing turning a repeat of either into a no-op. Typed text passes through setText, so the
 * length limit covers it too. The delegate is optional and hears of begin, change and end after
 * the box has updated its own state.
 */
#include "engine/UIEditBox.h"

#include "engine/FontFreeType.h"
#include "engine/IMEDelegate.h"
#include "engine/Sprite.h"

#include <new>

namespace engine {
namespace ui {

EditBox* EditBox::create(const Size& size, const std::string& background, TextureResType type) {
    auto* box = new (std::nothrow) EditBox();
    if (!box || !box->init()) {
        delete box;
        return nullptr;
    }
    if (!background.empty()) {
        Sprite* image =
            type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(background) : Sprite::create(background);
        if (image) {
            image->setPosition(size.width * 0.5f, size.height * 0.5f);
            box->addProtectedChild(image, -1);
        }
    }
    box->setContentSize(size);
    box->setTouchEnabled(true);
    box->autorelease();
    return box;
}

EditBox::~EditBox() { IMEDispatcher::sharedDispatcher()->detachTextInput(this); }

std::string EditBox::getDescription() const { return "EditBox"; }

void EditBox::setText(const std::string& text) {
    _text = _maxLength > 0 ? FontFreeType::cutToCharacters(text, static_cast<size_t>(_maxLength)) : text;
}

void EditBox::setMaxLength(int length) {
    _maxLength = length;
    // Cuts the text already held; raising the limit later does not bring back what was cut.
    setText(_text);
}

void EditBox::beginEditing() {
    if (_editing) {
        return;
    }
    _editing = true;
    IMEDispatcher::sharedDispatcher()->attachTextInput(this);
    if (_delegate) {
        _delegate->editBoxEditingDidBegin(this);
    }
}

// The delegate gets the whole text after the cut: with a limit of 5, "abcd" plus "ef" is reported
// as "abcde".
void EditBox::insertText(const std::string& text) {
    setText(_text + text);
    if (_delegate) {
        _delegate->editBoxTextChanged(this, _text);
    }
}

// The return notice comes before editing ends; if the delegate ends editing there, the endEditing
// call below does nothing.
void EditBox::pressReturn() {
    if (_delegate) {
        _delegate->editBoxReturn(this);
    }
    endEditing(EditBoxDelegate::EditBoxEndAction::RETURN);
}

void EditBox::endEditing(EditBoxDelegate::EditBoxEndAction action) {
    if (!_editing) {
        return;
    }
    // Cleared before detaching, so a keyboardClosed call arriving during the detach stops at the
    // guard above.
    _editing = false;
    IMEDispatcher::sharedDispatcher()->detachTextInput(this);
    if (_delegate) {
        _delegate->editBoxEditingDidEndWithAction(this, action);
    }
}

} // namespace ui
} // namespace engine
