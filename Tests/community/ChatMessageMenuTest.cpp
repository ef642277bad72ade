/*
 * Drives the chat message menu and the chat inputs on a running scene, and checks the button rules
 * separately as plain data. The scene tests set the viewer's profile, add a ChatView, wrap a
 * message in a ChatMessage widget and create the menu from it, in that order. The rule tests call
 * the menu's static functions instead: collectFacts turns a message, the tap and the viewer into a
 * facts struct, and getVisibleButtons turns those facts into an ordered button list. Viewer,
 * ignore list, options and the open menu or input are shared singletons, so setup has to come
 * before the call that reads it.
 */
#include "community/ChatMessageMenu.h"
#include "ChatSceneFixture.h"
#include "ProfileLayouts.h"

#include "LogCapture.h"
#include "TempDir.h"
#include "community/ChatInput.h"
#include "community/ChatInputAdmin.h"
#include "community/ChatInputPrivate.h"
#include "community/ChatInputPublic.h"
#include "community/ChatMessage.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatView.h"
#include "community/MenuProfile.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/UIWidget.h"
#include "foundation/GameLogic.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The message menu and the chat inputs on a running scene, with a device clock the test moves.
class ChatMessageMenuTest : public ChatSceneFixture {
protected:
    // Both players are default ones here, so this suits tests that look at the message ID or at
    // object identity but not at who wrote it.
    static ChatMessageData* message(int id) {
        return ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, id, "t", false, ChatPlayer(), ChatPlayer(), 0, 0);
    }

    // The ID also goes into the text, and the sender's ID into the name: message 60 from player 41
    // reads "m60" by "p41". The recipient matters for private messages; elsewhere it stays 0.
    static ChatMessageData* from(ChatChannel channel, int id, int senderID, int recipientID = 0) {
        return ChatMessageData::createRegular(channel, 1, id, "m" + std::to_string(id), false,
                                              ChatPlayer(senderID, "p" + std::to_string(senderID), 1, 0, "", -1, 0, 0),
                                              ChatPlayer(recipientID, "r", 2, 0, "", -1, 0, 0), 0, 0);
    }
    // A complaint filed under the admin channel about a message of the global channel.
    static ChatMessageData* complaintAbout(ChatMessageData* reported, int complainerID) {
        // The complaint has its own ID, 500, and its own author, the complainer. A test can
        // therefore tell from an ID alone whether the menu picked the complaint or the message it
        // is about.
        ChatMessageData* complaint =
            ChatMessageData::createRegular(CHAT_CHANNEL_ADMIN, 3, 500, "rude", false,
                                           ChatPlayer(complainerID, "c", 1, 0, "", -1, 0, 0), ChatPlayer(), 0, 0);
        // The reported message is attached as the complaint's quote. That link is what lets the
        // menu get from the complaint to the reported player.
        complaint->setQuote(reported);
        return complaint;
    }
    // Sets who is looking at the chat. Status 1 makes the viewer staff and 0 an ordinary player.
    // Call it before creating a menu or collecting facts, because a menu that is already built
    // keeps the buttons it was given.
    static void viewer(int id, int status, int clanRole = 0) {
        // This has to be a reference: the writes below must land in the singleton's profile and
        // not in a copy.
        VariantMap& profile = GamePlayer::getInstance()->getProfile();
        profile["ID"] = Variant(id);
        profile["Status"] = Variant(status);
        profile["ClanRole"] = Variant(clanRole);
    }
};

TEST_F(ChatMessageMenuTest, AMenuNeedsAPanelAndAMessageAndIsTheOnlyOne) {
    ChatMessage* widget = ChatMessage::create(message(7));
    // Has to run before the panel is added below, since the missing ChatView is the reason for the
    // null result.
    EXPECT_EQ(ChatMessageMenu::create(widget, false, false), nullptr) << "no chat panel";
    ChatView* panel = ChatView::create();
    scene->addChild(panel);
    // The second argument says the tap hit the quote, the third that it hit the complaint block.
    ChatMessageMenu* first = ChatMessageMenu::create(widget, true, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ChatMessageMenu::_instance, first);
    EXPECT_EQ(first->getMessage()->getMessageID(), 7);
    EXPECT_TRUE(first->isTouchOnQuote());
    // Nothing closes the first menu explicitly; creating the second one detaches it and takes over
    // _instance.
    ChatMessageMenu* second = ChatMessageMenu::create(widget, false, true);
    EXPECT_EQ(ChatMessageMenu::_instance, second);
    EXPECT_EQ(first->getParent(), nullptr) << "the open one went";
    ChatMessageMenu::closeIfExist();
    EXPECT_EQ(ChatMessageMenu::_instance, nullptr);
}

