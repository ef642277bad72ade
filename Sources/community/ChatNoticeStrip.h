// What the chat store needs of the notification strip: a live message to show for a
// while at the top of the screen while the chat panel is closed. The strip implements
// it; the store reaches it only through ChatStoreLinks. Engine thread only.
#pragma once

#include <string>

class ChatNoticeStrip {
public:
    virtual ~ChatNoticeStrip() = default;

    // The sender's id, name, avatar and paid flag, the message's staff level and text.
    virtual void addMessage(int playerID, const std::string& name, int icon, int paid, int status,
                            const std::string& text) = 0;
};
