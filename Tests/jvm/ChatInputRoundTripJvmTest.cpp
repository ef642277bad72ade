// The chat inputs on the wire: what the player types goes out when the keyboard hides,
// public, private and complaint messages with their exact parameters, and the message
// shows in the panel only when the server pushes it back. A player with the server's
// default name renames first.
#include "ChatRoundTripFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"

#include "community/ChatInput.h"
#include "community/ChatInputAdmin.h"
#include "community/ChatInputPrivate.h"
#include "community/ChatInputPublic.h"
#include "community/MenuEditName.h"
#include "engine/UIButton.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Each test opens an input through one kind's create(), types into its edit box, reports the
// keyboard as gone and compares what sent() hands back with exact request lines.
// ChatInput::_instance is the state the tests share with the inputs: it holds the open input and
// must be null again once the text was sent or dropped. The panel opened by the fixture has to be
// there first, since it closes the input, and its lists show what comes back.
class ChatInputRoundTripTest : public ChatRoundTripFixture {
protected:
    // Types `text` and lets the keyboard go, as the return key does on the phone.
    void typeAndHide(ChatInput* input, const std::string& text) {
        // The text must be in the edit box before the hide is reported, because the hide is what
        // sends it. The frame at the end gives the input its chance to close before the caller
        // looks at ChatInput::_instance.
        input->getEditBox()->insertText(text);
        input->getEditBox()->pressReturn();
        logic->softKeyboardAppeared(false, engine::Rect());
        frame();
    }
};

TEST_F(ChatInputRoundTripTest, EachKindSendsItsMessageWithItsParametersWhenTheKeyboardHides) {
    // Only the language row carries this value, as chatLang; the other kinds go out without it.
    player->getProfile()["ChatLang"] = Variant("de");
    // The quoted message's id becomes the quoteID, here 31. With nullptr in place of a quote the
    // field is still sent, as 0.
    ChatMessageData* quoted = filed(CHAT_CHANNEL_GLOBAL, 1, 31, "first");
    ChatMessageData* reported = filed(CHAT_CHANNEL_GLOBAL, 1, 32, "rude");
    const struct {
        const char* what;
        // The inputs are opened inside the loop, not while the table is built. One input has to be
        // gone before the next opens, and the last row's channel switch must not touch the rows
        // before it.
        std::function<ChatInput*()> open;
        const char* wire;
    } cases[] = {
        {"global with a quote", [&] { return ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, quoted); },
         R"(cmd_chat room=none {cmd: UTF_STRING "globalMessage", message: UTF_STRING "ahoy", quoteID: INT 31})"},
        {"language", [] { return ChatInputPublic::create(CHAT_CHANNEL_LANGUAGE, nullptr); },
         R"(cmd_chat room=none {chatLang: UTF_STRING "de", cmd: UTF_STRING "languageMessage", )"
         R"(message: UTF_STRING "ahoy", quoteID: INT 0})"},
        {"private with a quote", [&] { return ChatInputPrivate::create(kOther, quoted); },
         R"(cmd_chat room=none {cmd: UTF_STRING "privateMessage", message: UTF_STRING "ahoy", quoteID: INT 31, )"
         R"(recipientPlayerID: INT 52})"},
        {"complaint while the panel shows the private channel",
         [&] {
             // The complaint keeps its own parameters whatever channel is showing: its line has no
             // recipientPlayerID, and the reported message's id 32 travels as quoteID.
             panel->setChannel(CHAT_CHANNEL_PRIVATE);
             sent(); // the private channel's history request
             return ChatInputAdmin::create(reported);
         },
         R"(cmd_chat room=none {cmd: UTF_STRING "adminMessage", message: UTF_STRING "ahoy", quoteID: INT 32})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ChatInput* input = c.open();
        ASSERT_NE(input, nullptr);
        typeAndHide(input, "ahoy");
        // The whole list is compared, so a second request would fail the row as much as a wrong
        // parameter. The keys in the expected lines stand in alphabetical order.
        EXPECT_EQ(sent(), (Lines{c.wire}));
        EXPECT_EQ(ChatInput::_instance, nullptr) << "sent and closed";
    }
}