TEST_F(ChatMessageMenuTest, InputsRecordWhatTheyWereOpenedForAndOneReplacesAnother) {
    ChatMessageData* quote = message(9);
    // The language channel differs from the global channel of the quoted message, so the channel
    // check shows that the input keeps its argument and does not take the channel from the quote.
    ChatInputPublic* open = ChatInputPublic::create(CHAT_CHANNEL_LANGUAGE, quote);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(ChatInput::_instance, open);
    EXPECT_EQ(open->getChannel(), CHAT_CHANNEL_LANGUAGE);
    EXPECT_EQ(open->getQuote(), quote);
    // The public input is still open at this point. The kinds of input share the single
    // ChatInput::_instance, so opening a private one replaces a public one.
    ChatInputPrivate* whisper = ChatInputPrivate::create(52, nullptr);
    ASSERT_NE(whisper, nullptr);
    EXPECT_EQ(whisper->getRecipientPlayerID(), 52);
    EXPECT_EQ(whisper->getParent(), scene);
    EXPECT_EQ(ChatInput::_instance, whisper);
    // The null message is refused, while the private input above accepts a null quote: there a
    // quote is optional, here the message is the subject of the complaint.
    EXPECT_EQ(ChatInputAdmin::create(nullptr), nullptr) << "a complaint needs its message";
    ChatInputAdmin* complaint = ChatInputAdmin::create(quote);
    ASSERT_NE(complaint, nullptr);
    EXPECT_EQ(complaint->getReportedMessage(), quote);
}

TEST_F(ChatMessageMenuTest, AnInputThatWentJustNowWasAliveATenthOfASecondAgo) {
    ChatInputPublic* input = ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr);
    ASSERT_NE(input, nullptr);
    // Drops the pool's hold from create, so that the clear after closing is the one that ends the
    // input.
    engine::AutoreleasePool::getInstance()->clear();
    // _instance becomes null at once, before the pool is cleared, so code that asks for the open
    // input no longer finds it during the rest of the frame.
    ChatInput::closeIfExist();
    EXPECT_EQ(ChatInput::_instance, nullptr);
    engine::AutoreleasePool::getInstance()->clear(); // the frame ends: the input goes
    EXPECT_TRUE(ChatInput::wasAliveAtTimeAgo(0.1f));
    // The clock counts microseconds, so this is exactly 0.1 s after the input went. The limit
    // itself still counts as alive.
    micros() += 100000;
    EXPECT_TRUE(ChatInput::wasAliveAtTimeAgo(0.1f));
    // Now 0.101 s have passed, just over the limit, and the answer turns false.
    micros() += 1000;
    EXPECT_FALSE(ChatInput::wasAliveAtTimeAgo(0.1f));
}

// The names of the menu's buttons, top to bottom.
std::vector<std::string> buttonNames(ChatMessageMenu* menu) {
    std::vector<std::string> names;
    // Relies on the node layout of the menu: the first child of "background" is the column that
    // holds the card and the buttons. Changing that nesting breaks this helper and the tests that
    // look up the column themselves.
    engine::Node* column = menu->getChildByName("background")->getChildren().at(0);
    for (engine::Node* child : column->getChildren()) {
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. Buttons are named after their text keys; other children, such as "card",
        // are skipped.
        if (child->getName().rfind("LS_", 0) == 0) {
            names.push_back(child->getName());
        }
    }
    return names;
}

