#include "community/ChatMessage.h"

#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "engine/Clock.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"

#include <algorithm>
#include <cmath>
#include <new>

ChatMessage* ChatMessage::create(ChatMessageData* message) { return createKind<ChatMessage>(message); }

bool ChatMessage::initWithMessage(ChatMessageData* message) {
    if (!engine::Node::init()) {
        return false;
    }
    message->retain();
    _message = message;
    _time = message->getTime();
    _localTime = message->getLocalTime();
    return true;
}

ChatMessage::~ChatMessage() {
    if (_message) {
        _message->release();
    }
}

std::string ChatMessage::getDescription() const { return "ChatMessage"; }

void ChatMessage::setShownTime(int64_t time) {
    _time = time;
    engine::Clock::localTime(time, _localTime);
}

int ChatMessage::getMessageTextFontSize() {
    return fontSizeForOption(Options::GetInstance()->GetOption(Options::STORE_CHAT_FONT_SIZE).asInt());
}

int ChatMessage::fontSizeForOption(int option) {
    switch (option) {
    case 0:
        return 16;
    case 2:
        return 26;
    default:
        return 20;
    }
}

ChatMessage::DragStep ChatMessage::stepDrag(Drag& drag, float dx, float dy) {
    DragStep step = DragStep::MOVE;
    drag.horizontal = std::max(0.0f, drag.horizontal + dx);
    if (drag.horizontal >= kQuoteDragDistance) {
        drag.finished = true;
        step = DragStep::QUOTE;
    }
    drag.vertical += dy;
    if (std::fabs(drag.vertical) > kCancelDragDistance) {
        drag.finished = true;
        if (step != DragStep::QUOTE) {
            step = DragStep::CANCEL;
        }
    }
    return step;
}

bool ChatMessage::isTap(const Drag& drag) {
    return !drag.finished && drag.horizontal < kTapSlop && std::fabs(drag.vertical) < kTapSlop;
}

ChatMessage::Bubbles ChatMessage::chooseBubbles(const ChatMessageData& message, int viewerStatus) {
    Bubbles bubbles;
    const bool deleted = message.getDeleted() > 0;
    if (message.getChannel() == CHAT_CHANNEL_ADMIN && viewerStatus > 0) {
        bubbles.text = true;
        bubbles.translation = message.showTranslate();
        bubbles.deletedNote = deleted;
    } else if (!deleted) {
        bubbles.text = true;
        bubbles.translation = message.showTranslate();
    } else {
        bubbles.deletedNote = true;
    }
    return bubbles;
}

std::string ChatMessage::getChannelName(int channelCode) {
    constexpr int kLanguageChannelBase = 100;
    if (channelCode >= kLanguageChannelBase) {
        return LocalizationSystem::getLangCode(channelCode - kLanguageChannelBase);
    }
    switch (channelCode) {
    case 1:
        return "LS_CHAT_GLOBAL";
    case 2:
        return "LS_CHAT_CLAN";
    case 3:
        return "LS_CHAT_ADMIN";
    case 4:
        return "LS_CHAT_PRIVATE_MARK";
    default:
        return "UNKNOWN";
    }
}

engine::Color4B ChatMessage::getSenderNameColor() const {
    static const engine::Color4B kStaffColor(220, 20, 20, 255);
    if (!_message) {
        return engine::Color4B(255, 255, 255, 255);
    }
    if (_message->getStatus() > 0) {
        return kStaffColor;
    }
    return ChatMessageCache::getInstance()->getPlayerNameColor(_message->getSender().getID());
}
