// The menu a tap on a chat message opens: a dark column next to the chat panel with
// the card of the player concerned on top (a tap on it opens that player's profile)
// and the actions the viewer may take on the message. At most one; `_instance`
// points to it while it exists. Deleting and banning only send the request: the
// server decides, and the store changes when it pushes the deletion. Engine thread;
// reference-counted node on the topmost node.
#pragma once

#include "community/ChatMessageMenuButton.h"
#include "community/SChatMessageMenuFacts.h"
#include "engine/UIWidget.h"
#include "foundation/BackButtonHandler.h"

#include <string>
#include <vector>

class ChatMessage;
class ChatMessageData;
class ChatPlayer;
class MenuLayoutBox;

class ChatMessageMenu : public engine::ui::Widget, public BackButtonHandler {
public:
    static ChatMessageMenu* _instance;

    static constexpr float kButtonWidth = 260.0f;
    static constexpr float kColumnSpacing = 20.0f;
    static constexpr float kRightMargin = 60.0f;
    static constexpr float kCardIconSize = 64.0f;
    // Above the chat panel and its input.
    static constexpr int kZ = 15;

    // The menu on the topmost node (an open one goes), or null when there is no chat
    // panel, no topmost node or the widget has no message.
    static ChatMessageMenu* create(ChatMessage* messageWidget, bool touchOnQuote, bool touchOnComplaint);
    ~ChatMessageMenu() override;

    using engine::ui::Widget::init;
    virtual bool init(ChatMessage* messageWidget, bool touchOnQuote, bool touchOnComplaint);
    std::string getDescription() const override;

    static void closeIfExist();
    void close();
    // Closes the menu; the key is handled.
    bool backButtonPressed() override;

    // A card button with the avatar, the name and the profile caption.
    engine::Node* createPlayerCard(const std::string& name, int icon, int paid);
    // Opens the profile of the card's player and closes the menu.
    void touchCard(engine::Ref* card);
    // The action buttons the viewer may use on the widget's message, in their order.
    void addMsgMenuButtons(MenuLayoutBox* box, ChatMessage* messageWidget);

    ChatMessageData* getMessage() const { return _message; }
    bool isTouchOnQuote() const { return _touchOnQuote; }
    bool isTouchOnComplaint() const { return _touchOnComplaint; }
    bool isMine() const { return _isMine; }
    bool isStaff() const { return _isStaff; }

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

protected:
    ChatMessageMenu();

private:
    engine::Node* createButton(ChatMessageMenuButton button);
    void doAction(ChatMessageMenuButton button);
    void placeNextTo(ChatMessage* messageWidget);

    bool _touchOnQuote = false;
    bool _touchOnComplaint = false;
    bool _isMine = false;
    bool _isStaff = false;
    ChatMessageData* _message = nullptr;
};
