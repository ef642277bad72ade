// The chat window: the channel list and the messages of the open channel. One at a
// time; `_instance` points to it while it exists. It is made on the topmost node when
// a screen with a chat button first needs it. For now its open/closed state, which
// changes at once (the swipe-back gesture is refused while it is open), and the reload
// of its channels; the sliding bar, the tabs and the message lists come with the chat
// screens. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

class ChatView : public engine::Node {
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

    bool isClosed() const { return _closed; }
    bool isOpened() const { return !_closed; }
    // Opens the view, or closes it.
    void open(bool opened);
    void open() { open(true); }
    void close() { open(false); }
    // Rebuilds the channel list and the messages (after a language or translation change).
    void reloadAllChannels();
    int getReloadCount() const { return _reloadCount; }

protected:
    ChatView();

private:
    bool _closed = true;
    int _reloadCount = 0;
};
