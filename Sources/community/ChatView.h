// The chat window: the channel list and the messages of the open channel. One at a
// time; `_instance` points to it while it exists. It is made on the topmost node when
// a screen with a chat button first needs it. For now its open/closed state, which
// changes at once (the swipe-back gesture is refused while it is open), the reload of
// its channels, and the store's updates taken without showing them; the sliding bar,
// the tabs and the message lists come with the chat screens. Engine thread;
// reference-counted node owned by the scene graph.
#pragma once

#include "community/ChatPanel.h"
#include "engine/Node.h"

class ChatView : public engine::Node, public ChatPanel {
public:
    // The chat view, or null.
    static ChatView* _instance;

    // Above the screen's widgets, below its dialogs.
    static constexpr int kZ = 11;

    // Autoreleased, or null. Starts closed.
    static ChatView* create();
    // The view; when there is none, a new one on the topmost node, but only while a chat
    // button exists (a screen without one has no chat). Else null.
    static ChatView* getOrCreateInstance();
    ~ChatView() override;

    std::string getDescription() const override;

    bool isClosed() const override { return _closed; }
    bool isOpened() const override { return !_closed; }
    // The channel the store has chosen.
    int getShownChannel() const override;
    void show(bool shown) override { open(shown); }
    // Opens the view, or closes it.
    void open(bool opened);
    void open() { open(true); }
    void close() { open(false); }
    // Rebuilds the channel list and the messages (after a language or translation change).
    void reloadAllChannels() override;
    int getReloadCount() const { return _reloadCount; }

    void setUnreadedCount(int, int) override {}
    void clearMessages(int) override {}
    void addMessages(int, const std::vector<ChatMessageData*>&, bool) override {}
    void updateMessage(int, int) override {}
    void updateMessageDeleted(int, int) override {}

protected:
    ChatView();

private:
    bool _closed = true;
    int _reloadCount = 0;
};
