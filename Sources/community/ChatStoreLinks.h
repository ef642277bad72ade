// How the chat store finds the chat panel, the notification strip and the newest chat
// button. The store owns none of them; any may be missing (null). ChatSceneLinks finds
// the real ones in the scene; a test hands the store its own links. Engine thread only.
#pragma once

class ChatButtonListener;
class ChatNoticeStrip;
class ChatPanel;

class ChatStoreLinks {
public:
    virtual ~ChatStoreLinks() = default;

    // The panel when one exists.
    virtual ChatPanel* findPanel() = 0;
    // The panel, made now when the screen can have one.
    virtual ChatPanel* getOrCreatePanel() = 0;
    // The strip, made now when the screen can have one.
    virtual ChatNoticeStrip* getOrCreateStrip() = 0;
    // The newest live chat button.
    virtual ChatButtonListener* findNewestButton() = 0;
};
