#include "community/ChatView.h"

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

// A newer view takes the place of an older one.
ChatView::ChatView() { _instance = this; }

ChatView::~ChatView() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

std::string ChatView::getDescription() const { return "ChatView"; }

void ChatView::open() { _closed = false; }

void ChatView::close() { _closed = true; }

void ChatView::reloadAllChannels() { ++_reloadCount; }
