// The menu a tap on a chat message opens: its actions on the message and its sender.
// At most one; `_instance` points to it while it exists. For now it records the
// message and where the tap fell (on the quote, on the complaint block); the player
// card, the action buttons and the back key come with the message menu. Engine
// thread; reference-counted node on the topmost node.
#pragma once

#include "community/ChatMessageMenuButton.h"
#include "community/SChatMessageMenuFacts.h"
#include "engine/Node.h"

#include <vector>

class ChatMessage;
class ChatMessageData;
class ChatPlayer;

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

    // The message translate and copy act on: the quote when the tap hit it, else the
    // reported message when the tap hit the complaint block, else the message.
    static ChatMessageData* getTarget(ChatMessageData* message, bool touchOnQuote, bool touchOnComplaint);
    // The message whose sender private message, ignore and ban act on.
    static ChatMessageData* getSubject(ChatMessageData* message, bool touchOnComplaint);
    // The player whose card tops the menu.
    static const ChatPlayer& getCardPlayer(ChatMessageData* message, bool touchOnComplaint);
    // A tap on the complaint block counts only on a complaint.
    static bool isOnComplaint(ChatMessageData* message, bool touchOnComplaint);
    // The facts the buttons depend on, read from the message, the viewer's account,
    // the options and the ignore list.
    static SChatMessageMenuFacts collectFacts(ChatMessageData* message, bool touchOnQuote, bool touchOnComplaint);
    // The buttons shown, in their order.
    static std::vector<ChatMessageMenuButton> getVisibleButtons(const SChatMessageMenuFacts& facts);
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
