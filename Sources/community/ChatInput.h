// The chat's input line. One at a time; `_instance` points to it while it exists.
// It moves above the soft keyboard while the keyboard is shown and back to the
// bottom of the screen's work area when it hides. It remembers when the last input
// went, so a tap that closed one does not open the next. For now the kinds
// (ChatInputPublic, ChatInputPrivate, ChatInputAdmin) only record what they were
// opened for; the edit box, the quote row and sending come with the chat input.
// Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

#include <cstdint>
#include <new>
#include <string>

class ChatMessageData;

class ChatInput : public engine::Node {
public:
    // The input line, or null.
    static ChatInput* _instance;

    // Autoreleased, or null.
    static ChatInput* create();
    ~ChatInput() override;

    std::string getDescription() const override;

    // Removes the input on screen, if any.
    static void closeIfExist();
    void close();
    // The last input went no more than `seconds` ago (device clock).
    static bool wasAliveAtTimeAgo(float seconds);

    // `rect` is the keyboard's rectangle in design points (empty when hidden).
    void softKeyboardAppeared(bool shown, const engine::Rect& rect);
    bool isKeyboardShown() const { return _keyboardShown; }
    // The quoted text as the quote row shows it: whole up to kQuotePreviewLength code
    // points, else its first kQuotePreviewLength followed by "...".
    static std::string getQuotePreviewText(const std::string& text);
    static constexpr int kQuotePreviewLength = 60;

    // The message the input quotes (retained), or null.
    ChatMessageData* getQuote() const { return _quote; }

protected:
    ChatInput();

    // A new input of that kind quoting `quote` in place of the one on screen, on the
    // topmost node; null without one.
    template <typename Kind> static Kind* openKind(ChatMessageData* quote) {
        closeIfExist();
        auto* input = new (std::nothrow) Kind();
        if (!input || !input->init()) {
            delete input;
            return nullptr;
        }
        input->setQuote(quote);
        input->autorelease();
        return show(input) ? input : nullptr;
    }
    static bool show(ChatInput* input);
    void setQuote(ChatMessageData* quote);
    // Above the screen's widgets, with the chat panel.
    static constexpr int kZ = 11;

private:
    // Device-clock microseconds when the last input was destroyed; 0 before any.
    static int64_t _deletionTime;
    bool _keyboardShown = false;
    ChatMessageData* _quote = nullptr;
};
