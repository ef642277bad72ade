/*
 * Looks up the live chat objects afresh on each call and passes them to the store as interfaces,
 * null included.
 */
#include "community/ChatSceneLinks.h"

#include "community/ChatView.h"
#include "community/MenuNotify.h"
#include "ui/ButtonChat.h"

ChatPanel* ChatSceneLinks::findPanel() { return ChatView::_instance; }

ChatPanel* ChatSceneLinks::getOrCreatePanel() { return ChatView::getOrCreateInstance(); }

ChatNoticeStrip* ChatSceneLinks::getOrCreateStrip() { return MenuNotify::getOrCreateInstance(); }

ChatButtonListener* ChatSceneLinks::findNewestButton() {
    if (ButtonChat::_instances.empty()) {
        return nullptr;
    }
    // One member serves each call, so a pointer handed out earlier also moves on to the newest
    // button.
    _newestButton.button = ButtonChat::_instances.back();
    return &_newestButton;
}

bool ChatSceneLinks::ButtonLink::isChatButtonShown() const { return button && button->isVisible(); }

void ChatSceneLinks::ButtonLink::chatStoreChanged() {
    if (button) {
        button->updateState(0.0f);
    }
}
