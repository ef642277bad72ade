#include "community/ChatSceneLinks.h"

#include "community/ChatView.h"
#include "ui/ButtonChat.h"

ChatPanel* ChatSceneLinks::findPanel() { return ChatView::_instance; }

ChatPanel* ChatSceneLinks::getOrCreatePanel() { return ChatView::getOrCreateInstance(); }

ChatNoticeStrip* ChatSceneLinks::getOrCreateStrip() { return nullptr; }

ChatButtonListener* ChatSceneLinks::findNewestButton() {
    return ButtonChat::_instances.empty() ? nullptr : ButtonChat::_instances.back();
}
