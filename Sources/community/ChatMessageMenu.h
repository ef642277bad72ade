// The menu a tap on a chat message opens: its actions on the message and its sender.
// At most one; `_instance` points to it while it exists. For now it records the
// message and where the tap fell (on the quote, on the complaint block); the player
// card, the action buttons and the back key come with the message menu. Engine
// thread; reference-counted node on the topmost node.
#pragma once

#include "engine/Node.h"

class ChatMessage;
class ChatMessageData;

class ChatMessageMenu : public engine::Node {
public:
    static ChatMessageMenu* _instance;

    // The menu on the topmost node (an open one goes), or null when there is no chat
    // panel, no topmost node or the widget has no message.
    static ChatMessageMenu* create(ChatMessage* messageWidget, bool touchOnQuote, bool touchOnComplaint);
    ~ChatMessageMenu() override;

    static void closeIfExist();
    void close();

    std::string getDescription() const override;
    ChatMessageData* getMessage() const { return _message; }
    bool isTouchOnQuote() const { return _touchOnQuote; }
    bool isTouchOnComplaint() const { return _touchOnComplaint; }

    // Above the chat panel and its input.
    static constexpr int kZ = 12;

protected:
    ChatMessageMenu();

private:
    bool _touchOnQuote = false;
    bool _touchOnComplaint = false;
    ChatMessageData* _message = nullptr;
};
