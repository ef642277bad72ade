/*
 * Keeps a vertical list of message widgets in step with the chat store. A batch from the panel
 * goes through planSeparators(), which says where day lines belong; then each message becomes a
 * widget, joins _items at one end and is placed by doItemsLayout(). _items and _contentHeight must
 * change together, since the layout places widgets from that sum. Pulling past the top asks the
 * store for older messages, which come back through addMessages().
 */
#include "community/ChatScrollView.h"

#include "community/ChatMessage.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageComplaint.h"
#include "community/ChatMessageData.h"
#include "community/ChatMessageFromPlayerPrivate.h"
#include "community/ChatMessageNewDayDelimiter.h"
#include "community/ChatMessagePrivate.h"
#include "community/ChatMessagePublic.h"
#include "community/ChatMessageServer.h"
#include "community/ChatView.h"
#include "engine/SpriteFrameCache.h"
#include "foundation/KVLog.h"
#include "player/GamePlayer.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace {

// Older history than this many messages of a channel stays on the server: the list
// would grow past what a phone scrolls smoothly.
constexpr size_t kMaxStoredMessages = 500;

} // namespace

ChatScrollView* ChatScrollView::create(ChatView* panel, ChatChannel channel) {
    auto* list = new (std::nothrow) ChatScrollView();
    if (list && list->init(panel, channel)) {
        list->autorelease();
        return list;
    }
    delete list;
    return nullptr;
}

bool ChatScrollView::init(ChatView* panel, ChatChannel channel) {
    if (!ScrollView::init()) {
        return false;
    }
    _panel = panel;
    _channel = channel;
    setDirection(Direction::VERTICAL);
    setBounceEnabled(false);
    // The panel under the list takes its taps and swipes too.
    setSwallowTouches(false);
    addEventListener([this](engine::Ref*, EventType type) {
        if (type == EventType::BOUNCE_TOP) {
            onBounceTop();
        }
    });
    return true;
}

