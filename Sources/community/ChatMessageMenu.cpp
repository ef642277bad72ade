#include "community/ChatMessageMenu.h"

#include "community/ChatMessage.h"
#include "community/ChatMessageData.h"
#include "community/ChatView.h"
#include "foundation/GameLogic.h"

#include <new>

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