TEST_F(ChatInputRoundTripTest, NothingGoesOutForAnEmptyTextOrAfterThePanelClosedTheInput) {
    ChatInput* empty = ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr);
    ASSERT_NE(empty, nullptr);
    typeAndHide(empty, "");
    EXPECT_EQ(ChatInput::_instance, nullptr);
    EXPECT_TRUE(sent().empty()) << "an empty text";

    ChatInput* input = ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr);
    ASSERT_NE(input, nullptr);
    input->getEditBox()->insertText("half a thought");
    panel->close();
    // close() alone does not take the input away; that happens in the panel's update, which the
    // test calls itself so that the input is gone before the keyboard hides.
    panel->update(0.0f); // its next frame
    EXPECT_EQ(ChatInput::_instance, nullptr) << "the panel puts the input away";
    logic->softKeyboardAppeared(false, engine::Rect());
    frame();
    EXPECT_TRUE(sent().empty()) << "the text is dropped";
}

TEST_F(ChatInputRoundTripTest, TheSentMessageShowsInTheListOnlyWhenTheServerPushesItBack) {
    // The push is held back by 0.3, so the single frame in typeAndHide() ends before it arrives
    // and the empty list can be seen first.
    ScriptedGameServer::answer("cmd_chat", "globalMessage",
                               VariantMap{{"sender", sender(41, "Skipper")}, {"id", 300}, {"message", "ahoy"}}, 0.3);
    ChatInput* input = ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr);
    ASSERT_NE(input, nullptr);
    typeAndHide(input, "ahoy");
    EXPECT_TRUE(shownIDs(CHAT_CHANNEL_GLOBAL).empty()) << "nothing is added locally";
    for (int i = 0; i < 4; ++i) {
        frame();
    }
    // Exactly one id: a local copy next to the pushed message would make two entries.
    EXPECT_EQ(shownIDs(CHAT_CHANNEL_GLOBAL), std::vector<int>{300});
    const std::vector<ChatMessageData*>& global = store()->getMessages(CHAT_CHANNEL_GLOBAL);
    ASSERT_EQ(global.size(), 1u);
    EXPECT_EQ(global[0]->getText(), "ahoy");
    // Sender 41 in the push is the logged-in account itself, which is what makes the message its
    // own.
    EXPECT_TRUE(global[0]->isMine());
}

TEST_F(ChatInputRoundTripTest, ADefaultNameIsRenamedFirstAndThenTheInputOpens) {
    player->getProfile()["Name"] = Variant("P4112");
    // With a default name create() returns nullptr and puts a prompt on the topmost node instead
    // of an input.
    EXPECT_EQ(ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr), nullptr);
    EXPECT_EQ(ChatInput::_instance, nullptr);
    // The cast gives null for a missing child as well as for one of another type, so the one
    // assertion covers both.
    auto* prompt = dynamic_cast<MenuMessage*>(logic->getTopmost()->getChildByName(ChatInput::kPromptName));
    ASSERT_NE(prompt, nullptr);
    PackageLines::expectNoNameEntryResources();
    prompt->getButton()->getClickCallback()(prompt->getButton());
    MenuEditName* entry = MenuEditName::_instance;
    ASSERT_NE(entry, nullptr);
    entry->setText("P4112");
    entry->btnOKTapped();
    EXPECT_TRUE(sent().empty()) << "the same name again is no rename";

    // Leaving the name as it was lifts nothing: the private input is held back by the same prompt.
    EXPECT_EQ(ChatInputPrivate::create(kOther, nullptr), nullptr);
    prompt = dynamic_cast<MenuMessage*>(logic->getTopmost()->getChildByName(ChatInput::kPromptName));
    ASSERT_NE(prompt, nullptr);
    prompt->getButton()->getClickCallback()(prompt->getButton());
    entry = MenuEditName::_instance;
    ASSERT_NE(entry, nullptr);
    // The reply must be scripted before OK is tapped, because the tap sends the request.
    answer("changePlayerName",
           VariantMap{{"name", "Skipper"}, {"renamed", true}, {"nameVariants", VariantVector()}, {"gold", 100}});
    entry->setText("Skipper");
    entry->btnOKTapped();
    EXPECT_EQ(sent(),
              (Lines{R"(cmd_profile room=none {cmd: UTF_STRING "changePlayerName", name: UTF_STRING "Skipper"})"}));
    frame();
    frame();
    EXPECT_EQ(player->getName(), "Skipper");
    EXPECT_NE(ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr), nullptr) << "renamed, the input opens";
}

} // namespace
