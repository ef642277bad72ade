// The chat message menu's actions on the wire: translate asks the server and the
// translation lands on the message, copy fills the device's clipboard, delete and ban
// only ask; the message goes when the server pushes the deletion, and stays when the
// server refuses by pushing nothing.
#include "ChatRoundTripFixture.h"
#include "JvmEnvironment.h"
#include "LogCapture.h"

#include "community/ChatMessage.h"
#include "community/ChatMessageMenu.h"
#include "engine/UIWidget.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test files a message in the store, opens its menu through tap() and presses one button by
// its key, then checks the request that went out or the call the device received. Replies are
// scripted beforehand with ScriptedGameServer::answerCommand and take effect on later frames. The
// tests keep the filed pointer and read the outcome from that same object, which the store holds
// too.
class ChatMessageMenuRoundTripTest : public ChatRoundTripFixture {
protected:
    // A failed ASSERT in the base SetUp() only leaves that function, so the failure has to be
    // asked for here before going on.
    void SetUp() override {
        ChatRoundTripFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Options::GetInstance()->SetOption(Options::STORE_SHOW_TRANSLATE, true);
        // The copy test compares the complete list of recorded calls, so whatever login and
        // opening the panel recorded must be dropped first.
        JvmEnvironment::clearRecordedCalls();
    }

    // Has to be called before tap(), which builds the menu and taps its button in one go.
    void staff(bool isStaff) { player->getProfile()["Status"] = Variant(isStaff ? 1 : 0); }

    // Opens the menu on the message's widget and taps the button of `key`.
    static void tap(ChatMessageData* message, const std::string& key) {
        ChatMessage* widget = ChatMessage::create(message);
        ASSERT_NE(widget, nullptr);
        ChatMessageMenu* menu = ChatMessageMenu::create(widget, false, false);
        ASSERT_NE(menu, nullptr);
        // The buttons are not direct children of the background: they sit in its first child, each
        // under its text key as name.
        engine::Node* column = menu->getChildByName("background")->getChildren().at(0);
        auto* button = dynamic_cast<engine::ui::Widget*>(column->getChildByName(key));
        ASSERT_NE(button, nullptr) << key;
        button->getClickCallback()(button);
        EXPECT_EQ(ChatMessageMenu::_instance, nullptr) << "every action closes the menu";
    }
};

TEST_F(ChatMessageMenuRoundTripTest, TranslateAsksTheServerAndTheTranslationLandsOnTheMessage) {
    ChatMessageData* message = filed(CHAT_CHANNEL_GLOBAL, 1, 300, "hallo");
    // The arguments are the request, its command, the command of the push, the push's content and
    // the delay. The msgID of 300 matches the filed message, which is how the translation finds
    // it.
    ScriptedGameServer::answerCommand("cmd_chat", "translateChatMessage", "translateChatMessage",
                                      VariantMap{{"msgID", 300}, {"langKey", "Lang_en"}, {"langValue", "hello"}}, 0.0);
    tap(message, "LS_CHAT_TRANSLATE");
    EXPECT_EQ(sent(), (Lines{R"(cmd_chat room=none {cmd: UTF_STRING "translateChatMessage", msgID: INT 300})"}));
    frame();
    frame();
    EXPECT_EQ(message->getTranslatedText(), "hello");
}

TEST_F(ChatMessageMenuRoundTripTest, CopyFillsTheClipboardAndOpensNothing) {
    ChatMessageData* message = filed(CHAT_CHANNEL_GLOBAL, 1, 301, "see https://example.org/x");
    tap(message, "LS_CHAT_COPY");
    // The text holds a link, and the list with its single entry shows that copying makes no other
    // recorded call, such as opening it.
    EXPECT_EQ(JvmEnvironment::recordedCalls(), (Lines{"setClipboardText:see https://example.org/x"}));
    EXPECT_TRUE(sent().empty());
}

TEST_F(ChatMessageMenuRoundTripTest, StaffDeletionGoesWhenTheServerPushesItAndStaysWhenItRefuses) {
    staff(true);
    ChatMessageData* refused = filed(CHAT_CHANNEL_GLOBAL, 1, 302, "keep me");
    ChatMessageData* deleted = filed(CHAT_CHANNEL_GLOBAL, 1, 303, "spam");

    // No rule yet: the server refuses by answering nothing.
    tap(refused, "LS_CHAT_DELETE_MSG");
    EXPECT_EQ(sent(), (Lines{R"(cmd_chat room=none {cmd: UTF_STRING "deleteGlobalMessage", msgID: INT 302})"}));
    EXPECT_EQ(refused->getDeleted(), 0) << "nothing changes before the server says so";
    // Five frames are more than the two in which the accepted deletion further down takes effect,
    // so a late change would show.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(refused->getDeleted(), 0) << "no deletion push: the message stays";

    // This rule is set only after the refused request has gone through, and its push names message
    // 303 whatever is asked for.
    ScriptedGameServer::answerCommand("cmd_chat", "deleteGlobalMessage", "deleteGlobalMessage", VariantMap{{"id", 303}},
                                      0.0);
    tap(deleted, "LS_CHAT_DELETE_MSG");
    EXPECT_EQ(sent(), (Lines{R"(cmd_chat room=none {cmd: UTF_STRING "deleteGlobalMessage", msgID: INT 303})"}));
    frame();
    frame();
    EXPECT_NE(deleted->getDeleted(), 0);
    // The push removes the message it names and leaves its neighbour in the same channel alone.
    EXPECT_EQ(refused->getDeleted(), 0);
}

TEST_F(ChatMessageMenuRoundTripTest, StaffBanOnlyAsksTheServer) {
    staff(true);
    ChatMessageData* message = filed(CHAT_CHANNEL_GLOBAL, 1, 304, "spam");
    tap(message, "LS_CHAT_BLOCK");
    // The ban names the message's sender, 52 by default in filed(), and not the message id 304.
    EXPECT_EQ(sent(), (Lines{R"(cmd_chat room=none {cmd: UTF_STRING "banPlayerInChat", playerID: INT 52})"}));
    frame();
    EXPECT_EQ(message->getDeleted(), 0);
    EXPECT_EQ(store()->getMessages(CHAT_CHANNEL_GLOBAL).size(), 1u) << "the message stays as it was";
}

} // namespace
