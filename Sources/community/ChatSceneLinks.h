// The chat store's links to the scene: the chat panel (ChatView), the notification
// strip (MenuNotify) and the newest chat button (ButtonChat). Engine thread only.
#pragma once

#include "community/ChatButtonListener.h"
#include "community/ChatStoreLinks.h"

class ButtonChat;

class ChatSceneLinks : public ChatStoreLinks {
public:
    ChatPanel* findPanel() override;
    ChatPanel* getOrCreatePanel() override;
    ChatNoticeStrip* getOrCreateStrip() override;
    ChatButtonListener* findNewestButton() override;

private:
    // The chat button seen through the store's interface.
    class ButtonLink : public ChatButtonListener {
    public:
        ButtonChat* button = nullptr;
        bool isChatButtonShown() const override;
        void chatStoreChanged() override;
    };

    ButtonLink _newestButton;
};
