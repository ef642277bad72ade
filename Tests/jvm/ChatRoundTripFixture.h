// A logged-in account with its chat open: the store knows the account's channels and the
// panel is on the screen, so what the chat's inputs and message menu send reaches the
// scripted game server, and what it pushes back reaches the panel's lists. Messages
// filed in the store stand for what the player sees. The thread that runs the JVM's tests.
#pragma once

#include "AccountRoundTripFixture.h"
#include "PackageLines.h"

#include "community/ChatMessage.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatPlayer.h"
#include "community/ChatScrollView.h"
#include "community/ChatView.h"
#include "engine/Scene.h"

#include <string>
#include <vector>

class ChatRoundTripFixture : public AccountRoundTripFixture {
protected:
    // Another player who writes in the chat.
    static constexpr int kOther = 52;

    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        PackageLines::expectNoChatResources();
        logIn();
        if (HasFatalFailure()) {
            return;
        }
        store()->playerChanged();
        panel = ChatView::create();
        ASSERT_NE(panel, nullptr);
        logic->getTopmost()->addChild(panel, ChatView::kZ);
        panel->show(true);
        // The channels' history requests are no concern of these tests.
        sent();
    }

    void TearDown() override {
        ChatMessageCache::destroyInstance();
        AccountRoundTripFixture::TearDown();
    }

    static ChatMessageCache* store() { return ChatMessageCache::getInstance(); }

    // A message of `senderID` filed in the store under `channel` (the server's channel
    // code `code`), as a push would.
    static ChatMessageData* filed(ChatChannel channel, int code, int id, const std::string& text,
                                  int senderID = kOther) {
        ChatMessageData* message = ChatMessageData::createRegular(
            channel, code, id, text, false, ChatPlayer(senderID, "Bo", 1, 0, "", -1, 0, 0), ChatPlayer(), 0, 0);
        store()->pushMessage(message);
        return message;
    }

    // The ids of the messages the channel's list shows.
    std::vector<int> shownIDs(ChatChannel channel) const {
        std::vector<int> ids;
        ChatScrollView* list = panel->getList(channel);
        if (!list) {
            return ids;
        }
        for (ChatMessage* item : list->getItems()) {
            if (item->getMessage()) {
                ids.push_back(item->getMessage()->getMessageID());
            }
        }
        return ids;
    }

    // A sender record as the server puts it in a message push.
    static VariantMap sender(int id, const std::string& name) {
        return VariantMap{{"ID", id}, {"Name", name}, {"Icon", 1}, {"Paid", 0}, {"Status", 0}};
    }

    ChatView* panel = nullptr;
};
