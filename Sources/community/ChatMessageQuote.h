// The quote inside a chat bubble: a bar in the quoted sender's colour beside the
// sender's name and the start of the quoted text (or the deletion note), with its
// translation when the player wants translations. It keeps its own copy of what it
// shows of the quoted message. Engine thread; reference-counted node owned by its
// bubble.
#pragma once

#include "community/ChatMessage.h"
#include "engine/UIWidget.h"

#include <string>

class ChatMessageData;

class ChatMessageQuote : public engine::ui::Widget {
public:
    // A quote shows the start of the text only: enough to tell which message it is.
    static constexpr int kShownCodePoints = 20;
    static constexpr float kSpacing = 6.0f;
    static constexpr float kBarWidth = 2.0f;
    // The bar stops short of the column's ends.
    static constexpr float kBarShortening = 8.0f;
    static constexpr int kNameFontSize = 20;

    // The first kShownCodePoints code points of the text, with "..." when cut.
    static std::string shownText(const std::string& text);
    // A deleted quote hides its text behind the note, except from staff (viewer status
    // 1 or more); its translation is never shown.
    static ChatMessage::Bubbles chooseLines(const ChatMessageData& quoted, int viewerStatus);

    // Autoreleased, or null without a message.
    static ChatMessageQuote* create(ChatMessageData* quoted);

    std::string getDescription() const override;

    int getMessageID() const { return _messageID; }
    int getSenderID() const { return _senderID; }
    bool isDeleted() const { return _deleted; }
    const std::string& getSenderName() const { return _senderName; }
    const std::string& getText() const { return _text; }
    const std::string& getTranslatedText() const { return _translatedText; }

private:
    ChatMessageQuote() = default;
    using engine::ui::Widget::init;
    bool init(const ChatMessageData& quoted);

    int _messageID = 0;
    int _senderID = 0;
    bool _deleted = false;
    std::string _senderName;
    std::string _text;
    std::string _translatedText;
};
