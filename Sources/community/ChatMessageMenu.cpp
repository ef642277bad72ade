#include "community/ChatMessageMenu.h"

#include "community/ChatMessage.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatView.h"
#include "foundation/GameLogic.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"

#include <new>
#include <utility>

ChatMessageMenu* ChatMessageMenu::_instance = nullptr;

ChatMessageMenu* ChatMessageMenu::create(ChatMessage* messageWidget, bool touchOnQuote, bool touchOnComplaint) {
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (!ChatView::_instance || !topmost || !messageWidget || !messageWidget->getMessage()) {
        return nullptr;
    }
    closeIfExist();
    auto* menu = new (std::nothrow) ChatMessageMenu();
    if (!menu || !menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->_touchOnQuote = touchOnQuote;
    menu->_touchOnComplaint = touchOnComplaint;
    menu->_message = messageWidget->getMessage();
    menu->_message->retain();
    menu->autorelease();
    topmost->addChild(menu, kZ);
    return menu;
}

ChatMessageMenu::ChatMessageMenu() { _instance = this; }

ChatMessageMenu::~ChatMessageMenu() {
    if (_instance == this) {
        _instance = nullptr;
    }
    if (_message) {
        _message->release();
    }
}

void ChatMessageMenu::closeIfExist() {
    if (_instance) {
        _instance->close();
    }
}

// The parent may hold the last reference: nothing of the menu is touched after removal.
void ChatMessageMenu::close() {
    if (_instance == this) {
        _instance = nullptr;
    }
    removeFromParent();
}

std::string ChatMessageMenu::getDescription() const { return "ChatMessageMenu"; }

bool ChatMessageMenu::isOnComplaint(ChatMessageData* message, bool touchOnComplaint) {
    return touchOnComplaint && message && message->getComplaint();
}

ChatMessageData* ChatMessageMenu::getTarget(ChatMessageData* message, bool touchOnQuote, bool touchOnComplaint) {
    if (message && touchOnQuote && message->getQuote()) {
        return message->getQuote();
    }
    return getSubject(message, touchOnComplaint);
}

ChatMessageData* ChatMessageMenu::getSubject(ChatMessageData* message, bool touchOnComplaint) {
    return isOnComplaint(message, touchOnComplaint) ? message->getComplaint() : message;
}

const ChatPlayer& ChatMessageMenu::getCardPlayer(ChatMessageData* message, bool touchOnComplaint) {
    if (isOnComplaint(message, touchOnComplaint)) {
        return message->getComplaint()->getSender();
    }
    if (message->getChannel() == CHAT_CHANNEL_PRIVATE && message->isMine()) {
        return message->getRecipient();
    }
    return message->getSender();
}

SChatMessageMenuFacts ChatMessageMenu::collectFacts(ChatMessageData* message, bool touchOnQuote,
                                                    bool touchOnComplaint) {
    GamePlayer* viewer = GamePlayer::getInstance();
    ChatMessageData* target = getTarget(message, touchOnQuote, touchOnComplaint);
    ChatMessageData* subject = getSubject(message, touchOnComplaint);
    SChatMessageMenuFacts facts;
    facts.serverNotice = message->getType() == CHAT_MESSAGE_SERVER;
    facts.channel = message->getChannel();
    facts.mine = message->isMine();
    facts.senderIgnored = ChatMessageCache::getInstance()->isPlayerIgnored(message->getSender().getID());
    facts.onComplaint = isOnComplaint(message, touchOnComplaint);
    facts.targetID = target->getMessageID();
    facts.targetLocalized = target->isLocalized();
    facts.targetTranslated = !target->getTranslatedText().empty();
    facts.subjectSenderIsViewer = subject->getSender().getID() == viewer->getPlayerID();
    facts.viewerStaff = viewer->getStatus() > 0;
    facts.viewerClanRole = viewer->getClanRole();
    facts.showTranslateOption = Options::GetInstance()->GetOptionBool(Options::STORE_SHOW_TRANSLATE);
    return facts;
}

namespace {

bool showsTranslate(const SChatMessageMenuFacts& facts) {
    return facts.targetID != 0 && !facts.targetLocalized && !facts.targetTranslated && facts.showTranslateOption;
}

// Private message, duel, ignore and report concern another player's message itself.
bool showsAboutAuthor(const SChatMessageMenuFacts& facts) { return !facts.mine && !facts.onComplaint; }

bool showsDelete(const SChatMessageMenuFacts& facts) {
    switch (facts.channel) {
    case CHAT_CHANNEL_GLOBAL:
    case CHAT_CHANNEL_LANGUAGE:
        return facts.viewerStaff;
    case CHAT_CHANNEL_CLAN:
        return facts.viewerClanRole > 3;
    case CHAT_CHANNEL_PRIVATE:
        return true;
    case CHAT_CHANNEL_ADMIN:
        return false;
    }
    return false;
}

} // namespace

std::vector<ChatMessageMenuButton> ChatMessageMenu::getVisibleButtons(const SChatMessageMenuFacts& facts) {
    std::vector<ChatMessageMenuButton> buttons;
    if (facts.serverNotice) {
        return buttons;
    }
    const bool aboutAuthor = showsAboutAuthor(facts);
    const std::pair<ChatMessageMenuButton, bool> rows[] = {
        {CHAT_MENU_TRANSLATE, showsTranslate(facts)},
        {CHAT_MENU_COPY, true},
        {CHAT_MENU_PRIVATE_MSG, aboutAuthor},
        {CHAT_MENU_DUEL, aboutAuthor},
        {CHAT_MENU_IGNORE, aboutAuthor && !facts.viewerStaff && !facts.senderIgnored},
        {CHAT_MENU_ABUSE, aboutAuthor && facts.channel != CHAT_CHANNEL_CLAN},
        {CHAT_MENU_BLOCK, facts.viewerStaff && !facts.subjectSenderIsViewer},
        {CHAT_MENU_DELETE, showsDelete(facts)},
    };
    for (const auto& row : rows) {
        if (row.second) {
            buttons.push_back(row.first);
        }
    }
    return buttons;
}
