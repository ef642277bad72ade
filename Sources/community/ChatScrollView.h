// The message list of one chat tab: a widget per message, oldest first. For now it
// keeps the widgets as children in order and records what the panel and the store
// asked of it (the size factor, clears, the ids updated or marked deleted, history
// asked for); the scrolling, day separators, layout and paging come with the chat
// lists. Engine thread; reference-counted node owned by the chat panel.
#pragma once

#include "community/ChatChannel.h"
#include "engine/Node.h"

#include <vector>

class ChatMessage;
class ChatMessageData;
class ChatView;

class ChatScrollView : public engine::Node {
public:
    // Autoreleased, or null.
    static ChatScrollView* create(ChatView* panel, ChatChannel channel);

    std::string getDescription() const override;

    void setPosMinMax(const engine::Vec2& min, const engine::Vec2& max);
    void setSizeMinMax(const engine::Size& min, const engine::Size& max);
    void setKFactor(float k);
    // `messages` oldest first, after the last widget or before the first.
    void addMessages(const std::vector<ChatMessageData*>& messages, bool atEnd);
    void clearMessages();
    void updateMessage(int msgID);
    void updateMessageDeleted(int msgID, bool changed);
    // Bouncing follows the panel's state.
    void chatModeChanged();
    // Asks the store for the page older than the first message with an id.
    void updateMessagesRequesting();
    // The widget of a message.
    static ChatMessage* createChatMessageClassByData(ChatMessageData* message);

    ChatView* getPanel() const { return _panel; }
    ChatChannel getChannel() const { return _channel; }
    const std::vector<ChatMessage*>& getItems() const { return _items; }
    float getKFactor() const { return _k; }
    int getClears() const { return _clears; }
    const std::vector<int>& getUpdatedIDs() const { return _updated; }
    const std::vector<int>& getDeletedIDs() const { return _deleted; }
    int getModeChanges() const { return _modeChanges; }

protected:
    ChatScrollView() = default;

private:
    ChatView* _panel = nullptr;
    ChatChannel _channel = CHAT_CHANNEL_GLOBAL;
    engine::Vec2 _posMin;
    engine::Vec2 _posMax;
    engine::Size _sizeMin;
    engine::Size _sizeMax;
    float _k = 0.0f;
    std::vector<ChatMessage*> _items;
    int _clears = 0;
    std::vector<int> _updated;
    std::vector<int> _deleted;
    int _modeChanges = 0;
};
