#include "community/ChatScrollView.h"

#include "community/ChatMessage.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"

#include <algorithm>
#include <new>

ChatScrollView* ChatScrollView::create(ChatView* panel, ChatChannel channel) {
    auto* list = new (std::nothrow) ChatScrollView();
    if (list && list->init()) {
        list->_panel = panel;
        list->_channel = channel;
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

std::string ChatScrollView::getDescription() const { return "ChatScrollView"; }

void ChatScrollView::setPosMinMax(const engine::Vec2& min, const engine::Vec2& max) {
    _posMin = min;
    _posMax = max;
}

void ChatScrollView::setSizeMinMax(const engine::Size& min, const engine::Size& max) {
    _sizeMin = min;
    _sizeMax = max;
}

void ChatScrollView::setKFactor(float k) {
    _k = k;
    setPosition(_posMin + (_posMax - _posMin) * k);
    setContentSize(engine::Size(_sizeMin.width + (_sizeMax.width - _sizeMin.width) * k,
                                _sizeMin.height + (_sizeMax.height - _sizeMin.height) * k));
}

void ChatScrollView::addMessages(const std::vector<ChatMessageData*>& messages, bool atEnd) {
    std::vector<ChatMessage*> widgets;
    for (ChatMessageData* message : messages) {
        if (ChatMessage* widget = createChatMessageClassByData(message)) {
            addChild(widget);
            widgets.push_back(widget);
        }
    }
    _items.insert(atEnd ? _items.end() : _items.begin(), widgets.begin(), widgets.end());
}

void ChatScrollView::clearMessages() {
    ++_clears;
    for (ChatMessage* widget : _items) {
        widget->removeFromParent();
    }
    _items.clear();
}

void ChatScrollView::updateMessage(int msgID) { _updated.push_back(msgID); }

void ChatScrollView::updateMessageDeleted(int msgID, bool) { _deleted.push_back(msgID); }

void ChatScrollView::chatModeChanged() { ++_modeChanges; }

void ChatScrollView::updateMessagesRequesting() {
    ChatMessageCache* store = ChatMessageCache::getInstance();
    if (store->getRequestedLastMsgID(_channel) >= 0) {
        return;
    }
    auto first = std::find_if(_items.begin(), _items.end(),
                              [](const ChatMessage* widget) { return widget->getMessage()->getMessageID() != 0; });
    store->requestMessages(_channel, first == _items.end() ? 0 : (*first)->getMessage()->getMessageID());
}

ChatMessage* ChatScrollView::createChatMessageClassByData(ChatMessageData* message) {
    return ChatMessage::create(message);
}
