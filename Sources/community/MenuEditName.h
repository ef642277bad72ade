// The name entry overlay: a dimmed full-window layer with a panel that slides down
// from the top holding a note, a text field of a given maximum length and an OK
// button. The typed text is trimmed of spaces and checked (letters and digits only,
// no emoji, no bad word, no reserved name) before the result callback gets it; a
// refusal shows a message and opens the keyboard again. OK and cancel act once per
// overlay: the panel then slides out and the overlay removes itself. The creator
// sets the callbacks and adds the overlay to a node. Engine thread; reference-counted
// node owned by the scene graph.
#pragma once

#include "engine/Layer.h"
#include "engine/UITextField.h"
#include "foundation/BackButtonHandler.h"

#include <functional>
#include <string>

class MenuEditName : public engine::LayerColor, public BackButtonHandler {
public:
    using ResultCallback = std::function<void(const std::string& name)>;
    using CancelCallback = std::function<void(MenuEditName* overlay)>;

    static constexpr const char* kCreateAtlas = "menu/menu_create_def.plist";
    static constexpr const char* kButtonAtlas = "menu/menu_buttons_def.plist";
    static constexpr const char* kSlideSound = "sounds/ui/button_scroll.ogg";
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kElasticPeriod = 1.0f;
    // The panel's first height, before it takes its box's.
    static constexpr float kPanelStartHeight = 250.0f;
    static constexpr int kBackButtonZ = 10;

    // The newest overlay, or null.
    static MenuEditName* _instance;

    // Autoreleased, or null.
    static MenuEditName* create(int maxLength);
    ~MenuEditName() override;
    std::string getDescription() const override;

    using engine::LayerColor::init;
    virtual bool init(int maxLength);
    // The back key cancels; it always counts as handled.
    bool backButtonPressed() override;

    void setResultCallback(const ResultCallback& callback) { _resultCallback = callback; }
    void setCancelCallback(const CancelCallback& callback) { _cancelCallback = callback; }

    // The text in the field (cut to the maximum length).
    void setText(const std::string& text);
    const std::string& getText() const;
    int getMaxLength() const { return _maxLength; }

    void showKeyboard();
    void hideKeyboard();

    // Trims the text and, when something is left that passes the checks, accepts it.
    void btnOKTapped();
    // Nothing once closing has started.
    void btnCancelTapped();
    // The field's keyboard events; the player closing the keyboard acts as OK,
    // except that an empty text opens the keyboard again.
    void fieldTapped(engine::Ref* sender, engine::ui::TextField::EventType type);
    // False, after showing the refusal, when the text holds a character other than a
    // letter or digit, an emoji, a bad word or a reserved name (checked in that order).
    bool checkWord(const std::string& text);
    // Only the first result or cancel of an overlay acts; the overlay then leaves.
    void resultOK(std::string text);
    // The refusal's OK: the newest overlay opens its keyboard again.
    static void messageWrongCharsResult();

    engine::ui::TextField* getTextField() const { return _textField; }
    engine::LayerColor* getPanel() const { return _panel; }
    bool isClosing() const { return _closing; }
    bool isCancelled() const { return _cancelled; }

protected:
    MenuEditName();

private:
    void createName();
    engine::Node* createPlate(const std::string& frameName);
    // Hides the keyboard and takes the text when it passes the checks.
    void acceptText(const std::string& text);
    // The first result or cancel only: the slide-out, then the callback.
    void close(bool cancelled, const std::function<void()>& notify);
    // The slide-out, after which the overlay leaves its parent.
    void slideOut();
    // The field's text trimmed and written back.
    std::string trimmedText();

    engine::Size _windowSize;
    engine::Rect _workArea;
    int _maxLength = 0;
    engine::ui::TextField* _textField = nullptr;
    engine::LayerColor* _panel = nullptr;
    bool _closing = false;
    bool _cancelled = false;
    // Set while the overlay itself closes the keyboard, so only the player's closing
    // counts as a confirmation.
    bool _hidingKeyboard = false;
    ResultCallback _resultCallback;
    CancelCallback _cancelCallback;
};
