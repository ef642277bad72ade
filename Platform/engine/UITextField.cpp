/*
 * Holds the entered text in _text and shows it, or the placeholder, through one protected label
 * that refreshLabel() brings up to date. Typed input runs from insertText() or deleteBackward()
 * through setString(), which applies the length limit, and then to the listener through notify().
 * _attached gates that input; attachWithIME() and detachWithIME() flip it and inform both the
 * dispatcher and the listener.
 */
#include "engine/UITextField.h"

#include "engine/FontFreeType.h"
#include "engine/IMEDelegate.h"
#include "engine/Touch.h"

#include <new>

namespace engine {
namespace ui {

TextField* TextField::create() {
    auto* field = new (std::nothrow) TextField();
    if (field && field->init()) {
        field->autorelease();
        return field;
    }
    delete field;
    return nullptr;
}

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    TextField* field = create();
    if (field) {
        field->_label->setSystemFontName(fontName);
        field->_label->setSystemFontSize(fontSize);
        field->setPlaceHolder(placeholder);
    }
    return field;
}

bool TextField::init() {
    if (!Widget::init()) {
        return false;
    }
    _label = Label::create();
    if (!_label) {
        return false;
    }
    // Matches the position set in refreshLabel(): text starts at the left edge and is centred
    // vertically.
    _label->setAnchorPoint(Vec2(0.0f, 0.5f));
    addProtectedChild(_label);
    _ignoreSize = true;
    setTouchEnabled(true);
    refreshLabel();
    return true;
}

std::string TextField::getDescription() const { return "TextField"; }

void TextField::setString(const std::string& text) {
    if (_maxLengthEnabled) {
        // With a maximum of 3, "hello" is kept as "hel". Values of 0 or less become 0 before the
        // cast, because -1 as a size_t would be a huge limit.
        _text = FontFreeType::cutToCharacters(text, _maxLength > 0 ? static_cast<size_t>(_maxLength) : 0u);
    } else {
        _text = text;
    }
    refreshLabel();
}

int TextField::getStringLength() const { return static_cast<int>(FontFreeType::toUtf32(_text).size()); }

void TextField::setPlaceHolder(const std::string& text) {
    _placeHolder = text;
    refreshLabel();
}

void TextField::setFontName(const std::string& name) {
    _label->setSystemFontName(name);
    refreshLabel();
}

const std::string& TextField::getFontName() const { return _label->getSystemFontName(); }

void TextField::setFontSize(float size) {
    _label->setSystemFontSize(size);
    refreshLabel();
}

float TextField::getFontSize() const { return _label->getSystemFontSize(); }

void TextField::setTextColor(const Color4B& color) {
    _textColor = color;
    refreshLabel();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
    _placeHolderColor = color;
    refreshLabel();
}

void TextField::setMaxLengthEnabled(bool enabled) {
    _maxLengthEnabled = enabled;
    // Applies the limit to text already held. Text cut earlier does not come back when the limit
    // is raised or switched off.
    setString(_text);
}

void TextField::setMaxLength(int length) {
    _maxLength = length;
    setString(_text);
}

// Uses the dispatcher directly, since detachWithIME() could notify the listener with an object
// that is already being destroyed.
TextField::~TextField() { IMEDispatcher::sharedDispatcher()->detachTextInput(this); }

void TextField::attachWithIME() {
    if (_attached) {
        return;
    }
    _attached = true;
    IMEDispatcher::sharedDispatcher()->attachTextInput(this);
    notify(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
    if (!_attached) {
        return;
    }
    // Cleared before the dispatcher is called, so a nested keyboardClosed() would stop at the
    // check above.
    _attached = false;
    IMEDispatcher::sharedDispatcher()->detachTextInput(this);
    notify(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& text) {
    if (!_attached || text.empty()) {
        return;
    }
    const std::string before = _text;
    setString(_text + text);
    // At a limit of 3, adding "d" to "abc" is cut back to "abc", so no INSERT_TEXT is sent.
    if (_text != before) {
        notify(EventType::INSERT_TEXT);
    }
}

void TextField::deleteBackward() {
    if (!_attached || _text.empty()) {
        return;
    }
    // Works on code points because removing a single byte could split a multi-byte UTF-8
    // character.
    std::u32string characters = FontFreeType::toUtf32(_text);
    characters.pop_back();
    setString(FontFreeType::toUtf8(characters));
    notify(EventType::DELETE_BACKWARD);
}

void TextField::onTouchEnded(Touch* touch, Event* event) {
    // The base reports the end of the touch first, so a callback that disables the field also
    // keeps it from attaching.
    Widget::onTouchEnded(touch, event);
    if (isEnabled() && hitTest(touch->getLocation())) {
        attachWithIME();
    }
}

void TextField::onSizeChanged() { refreshLabel(); }

void TextField::refreshLabel() {
    const bool showPlaceHolder = _text.empty();
    _label->setString(showPlaceHolder ? _placeHolder : _text);
    _label->setTextColor(showPlaceHolder ? _placeHolderColor : _textColor);
    if (_ignoreSize) {
        // setContentSize() would clear _ignoreSize and call onSizeChanged(), which leads back into
        // this method.
        adaptContentSize(_label->getContentSize());
    }
    _label->setPosition(0.0f, getContentSize().height * 0.5f);
}

void TextField::notify(EventType type) {
    if (!_eventCallback) {
        return;
    }
    // The listener may drop the last other reference to the field.
    retain();
    // The copy lets the listener call addEventListener() without destroying the function that is
    // running.
    EventCallback callback = _eventCallback;
    callback(this, type);
    release();
}

} // namespace ui
} // namespace engine
