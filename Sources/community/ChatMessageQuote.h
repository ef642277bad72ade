// The quote inside a chat bubble: a bar in the quoted sender's colour beside the
// sender's name and the start of the quoted text. Here so far: the rules of what the
// quote shows. Engine thread.
#pragma once

#include "community/ChatMessage.h"

#include <string>

class ChatMessageData;

class ChatMessageQuote {
public:
    // A quote shows the start of the text only: enough to tell which message it is.
    static constexpr int kShownCodePoints = 20;

    // The first kShownCodePoints code points of the text, with "..." when cut.
    static std::string shownText(const std::string& text);
    // A deleted quote hides its text behind the note, except from staff (viewer status
    // 1 or more); its translation is never shown.
    static ChatMessage::Bubbles chooseLines(const ChatMessageData& quoted, int viewerStatus);
};
