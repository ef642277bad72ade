// A stand-in for what the chat store talks to: a panel, a notification strip and a
// chat button that record what the store tells them, with states a test sets. Handed
// to the store with ChatMessageCache::setLinks; install() does that and ~ takes it
// back. Test thread (the engine thread of the tests).
#pragma once

#include "community/ChatButtonListener.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatNoticeStrip.h"
#include "community/ChatPanel.h"
#include "community/ChatStoreLinks.h"

#include <string>
#include <vector>

class RecordingChatPanel : public ChatPanel {
public:
    struct Added {
        int channel;
        std::vector<int> ids;
        bool atEnd;
    };

    bool closed = true;
    bool opened = false;
    int shownChannel = 0;
    std::vector<bool> shows;
    std::vector<std::pair<int, int>> unreadCounts;
    std::vector<int> clears;
    std::vector<Added> added;
    int reloads = 0;
    std::vector<std::pair<int, int>> updated;
    std::vector<std::pair<int, int>> deleted;

    // Resting fully open on `channel`, or fully closed.
    void setOpen(bool open, int channel = 0) {
        opened = open;
        closed = !open;
        shownChannel = channel;
    }

    bool isClosed() const override { return closed; }
    bool isOpened() const override { return opened; }
    int getShownChannel() const override { return shownChannel; }
    void show(bool shown) override {
        shows.push_back(shown);
        if (!shown) {
            setOpen(false, shownChannel);
        }
    }
    void setUnreadedCount(int channel, int count) override { unreadCounts.emplace_back(channel, count); }
    void clearMessages(int channel) override { clears.push_back(channel); }
    void addMessages(int channel, const std::vector<ChatMessageData*>& messages, bool atEnd) override {
        Added entry{channel, {}, atEnd};
        for (const ChatMessageData* message : messages) {
            entry.ids.push_back(message->getMessageID());
        }
        added.push_back(entry);
    }
    void reloadAllChannels() override { ++reloads; }
    void updateMessage(int channel, int msgID) override { updated.emplace_back(channel, msgID); }
    void updateMessageDeleted(int channel, int msgID) override { deleted.emplace_back(channel, msgID); }
};

class RecordingChatStrip : public ChatNoticeStrip {
public:
    struct Notice {
        int playerID;
        std::string name;
        int icon;
        int paid;
        int status;
        std::string text;
    };
    std::vector<Notice> notices;

    void addMessage(int playerID, const std::string& name, int icon, int paid, int status,
                    const std::string& text) override {
        notices.push_back(Notice{playerID, name, icon, paid, status, text});
    }
};

class RecordingChatButton : public ChatButtonListener {
public:
    bool shown = true;
    int refreshes = 0;

    bool isChatButtonShown() const override { return shown; }
    void chatStoreChanged() override { ++refreshes; }
};

class RecordingChatLinks : public ChatStoreLinks {
public:
    RecordingChatPanel panel;
    RecordingChatStrip strip;
    RecordingChatButton button;
    // Which of them exist; a panel made on demand only when canCreatePanel.
    bool hasPanel = false;
    bool canCreatePanel = true;
    bool hasStrip = true;
    bool hasButton = true;

    void install() { ChatMessageCache::getInstance()->setLinks(this); }

    ChatPanel* findPanel() override { return hasPanel ? &panel : nullptr; }
    ChatPanel* getOrCreatePanel() override {
        hasPanel = hasPanel || canCreatePanel;
        return findPanel();
    }
    ChatNoticeStrip* getOrCreateStrip() override { return hasStrip ? &strip : nullptr; }
    ChatButtonListener* findNewestButton() override { return hasButton ? &button : nullptr; }
};