void ChatScrollView::onBounceTop() {
    if (_panel && (_panel->getMode() == ChatView::kModeExpanding || _panel->getMode() == ChatView::kModeOpen)) {
        updateMessagesRequesting();
    }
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

// Headless scrolling jumps, so no automatic scrolling is left to stop.
void ChatScrollView::setKFactor(float k) {
    _k = k;
    // Position and size follow the same factor: k 0 gives the minimum, 1 the maximum, and 0.5 the
    // point halfway between.
    setPosition(_posMin + (_posMax - _posMin) * k);
    setContentSize(engine::Size(_sizeMin.width + (_sizeMax.width - _sizeMin.width) * k,
                                _sizeMin.height + (_sizeMax.height - _sizeMin.height) * k));
}

void ChatScrollView::addMessages(const std::vector<ChatMessageData*>& messages, bool atEnd) {
    std::vector<ChatMessageData*> batch;
    std::vector<std::tm> days;
    for (ChatMessageData* message : messages) {
        if (!message) {
            KVLog("ChatScrollView::addMessages() -> message missing [channel %d]", static_cast<int>(_channel));
            continue;
        }
        batch.push_back(message);
        days.push_back(message->getLocalTime());
    }
    if (batch.empty()) {
        return;
    }
    // The bubbles' pictures.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(ChatView::kAtlas);
    // Planned before any item is removed, as the two pointers lead into the present first and last
    // widgets.
    const SeparatorPlan plan = planSeparators(days, atEnd, _items.empty() ? nullptr : &_items.front()->getLocalTime(),
                                              _items.empty() ? nullptr : &_items.back()->getLocalTime());
    if (plan.dropFirstItem) {
        removeItem(0);
    }
    std::vector<ChatMessage*> widgets;
    auto separator = plan.separatorsBefore.begin();
    for (size_t i = 0; i < batch.size(); ++i) {
        if (separator != plan.separatorsBefore.end() && *separator == i) {
            ++separator;
            if (ChatMessageNewDayDelimiter* line = ChatMessageNewDayDelimiter::create(_sizeMax.width)) {
                line->setTime(batch[i]->getTime());
                insertItem(line, widgets);
            }
        }
        if (ChatMessage* widget = createChatMessageClassByData(batch[i])) {
            insertItem(widget, widgets);
        }
    }
    // Inserted as one block, so the batch keeps its oldest-first order at either end; inserting
    // one by one at the front would reverse it.
    _items.insert(atEnd ? _items.end() : _items.begin(), widgets.begin(), widgets.end());
    doItemsLayout();
}

void ChatScrollView::insertItem(ChatMessage* item, std::vector<ChatMessage*>& batch) {
    addChild(item);
    _contentHeight += item->getContentSize().height;
    batch.push_back(item);
}

void ChatScrollView::removeItem(size_t index) {
    ChatMessage* item = _items[index];
    // The height is read and the entry erased while the parent still holds the widget;
    // removeFromParent() may free it.
    _contentHeight -= item->getContentSize().height;
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    item->removeFromParent();
}

// Items stack from the top of the content down; a content lower than the list keeps
// them at its bottom, where the newest message belongs.
void ChatScrollView::doItemsLayout() {
    const float width = _sizeMax.width;
    // Example: heights 100 and 60 in a list 400 high give an inner height of 400, with centres at
    // 110 and 30. Positions are counted from the bottom, so history added in front leaves the
    // present items where they are.
    setInnerContainerSize(engine::Size(width, std::max(_contentHeight, _sizeMax.height)));
    float top = _contentHeight;
    for (ChatMessage* item : _items) {
        const engine::Size size = item->getContentSize();
        float x = width / 2.0f;
        if (item->getAlignment() == ChatMessage::ALIGN_LEFT) {
            x = size.width / 2.0f;
        } else if (item->getAlignment() == ChatMessage::ALIGN_RIGHT) {
            x = width - size.width / 2.0f;
        }
        item->setPosition(x, top - size.height / 2.0f);
        top -= size.height;
    }
    // The inner container may sit between lowest, which shows the oldest item, and 0, which shows
    // the newest. A view of 400 over 1000 of content gives -600 to 0; content shorter than the
    // view allows 0 alone.
    const float lowest = std::min(0.0f, getContentSize().height - _contentHeight);
    const engine::Vec2 position = getInnerContainerPosition();
    const float y = std::clamp(position.y, lowest, 0.0f);
    if (y != position.y) {
        setInnerContainerPosition(engine::Vec2(position.x, y));
    }
}

void ChatScrollView::recomputeContentHeight() {
    _contentHeight = 0.0f;
    for (const ChatMessage* item : _items) {
        _contentHeight += item->getContentSize().height;
    }
}

void ChatScrollView::clearMessages() {
    for (ChatMessage* widget : _items) {
        widget->removeFromParent();
    }
    _items.clear();
    _contentHeight = 0.0f;
    doItemsLayout();
}

void ChatScrollView::updateMessage(int msgID) {
    bool changed = false;
    for (ChatMessage* item : _items) {
        // The call comes before the test of changed, so a first match does not keep later widgets,
        // such as those quoting the message, from updating.
        changed = item->onUpdateMessage(msgID) || changed;
    }
    if (changed) {
        recomputeContentHeight();
        doItemsLayout();
    }
}

// A caller passing true gets the heights and layout redone even when no widget reports a change.
void ChatScrollView::updateMessageDeleted(int msgID, bool changed) {
    for (ChatMessage* item : _items) {
        changed = item->onDeleteMessage(msgID) || changed;
    }
    if (changed) {
        recomputeContentHeight();
        doItemsLayout();
    }
}

void ChatScrollView::chatModeChanged() { setBounceEnabled(_panel && _panel->getMode() == ChatView::kModeOpen); }

void ChatScrollView::updateMessagesRequesting() {
    ChatMessageCache* store = ChatMessageCache::getInstance();
    if (store->getMessages(_channel).size() >= kMaxStoredMessages) {
        KVLog("ChatScrollView::updateMessagesRequesting() -> chatMessageCache.getMessage(%d).size > 500!",
              static_cast<int>(_channel));
        return;
    }
    // A recorded id of 0 or more for this channel blocks another request, so repeated pulls do not
    // pile up.
    if (store->getRequestedLastMsgID(_channel) >= 0) {
        return;
    }
    // Separators carry no message and a message may have id 0, so the search passes both over.
    // Finding none asks with 0, as a new tab does.
    auto first = std::find_if(_items.begin(), _items.end(), [](const ChatMessage* widget) {
        return widget->getMessage() && widget->getMessage()->getMessageID() != 0;
    });
    store->requestMessages(_channel, first == _items.end() ? 0 : (*first)->getMessage()->getMessageID());
}

ChatMessage* ChatScrollView::createChatMessageClassByData(ChatMessageData* message) {
    if (!message) {
        return nullptr;
    }
    // The first match decides, so the order matters: a server notice stays one whoever sent it,
    // and a message with a complaint that is addressed to this player gets the complaint widget,
    // not the private one.
    if (message->getType() == CHAT_MESSAGE_SERVER) {
        return ChatMessageServer::create(message);
    }
    if (message->isMinePrivate()) {
        return ChatMessageFromPlayerPrivate::create(message);
    }
    if (message->isMine()) {
        return ChatMessageFromPlayer::create(message);
    }
    if (message->getComplaint()) {
        return ChatMessageComplaint::create(message);
    }
    if (message->getRecipient().getID() == GamePlayer::getInstance()->getPlayerID()) {
        return ChatMessagePrivate::create(message);
    }
    return ChatMessagePublic::create(message);
}

// Example: days 4, 4, 5 put in front of a list that opens on day 5 drop that list's first item and
// place separators before 0 and 2. Days 5, 5, 6 put after a list ending on day 5 need just one,
// before 2. An empty batch changes nothing.
ChatScrollView::SeparatorPlan ChatScrollView::planSeparators(const std::vector<std::tm>& batchDays, bool atEnd,
                                                             const std::tm* firstDay, const std::tm* lastDay) {
    SeparatorPlan plan;
    if (batchDays.empty()) {
        return plan;
    }
    plan.dropFirstItem = !atEnd && firstDay && ChatMessageNewDayDelimiter::isSameDay(*firstDay, batchDays.back());
    // A batch in front needs its own opening line because nothing precedes it; one at the end
    // needs it if the list is empty or ends on another day.
    const bool opensBatch = !atEnd || !lastDay || !ChatMessageNewDayDelimiter::isSameDay(*lastDay, batchDays.front());
    if (opensBatch) {
        plan.separatorsBefore.push_back(0);
    }
    const std::tm* runningDay = &batchDays.front();
    for (size_t i = 1; i < batchDays.size(); ++i) {
        if (!ChatMessageNewDayDelimiter::isSameDay(batchDays[i], *runningDay)) {
            plan.separatorsBefore.push_back(i);
            runningDay = &batchDays[i];
        }
    }
    return plan;
}
