// One message of a chat list: the widget a ChatScrollView shows for a message. For now
// it only holds its message (retained as long as the widget lives); the bubbles,
// quotes, translations, the kinds per sender and the swipe-to-quote and tap-for-menu
// touches come with the chat lists. Engine thread; reference-counted node owned by the
// scene graph.
#pragma once

#include "engine/Node.h"

class ChatMessageData;

class ChatMessage : public engine::Node {
public:
    // Autoreleased, or null without a message.
    static ChatMessage* create(ChatMessageData* message);
    ~ChatMessage() override;

    std::string getDescription() const override;
    ChatMessageData* getMessage() const { return _message; }

protected:
    ChatMessage() = default;

private:
    ChatMessageData* _message = nullptr;
};
