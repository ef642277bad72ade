#include "community/ChatView.h"

#include "community/ChatMessageCache.h"
#include "foundation/GameLogic.h"
#include "ui/ButtonChat.h"

#include <new>

ChatView* ChatView::_instance = nullptr;

ChatView* ChatView::create() {
    auto* view = new (std::nothrow) ChatView();
    if (view && view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ChatView* ChatView::getOrCreateInstance() {
    if (_instance || ButtonChat::_instances.empty()) {
        return _instance;
    }
    engine::Node* topmost = GameLogic::getInstance()->getTopmost();
    if (!topmost) {
        return nullptr;
    }
    ChatView* view = create();
    if (view) {
        topmost->addChild(view, kZ);
    }
    return view;
}

// A newer view takes the place of an older one.
ChatView::ChatView() { _instance = this; }

ChatView::~ChatView() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string ChatView::getDescription() const { return "ChatView"; }

void ChatView::open(bool opened) { _closed = !opened; }

void ChatView::reloadAllChannels() { ++_reloadCount; }

int ChatView::getShownChannel() const { return ChatMessageCache::getInstance()->getChannel(); }
