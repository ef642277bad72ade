// What the chat store needs of the chat button: whether it is on the screen, and a
// refresh (badge with the unread total, visibility, toggle) after the store changed.
// The button implements it; the store reaches the newest one only through
// ChatStoreLinks. Engine thread only.
#pragma once

class ChatButtonListener {
public:
    virtual ~ChatButtonListener() = default;

    virtual bool isChatButtonShown() const = 0;
    // Reads the store's unread total and chat switch again.
    virtual void chatStoreChanged() = 0;
};
