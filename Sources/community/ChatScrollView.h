// The message list of one chat tab: a vertical scroll view of message widgets, oldest
// first, with a day separator above each day's first message, stacked from the top so
// that a short list sits at the bottom. Pulled past its top while the panel is open it
// pages older history in from the chat store; a translated or deleted message rebuilds
// its widget (and those quoting it). Engine thread; reference-counted node owned by the
// chat panel.
#pragma once

#include "community/ChatChannel.h"
#include "engine/UIScrollView.h"

#include <ctime>
#include <vector>

class ChatMessage;
class ChatMessageData;
class ChatView;

class ChatScrollView : public engine::ui::ScrollView {
public:
    // Where day separators go when a batch of messages joins the list.
    struct SeparatorPlan {
        // The list's first item, a separator of the batch's last day, goes: the batch
        // then continues that day.
        bool dropFirstItem = false;
        // Indices into the batch of the messages with a separator just above them.
        std::vector<size_t> separatorsBefore;
    };
    // `batchDays`: the local dates of the new messages, oldest first; `firstDay` and
    // `lastDay`: those of the list's first and last items, null for an empty list.
    static SeparatorPlan planSeparators(const std::vector<std::tm>& batchDays, bool atEnd, const std::tm* firstDay,
                                        const std::tm* lastDay);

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
    // Bouncing is on exactly while the panel is fully open.
    void chatModeChanged();
    // Asks the store for the page older than the first message with an id.
    void updateMessagesRequesting();
    // The widget of a message.
    static ChatMessage* createChatMessageClassByData(ChatMessageData* message);

    ChatView* getPanel() const { return _panel; }
    ChatChannel getChannel() const { return _channel; }
    const std::vector<ChatMessage*>& getItems() const { return _items; }
    float getKFactor() const { return _k; }
    // The sum of the items' heights.
    float getContentHeight() const { return _contentHeight; }

protected:
    ChatScrollView() = default;
    using engine::ui::ScrollView::init;
    bool init(ChatView* panel, ChatChannel channel);

private:
    // Pulled past the oldest item while the panel is growing or open.
    void onBounceTop();
    // The items' heights summed again after widgets changed size.
    void recomputeContentHeight();
    // Adds the item as a child and its height to the content.
    void insertItem(ChatMessage* item, std::vector<ChatMessage*>& batch);
    void removeItem(size_t index);
    void doItemsLayout();

    ChatView* _panel = nullptr;
    ChatChannel _channel = CHAT_CHANNEL_GLOBAL;
    engine::Vec2 _posMin;
    engine::Vec2 _posMax;
    engine::Size _sizeMin;
    engine::Size _sizeMax;
    float _k = 0.0f;
    std::vector<ChatMessage*> _items;
    float _contentHeight = 0.0f;
};
