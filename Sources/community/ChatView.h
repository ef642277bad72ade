// The chat window: the channel list and the messages of the open channel. One at a
// time; `_instance` points to it while it exists. For now its open/closed state
// (the swipe-back gesture is refused while it is open) and the reload of its
// channels. Engine thread; reference-counted node owned by the scene graph.
#pragma once

#include "engine/Node.h"

class ChatView : public engine::Node {
public:
    // The chat view, or null.
    static ChatView* _instance;

    // Autoreleased, or null. Starts closed.
    static ChatView* create();
    ~ChatView() override;

    std::string getDescription() const override;

    bool isClosed() const { return _closed; }
    void open();
    void close();
    // Rebuilds the channel list and the messages (after a language or translation change).
    void reloadAllChannels();
    int getReloadCount() const { return _reloadCount; }

protected:
    ChatView();

private:
    bool _closed = true;
    int _reloadCount = 0;
};
