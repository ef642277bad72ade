// The translation of a chat text under its bubble: a light blue bubble of the same
// make, without a time. Engine thread; reference-counted node owned by its message
// widget.
#pragma once

#include "community/ChatBubbleMessage.h"

class ChatTranslatedMessage : public ChatBubbleMessage {
public:
    // Autoreleased, or null.
    static ChatTranslatedMessage* create(const std::string& text);

    std::string getDescription() const override;

private:
    ChatTranslatedMessage() = default;
};
