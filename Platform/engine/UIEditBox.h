// A one-line (or free) text entry: text, placeholder, fonts and colours, a maximum
// length and the soft keyboard's options, with a delegate told when editing
// begins, the text changes, return is pressed and editing ends. Headless: there is
// no keyboard; the platform glue or a test types through beginEditing, insertText
// and endEditing, or through the soft keyboard's dispatcher, which it holds while it edits.
// Reference counted; engine thread only.
#pragma once

#include "engine/IMETextInput.h"
#include "engine/UIWidget.h"

#include <string>

namespace engine {
namespace ui {

class EditBox;

class EditBoxDelegate {
public:
    enum class EditBoxEndAction { UNKNOWN, TAB_TO_NEXT, TAB_TO_PREVIOUS, RETURN };

    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox* box) = 0;
    virtual void editBoxEditingDidEndWithAction(EditBox* /*box*/, EditBoxEndAction /*action*/) {}
};

class EditBox : public Widget, public IMETextInput {
public:
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class InputFlag {
        PASSWORD,
        SENSITIVE,
        INITIAL_CAPS_WORD,
        INITIAL_CAPS_SENTENCE,
        INITIAL_CAPS_ALL_CHARACTERS,
        LOWERCASE_ALL_CHARACTERS
    };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO, NEXT };

    // Autoreleased. The background image (file or frame) may be empty.
    static EditBox* create(const Size& size, const std::string& background = "",
                           TextureResType type = TextureResType::LOCAL);

    ~EditBox() override;
    std::string getDescription() const override;

    // Longer text is cut to the maximum length (in characters) when one is set.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    void setPlaceHolder(const std::string& text) { _placeHolder = text; }
    const std::string& getPlaceHolder() const { return _placeHolder; }
    void setFontName(const std::string& name) { _fontName = name; }
    void setFontSize(int size) { _fontSize = size; }
    void setFontColor(const Color4B& color) { _fontColor = color; }
    void setPlaceholderFontName(const std::string& name) { _placeholderFontName = name; }
    void setPlaceholderFontSize(int size) { _placeholderFontSize = size; }
    void setPlaceholderFontColor(const Color4B& color) { _placeholderFontColor = color; }
    const std::string& getFontName() const { return _fontName; }
    int getFontSize() const { return _fontSize; }
    const Color4B& getFontColor() const { return _fontColor; }
    const Color4B& getPlaceholderFontColor() const { return _placeholderFontColor; }
    // 0 or less: no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return _maxLength; }
    void setInputMode(InputMode mode) { _inputMode = mode; }
    InputMode getInputMode() const { return _inputMode; }
    void setInputFlag(InputFlag flag) { _inputFlag = flag; }
    InputFlag getInputFlag() const { return _inputFlag; }
    void setReturnType(KeyboardReturnType type) { _returnType = type; }
    KeyboardReturnType getReturnType() const { return _returnType; }
    // Not owned.
    void setDelegate(EditBoxDelegate* delegate) { _delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return _delegate; }

    // Typing, as the keyboard reports it. Editing holds the soft keyboard.
    void beginEditing();
    void insertText(const std::string& text);
    // Return ends editing with the RETURN action.
    void pressReturn();
    void endEditing(EditBoxDelegate::EditBoxEndAction action);
    bool isEditing() const { return _editing; }
    // What the program asks of the keyboard: opening begins editing, closing ends it
    // with no particular action.
    void openKeyboard() { beginEditing(); }
    void closeKeyboard() { endEditing(EditBoxDelegate::EditBoxEndAction::UNKNOWN); }

    // The soft keyboard's text while editing; its going away ends editing.
    void keyboardInsertText(const std::string& text) override { insertText(text); }
    void keyboardClosed() override { closeKeyboard(); }

protected:
    EditBox() = default;

private:
    std::string _text;
    std::string _placeHolder;
    std::string _fontName = "Roboto-Regular";
    int _fontSize = 20;
    Color4B _fontColor{255, 255, 255, 255};
    std::string _placeholderFontName = "Roboto-Regular";
    int _placeholderFontSize = 20;
    Color4B _placeholderFontColor{128, 128, 128, 255};
    int _maxLength = 0;
    InputMode _inputMode = InputMode::SINGLE_LINE;
    InputFlag _inputFlag = InputFlag::INITIAL_CAPS_SENTENCE;
    KeyboardReturnType _returnType = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* _delegate = nullptr;
    bool _editing = false;
};

} // namespace ui
} // namespace engine
