// The chat store's links to the scene: the chat panel (ChatView), the notification
// strip and the newest chat button (ButtonChat). For now there is no strip: the links
// give none until the strip is built. Stateless; engine thread only.
#pragma once

#include "community/ChatStoreLinks.h"

class ChatSceneLinks : public ChatStoreLinks {
public:
    ChatPanel* findPanel() override;
    ChatPanel* getOrCreatePanel() override;
    ChatNoticeStrip* getOrCreateStrip() override;
    ChatButtonListener* findNewestButton() override;
};
