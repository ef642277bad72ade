// A text field drawn as one label: the text, or the placeholder while the text is
// empty. A tap attaches it to the soft keyboard; the owner is told when it attaches,
// detaches, gets text and loses a character. With the limit switched on it keeps at
// most the maximum number of characters (UTF-8 code points). Headless: there is no
// keyboard; the platform glue or a test types through insertText and deleteBackward
// and closes the keyboard through detachWithIME, or through the soft keyboard's
// dispatcher, which it holds while attached. Reference counted; engine thread only.
#pragma once

#include "engine/IMETextInput.h"
#include "engine/Label.h"
#include "engine/UIWidget.h"

#include <functional>
#include <string>

namespace engine {
namespace ui {

class TextField : public Widget, public IMETextInput {
public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using EventCallback = std::function<void(Ref*, EventType)>;

    // Autoreleased, or null.
    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);

    ~TextField() override;
    bool init() override;
    std::string getDescription() const override;

    // Longer text is cut to the maximum length while the limit is on.
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // In characters.
    int getStringLength() const;
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return _placeHolder; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const;
    void setFontSize(float size);
    float getFontSize() const;
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    void setPlaceHolderColor(const Color4B& color);
    const Color4B& getPlaceHolderColor() const { return _placeHolderColor; }

    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return _maxLengthEnabled; }
    // 0 or less with the limit on: no text at all is kept.
    void setMaxLength(int length);
    int getMaxLength() const { return _maxLength; }

    // Opening and closing the keyboard; each tells the listener only on a change.
    void attachWithIME();
    void detachWithIME();
    bool isAttachedWithIME() const { return _attached; }

    // Typing, as the keyboard reports it; ignored while detached. Characters beyond
    // the limit are dropped.
    void insertText(const std::string& text);
    void deleteBackward();

    // The soft keyboard's text and its going away (which detaches the field).
    void keyboardInsertText(const std::string& text) override { insertText(text); }
    void keyboardClosed() override { detachWithIME(); }

    void addEventListener(const EventCallback& callback) { _eventCallback = callback; }

    // The label showing the text or the placeholder.
    Label* getVirtualRenderer() const { return _label; }

    void onTouchEnded(Touch* touch, Event* event) override;

protected:
    TextField() = default;

    void onSizeChanged() override;

private:
    void refreshLabel();
    void notify(EventType type);

    Label* _label = nullptr;
    std::string _text;
    std::string _placeHolder;
    Color4B _textColor{255, 255, 255, 255};
    Color4B _placeHolderColor{128, 128, 128, 255};
    bool _maxLengthEnabled = false;
    int _maxLength = 0;
    bool _attached = false;
    EventCallback _eventCallback;
};

} // namespace ui
} // namespace engine