TEST_F(ChatMessageMenuTest, TheMenuShowsTheCardAndTheButtonsNextToThePanel) {
    viewer(8, 0);
    scene->addChild(ChatView::create());
    ChatMessage* widget = ChatMessage::create(from(CHAT_CHANNEL_GLOBAL, 60, 41));
    // Far below the visible area, so the menu cannot simply sit at the height of its widget and
    // has to be moved back onto the screen.
    widget->setPositionY(-500.0f);
    ChatMessageMenu* menu = ChatMessageMenu::create(widget, false, false);
    ASSERT_NE(menu, nullptr);
    // The same six buttons in the same order as the first row of the table test, here read from
    // the built nodes.
    EXPECT_EQ(buttonNames(menu),
              (std::vector<std::string>{"LS_CHAT_TRANSLATE", "LS_CHAT_COPY", "LS_CHAT_PRIVATE_MSG",
                                        "LS_MENU_BUTTON_INVITE_DUEL", "LS_CHAT_IGNORE", "LS_CHAT_ABUSE"}));
    engine::Node* background = menu->getChildByName("background");
    EXPECT_EQ(static_cast<engine::LayerColor*>(background)->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(menu->getContentSize().width, background->getContentSize().width);
    const engine::Rect area = GameLogic::getScreenWorkArea();
    // The position is the menu's centre. With a right edge at 1280 and a width of 300, for
    // example, x is 1280 - 150 - 60 = 1070, which leaves a 60 unit gap on the right.
    EXPECT_FLOAT_EQ(menu->getPositionX(), area.getMaxX() - menu->getContentSize().width / 2 - 60.0f);
    // Half the height above the lower edge means that the bottom of the menu touches the edge of
    // the work area.
    EXPECT_FLOAT_EQ(menu->getPositionY(), area.getMinY() + menu->getContentSize().height / 2) << "kept on screen";
    EXPECT_EQ(menu->getParent(), GameLogic::getInstance()->getTopmost());
}

TEST_F(ChatMessageMenuTest, StaffOnAComplaintBlockGetsAReddishMenuAboutTheReportedPlayer) {
    viewer(8, 1);
    scene->addChild(ChatView::create());
    // Player 77 complains about message 61 written by player 41. The two IDs differ so that the
    // card check below can tell them apart.
    ChatMessage* widget = ChatMessage::create(complaintAbout(from(CHAT_CHANNEL_GLOBAL, 61, 41), 77));
    ChatMessageMenu* menu = ChatMessageMenu::create(widget, false, true);
    ASSERT_NE(menu, nullptr);
    // The red tint sets this menu apart from the plain black one that a tap on an ordinary message
    // gives.
    EXPECT_EQ(static_cast<engine::LayerColor*>(menu->getChildByName("background"))->getColor(),
              engine::Color3B(100, 0, 0));
    EXPECT_EQ(buttonNames(menu), (std::vector<std::string>{"LS_CHAT_TRANSLATE", "LS_CHAT_COPY", "LS_CHAT_BLOCK"}));
    engine::Node* column = menu->getChildByName("background")->getChildren().at(0);
    // The card carries its player's ID as the tag: 41, the reported player, and not 77, who filed
    // the complaint.
    EXPECT_EQ(column->getChildByName("card")->getTag(), 41);
}

TEST_F(ChatMessageMenuTest, IgnoringClosesTheMenuAndTheNextMenuOffersNoIgnore) {
    viewer(8, 0);
    scene->addChild(ChatView::create());
    ChatMessage* widget = ChatMessage::create(from(CHAT_CHANNEL_GLOBAL, 62, 41));
    ChatMessageMenu* menu = ChatMessageMenu::create(widget, false, false);
    ASSERT_NE(menu, nullptr);
    engine::Node* column = menu->getChildByName("background")->getChildren().at(0);
    auto* ignore = static_cast<engine::ui::Widget*>(column->getChildByName("LS_CHAT_IGNORE"));
    // Calls the handler directly instead of simulating a touch. The handler closes the menu, so
    // the menu, column and button pointers are not to be used after this line.
    ignore->getClickCallback()(ignore);
    EXPECT_TRUE(ChatMessageCache::getInstance()->isPlayerIgnored(41));
    EXPECT_EQ(ChatMessageMenu::_instance, nullptr);
    // Same widget, new menu: the missing button comes from the ignore list being read again at
    // creation, not from a change to the message.
    ChatMessageMenu* again = ChatMessageMenu::create(widget, false, false);
    ASSERT_NE(again, nullptr);
    const std::vector<std::string> names = buttonNames(again);
    EXPECT_EQ(std::count(names.begin(), names.end(), "LS_CHAT_IGNORE"), 0);
}

TEST_F(ChatMessageMenuTest, TheCardOpensTheProfileAndTheBackKeyCloses) {
    viewer(8, 0);
    scene->addChild(ChatView::create());
    ChatMessage* widget = ChatMessage::create(from(CHAT_CHANNEL_GLOBAL, 63, 41));
    ChatMessageMenu* menu = ChatMessageMenu::create(widget, false, false);
    ASSERT_NE(menu, nullptr);
    // The layouts have to be in place, and the resource root set to their folder, before the card
    // is clicked, because that click opens the profile menu.
    installProfileLayouts(writable.file("package"));
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(writable.file("package"));
    // Registered ahead of the click that is expected to log it.
    LogCapture::expect("ChatMessageMenu::touchCard");
    engine::Node* column = menu->getChildByName("background")->getChildren().at(0);
    auto* card = static_cast<engine::ui::Widget*>(column->getChildByName("card"));
    card->getClickCallback()(card);
    // An assert rather than an expect, since the next line dereferences the instance.
    ASSERT_NE(MenuProfile::_instance, nullptr);
    EXPECT_EQ(MenuProfile::_instance->getPlayerID(), 41);
    EXPECT_EQ(ChatMessageMenu::_instance, nullptr);
    // The card's click closed the first menu, so the back key needs a fresh one.
    ChatMessageMenu* next = ChatMessageMenu::create(widget, false, false);
    ASSERT_NE(next, nullptr);
    // True reports that the key was handled; closing the menu is checked separately below.
    EXPECT_TRUE(next->backButtonPressed());
    EXPECT_EQ(ChatMessageMenu::_instance, nullptr);
}

using Buttons = std::vector<ChatMessageMenuButton>;

// Pure rule table: getVisibleButtons gets everything it needs from the facts, so neither a panel
// nor a widget is built.
TEST_F(ChatMessageMenuTest, ButtonsFollowTheAuthorTheViewerTheChannelAndTheTap) {
    // The baseline is another player's public message seen by an ordinary player. It leans on the
    // struct's defaults for the channel and the flags, and sets just the two values that the
    // translate button needs.
    SChatMessageMenuFacts otherGlobal;
    otherGlobal.targetID = 5;
    otherGlobal.showTranslateOption = true;
    // Each call changes a fresh copy of the baseline, so a row states only its difference and
    // cannot affect the rows after it.
    auto with = [&](auto change) {
        SChatMessageMenuFacts facts = otherGlobal;
        change(facts);
        return facts;
    };
    struct Case {
        const char* what;
        SChatMessageMenuFacts facts;
        // Compared element by element, so the order of the buttons is checked as well as their
        // presence.
        Buttons expected;
    };
    // Translate needs the option on, a nonzero target ID, and a text neither translated nor
    // localized. Private message and duel need another player's message outside a complaint block;
    // ignore also needs a viewer who is not staff and a sender not yet ignored. Abuse is missing
    // in the fleet channel, block is for staff on others. Delete goes to staff outside the admin
    // channel, to anyone in a private channel, and in the fleet channel from role 4: role 3 lacks
    // it. A server notice gets no buttons, even for staff.
    const Case cases[] = {
        {"another player's public message",
         otherGlobal,
         {CHAT_MENU_TRANSLATE, CHAT_MENU_COPY, CHAT_MENU_PRIVATE_MSG, CHAT_MENU_DUEL, CHAT_MENU_IGNORE,
          CHAT_MENU_ABUSE}},
        {"own public message",
         with([](auto& f) { f.mine = f.subjectSenderIsViewer = true; }),
         {CHAT_MENU_TRANSLATE, CHAT_MENU_COPY}},
        {"own public message, staff",
         with([](auto& f) { f.mine = f.subjectSenderIsViewer = f.viewerStaff = true; }),
         {CHAT_MENU_TRANSLATE, CHAT_MENU_COPY, CHAT_MENU_DELETE}},
        {"staff on another's message: ban, delete, no ignore",
         with([](auto& f) { f.viewerStaff = true; }),
         {CHAT_MENU_TRANSLATE, CHAT_MENU_COPY, CHAT_MENU_PRIVATE_MSG, CHAT_MENU_DUEL, CHAT_MENU_ABUSE, CHAT_MENU_BLOCK,
          CHAT_MENU_DELETE}},
        {"staff on a complaint block",
         with([](auto& f) { f.viewerStaff = f.onComplaint = true, f.channel = CHAT_CHANNEL_ADMIN; }),
         {CHAT_MENU_TRANSLATE, CHAT_MENU_COPY, CHAT_MENU_BLOCK}},
        {"fleet member",
         with([](auto& f) { f.channel = CHAT_CHANNEL_CLAN, f.viewerClanRole = 3; }),
         {CHAT_MENU_TRANSLATE, CHAT_MENU_COPY, CHAT_MENU_PRIVATE_MSG, CHAT_MENU_DUEL, CHAT_MENU_IGNORE}},
        {"fleet co-leader",
         with([](auto& f) { f.channel = CHAT_CHANNEL_CLAN, f.viewerClanRole = 4; }),
         {CHAT_MENU_TRANSLATE, CHAT_MENU_COPY, CHAT_MENU_PRIVATE_MSG, CHAT_MENU_DUEL, CHAT_MENU_IGNORE,
          CHAT_MENU_DELETE}},
        {"private channel, anyone deletes",
         with([](auto& f) { f.channel = CHAT_CHANNEL_PRIVATE; }),
         {CHAT_MENU_TRANSLATE, CHAT_MENU_COPY, CHAT_MENU_PRIVATE_MSG, CHAT_MENU_DUEL, CHAT_MENU_IGNORE, CHAT_MENU_ABUSE,
          CHAT_MENU_DELETE}},
        {"admin channel, staff deletes nothing",
         with([](auto& f) { f.channel = CHAT_CHANNEL_ADMIN, f.viewerStaff = true; }),
         {CHAT_MENU_TRANSLATE, CHAT_MENU_COPY, CHAT_MENU_PRIVATE_MSG, CHAT_MENU_DUEL, CHAT_MENU_ABUSE,
          CHAT_MENU_BLOCK}},
        {"ignored sender",
         with([](auto& f) { f.senderIgnored = true; }),
         {CHAT_MENU_TRANSLATE, CHAT_MENU_COPY, CHAT_MENU_PRIVATE_MSG, CHAT_MENU_DUEL, CHAT_MENU_ABUSE}},
        {"translation off",
         with([](auto& f) { f.showTranslateOption = false; }),
         {CHAT_MENU_COPY, CHAT_MENU_PRIVATE_MSG, CHAT_MENU_DUEL, CHAT_MENU_IGNORE, CHAT_MENU_ABUSE}},
        {"already translated",
         with([](auto& f) { f.targetTranslated = true; }),
         {CHAT_MENU_COPY, CHAT_MENU_PRIVATE_MSG, CHAT_MENU_DUEL, CHAT_MENU_IGNORE, CHAT_MENU_ABUSE}},
        {"localized text",
         with([](auto& f) { f.targetLocalized = true; }),
         {CHAT_MENU_COPY, CHAT_MENU_PRIVATE_MSG, CHAT_MENU_DUEL, CHAT_MENU_IGNORE, CHAT_MENU_ABUSE}},
        {"no id to translate",
         with([](auto& f) { f.targetID = 0; }),
         {CHAT_MENU_COPY, CHAT_MENU_PRIVATE_MSG, CHAT_MENU_DUEL, CHAT_MENU_IGNORE, CHAT_MENU_ABUSE}},
        {"server notice", with([](auto& f) { f.serverNotice = f.viewerStaff = true; }), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatMessageMenu::getVisibleButtons(c.facts), c.expected) << c.what;
    }
}

TEST_F(ChatMessageMenuTest, ATapOnTheQuoteTranslatesTheQuoteButConcernsTheAuthor) {
    viewer(8, 0);
    // Message 20 is by player 41 and quotes message 10, written by the viewer, player 8. Mixing up
    // target and subject would turn this into an own message and drop the private message, duel,
    // ignore and abuse buttons.
    ChatMessageData* tapped = from(CHAT_CHANNEL_GLOBAL, 20, 41);
    ChatMessageData* quoted = from(CHAT_CHANNEL_GLOBAL, 10, 8);
    tapped->setQuote(quoted);
    // The target is the message whose text is translated; the subject is the one whose author the
    // player buttons and the card refer to. A tap on the quote moves only the target.
    EXPECT_EQ(ChatMessageMenu::getTarget(tapped, true, false), quoted);
    EXPECT_EQ(ChatMessageMenu::getSubject(tapped, false), tapped);
    EXPECT_EQ(ChatMessageMenu::getCardPlayer(tapped, false).getID(), 41);
    // Only the quote gets a translation, so targetTranslated can become true only if the facts
    // look at the quote. It is also what removes the translate button below.
    quoted->setTranslatedText("schon");
    const SChatMessageMenuFacts facts = ChatMessageMenu::collectFacts(tapped, true, false);
    EXPECT_EQ(facts.targetID, 10);
    EXPECT_TRUE(facts.targetTranslated);
    EXPECT_FALSE(facts.subjectSenderIsViewer) << "the quote is the viewer's, the message is not";
    EXPECT_EQ(ChatMessageMenu::getVisibleButtons(facts),
              (Buttons{CHAT_MENU_COPY, CHAT_MENU_PRIVATE_MSG, CHAT_MENU_DUEL, CHAT_MENU_IGNORE, CHAT_MENU_ABUSE}));
    EXPECT_EQ(ChatMessageMenu::getTarget(from(CHAT_CHANNEL_GLOBAL, 21, 41), true, false)->getMessageID(), 21)
        << "no quote: the message itself";
}

TEST_F(ChatMessageMenuTest, ATapOnTheComplaintBlockConcernsTheReportedPlayer) {
    viewer(8, 1);
    ChatMessageData* reported = from(CHAT_CHANNEL_GLOBAL, 30, 41);
    ChatMessageData* complaint = complaintAbout(reported, 77);
    // Unlike a tap on a quote, a tap on the complaint block moves both target and subject to the
    // reported message.
    EXPECT_EQ(ChatMessageMenu::getTarget(complaint, false, true), reported);
    EXPECT_EQ(ChatMessageMenu::getSubject(complaint, true), reported);
    EXPECT_EQ(ChatMessageMenu::getCardPlayer(complaint, true).getID(), 41);
    // The same complaint tapped outside its block is about the complainer, player 77.
    EXPECT_EQ(ChatMessageMenu::getCardPlayer(complaint, false).getID(), 77);
    const SChatMessageMenuFacts facts = ChatMessageMenu::collectFacts(complaint, false, true);
    EXPECT_TRUE(facts.onComplaint);
    EXPECT_TRUE(facts.viewerStaff);
    EXPECT_EQ(ChatMessageMenu::getVisibleButtons(facts),
              (Buttons{CHAT_MENU_TRANSLATE, CHAT_MENU_COPY, CHAT_MENU_BLOCK}));
    ChatMessageData* plain = from(CHAT_CHANNEL_GLOBAL, 31, 41);
    // The tap flag alone is not enough: the message must be a complaint too. Otherwise the flag is
    // ignored and the subject stays the message itself.
    EXPECT_FALSE(ChatMessageMenu::isOnComplaint(plain, true)) << "only a complaint has a complaint block";
    EXPECT_EQ(ChatMessageMenu::getSubject(plain, true), plain);
}

TEST_F(ChatMessageMenuTest, TheCardOfOwnPrivateMessageIsTheRecipient) {
    viewer(8, 0);
    // In a private conversation the card shows the other side, whichever way the message went: 8
    // to 52 and 52 to 8 both give 52. In a public channel an own message shows the viewer.
    EXPECT_EQ(ChatMessageMenu::getCardPlayer(from(CHAT_CHANNEL_PRIVATE, 40, 8, 52), false).getID(), 52);
    EXPECT_EQ(ChatMessageMenu::getCardPlayer(from(CHAT_CHANNEL_PRIVATE, 41, 52, 8), false).getID(), 52);
    EXPECT_EQ(ChatMessageMenu::getCardPlayer(from(CHAT_CHANNEL_GLOBAL, 42, 8), false).getID(), 8);
}

TEST_F(ChatMessageMenuTest, FactsReadTheIgnoreListTheFleetRoleAndTheOption) {
    viewer(8, 0, 4);
    ChatMessageData* fleet = from(CHAT_CHANNEL_CLAN, 50, 41);
    // The ignore list and the option are set before collectFacts, which returns a snapshot that
    // later changes do not reach.
    ChatMessageCache::getInstance()->addPlayerToIgnore(41);
    Options::GetInstance()->SetOption(Options::STORE_SHOW_TRANSLATE, false);
    const SChatMessageMenuFacts facts = ChatMessageMenu::collectFacts(fleet, false, false);
    EXPECT_TRUE(facts.senderIgnored);
    EXPECT_FALSE(facts.showTranslateOption);
    EXPECT_EQ(facts.viewerClanRole, 4);
    EXPECT_EQ(facts.channel, CHAT_CHANNEL_CLAN);
    EXPECT_FALSE(facts.mine);
    // Three rules meet here: the ignored sender removes ignore, the disabled option removes
    // translate, and role 4 in the fleet channel adds delete. Abuse is absent because of the
    // channel.
    EXPECT_EQ(ChatMessageMenu::getVisibleButtons(facts),
              (Buttons{CHAT_MENU_COPY, CHAT_MENU_PRIVATE_MSG, CHAT_MENU_DUEL, CHAT_MENU_DELETE}));
}

} // namespace
