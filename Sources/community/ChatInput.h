// The chat's one-line text entry at the bottom of the screen, over the chat panel,
// while the soft keyboard is up: a dark strip as wide as the window, the edit box and,
// above it, the quoted message's row. Its kinds (ChatInputPublic, ChatInputPrivate,
// ChatInputAdmin) differ in their placeholder and in what they send. One at a time;
// `_instance` points to it while it exists, and a new one closes the old. It sits on
// the keyboard's upper edge while the keyboard is shown; hiding the keyboard in any way
// sends what was typed and closes the input. A player who still has the server's
// default name is asked to choose one instead. It remembers when the last input went,
// so a tap that closed one does not open the next. Engine thread; reference-counted
// node on the topmost node.
#pragma once

#include "engine/Types.h"
#include "engine/UIEditBox.h"
#include "engine/UIWidget.h"

#include <cstdint>
#include <new>
#include <string>
#include <utility>

class ChatMessageData;
class MenuLayoutBox;

namespace engine {
class LayerColor;
}

class ChatInput : public engine::ui::Widget, public engine::ui::EditBoxDelegate {
public:
    // The input line, or null.
    static ChatInput* _instance;

    static constexpr const char* kAtlas = "menu/menu_buttons_def.plist";
    static constexpr const char* kEditBoxFrame = "menu_rounded_white.png";
    static constexpr const char* kFont = "Roboto-Regular";
    static constexpr int kFontSize = 24;
    // What the server accepts in one message.
    static constexpr int kMaxLength = 255;
    static constexpr float kEditBoxHeight = 50.0f;
    static constexpr float kStripHeight = 70.0f;
    static constexpr float kBoxSpacing = 5.0f;
    static constexpr float kBoxBottom = 10.0f;
    // The strip reaches this far past the box: its bottom margin and as much above.
    static constexpr float kBoxMargins = 20.0f;
    static constexpr float kQuoteSpacing = 10.0f;
    static constexpr const char* kQuoteNameFont = "Roboto-Bold";
    static constexpr int kQuoteNameFontSize = 16;
    static constexpr int kQuoteTextFontSize = 22;
    static constexpr int kQuotePreviewLength = 60;
    // Names the rename prompt lets the player choose.
    static constexpr int kNameMaxLength = 18;
    static constexpr const char* kQuoteRowName = "quote";
    static constexpr const char* kPromptName = "message";
    // Above the screen's widgets, with the chat panel.
    static constexpr int kZ = 11;
    // The rename prompt and its name entry, with the dialogs.
    static constexpr int kPromptZ = 15;

    ~ChatInput() override;
    std::string getDescription() const override;

    // Removes the input on screen, if any; what it holds is not sent.
    static void closeIfExist();
    // Stops being the input on screen at once, clears the text, closes the keyboard and
    // goes at the end of the frame.
    void close();
    // The last input went no more than `seconds` ago (device clock).
    static bool wasAliveAtTimeAgo(float seconds);

    // `rect` is the keyboard's rectangle in design points (empty when hidden). Shown:
    // the input narrows to the keyboard's width and sits on it; hidden: it sends.
    void softKeyboardAppeared(bool shown, const engine::Rect& rect);
    bool isKeyboardShown() const { return _keyboardShown; }

    // The quoted text as the quote row shows it: whole up to kQuotePreviewLength code
    // points, else its first kQuotePreviewLength followed by "...".
    static std::string getQuotePreviewText(const std::string& text);
    // The player still has the server's default name (any case): the rename prompt is
    // shown on the topmost node in place of an input.
    static bool isDefaultPlayerName();

    // The strip follows the input's size.
    void setContentSize(const engine::Size& size) override;
    // The part of the screen the edit box may use: it is as wide and starts at its left.
    void setWorkArea(const engine::Rect& rect);
    const engine::Rect& getWorkArea() const { return _workArea; }
    // Window wide and as high as the box plus its margins.
    void updateContentSize();
    // The row of the quoted sender's name and text above the edit box; nothing for none.
    void addQuote(ChatMessageData* message);

    // Sends what was typed, if anything, and closes.
    void onTouchSendMessage();
    // What the kind does with a typed text.
    virtual void onTouchSend(const std::string& text) = 0;

    void editBoxEditingDidBegin(engine::ui::EditBox* box) override;
    void editBoxTextChanged(engine::ui::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* box) override;
    void editBoxEditingDidEndWithAction(engine::ui::EditBox* box, EditBoxEndAction action) override;

    // The message the input quotes (retained), or null.
    ChatMessageData* getQuote() const { return _quote; }
    engine::ui::EditBox* getEditBox() const { return _editBox; }
    engine::LayerColor* getStrip() const { return _strip; }
    MenuLayoutBox* getLayoutBox() const { return _layoutBox; }

protected:
    // Closes the input on screen and takes its place.
    ChatInput();

    using engine::ui::Widget::init;
    // The common set-up: false with a default player name or without a topmost node;
    // otherwise the input is built, placed on the topmost node and the keyboard opens.
    virtual bool init(const std::string& placeholderKey);

    // A new input of that kind set up with `args`, autoreleased, or null.
    template <typename Kind, typename... Args> static Kind* createKind(Args&&... args) {
        auto* input = new (std::nothrow) Kind();
        if (input && input->init(std::forward<Args>(args)...)) {
            input->autorelease();
            return input;
        }
        delete input;
        return nullptr;
    }
    void setQuote(ChatMessageData* quote);

private:
    static void showRenamePrompt();
    static void openNameEntry();

    // Steady device-clock microseconds when the last input was destroyed; 0 before any.
    static int64_t _deletionTime;

    ChatMessageData* _quote = nullptr;
    engine::Rect _workArea;
    engine::ui::EditBox* _editBox = nullptr;
    engine::LayerColor* _strip = nullptr;
    MenuLayoutBox* _layoutBox = nullptr;
    bool _keyboardShown = false;
};
