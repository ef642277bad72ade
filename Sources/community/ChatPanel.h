// What the chat store needs of the chat panel: its state, the channel it shows, and
// the updates the store hands it when messages, counts or translations change. The
// panel implements it; the store reaches it only through ChatStoreLinks, so the store
// runs without a scene graph. Engine thread only.
#pragma once

#include <vector>

class ChatMessageData;

class ChatPanel {
public:
    virtual ~ChatPanel() = default;

    // Fully closed: no part of the panel is on the screen.
    virtual bool isClosed() const = 0;
    // Fully open (resting open or being dragged by the player): what it shows is read.
    virtual bool isOpened() const = 0;
    // The channel of the tab the panel shows.
    virtual int getShownChannel() const = 0;
    // Puts the panel away (false) or brings it back (true).
    virtual void show(bool shown) = 0;

    // The tab of that channel shows `count` unread messages.
    virtual void setUnreadedCount(int channel, int count) = 0;
    // The channel's list empties.
    virtual void clearMessages(int channel) = 0;
    // Called before the store files them: `messages` oldest first, at the end of the
    // channel's list or in front of it. The panel retains what it keeps.
    virtual void addMessages(int channel, const std::vector<ChatMessageData*>& messages, bool atEnd) = 0;
    // Rebuilds every channel; each asks the store for its newest page again.
    virtual void reloadAllChannels() = 0;
    // The message with that id (or a quote of it) got a new translation.
    virtual void updateMessage(int channel, int msgID) = 0;
    // The message with that id (or a quote of it) is now marked deleted.
    virtual void updateMessageDeleted(int channel, int msgID) = 0;
};
