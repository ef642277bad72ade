/*
 * Checks the chat input strip through its public, private and complaint kinds. One input is open
 * at a time, held in ChatInput::_instance: creating another replaces it, and hiding the keyboard
 * closes it. Closing takes it off the scene at once, but the object goes when the autorelease pool
 * is cleared, which the tests do by hand through endFrame(). Time is moved by hand as well,
 * through micros(), because the input reports whether one was destroyed within a given number of
 * seconds. A player who still has a default name gets a rename prompt in place of the input.
 */
#include "community/ChatInput.h"
#include "ChatSceneFixture.h"

#include "LogCapture.h"
#include "PackageLines.h"
#include "TempDir.h"
#include "community/ChatInputAdmin.h"
#include "community/ChatInputPrivate.h"
#include "community/ChatInputPublic.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatView.h"
#include "community/MenuEditName.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/UIButton.h"
#include "foundation/GameLogic.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"
#include "ui/MenuBubbleText.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuMessage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

// Joins whole pieces, so times counts letters even where a letter takes several bytes, as the
// Cyrillic ones do in UTF-8.
std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

constexpr float kWidth = ChatSceneFixture::kSceneWidth;

// The inputs on a running scene; the player has a name of his own.
class ChatInputTest : public ChatSceneFixture {
protected:
    void SetUp() override {
        ChatSceneFixture::SetUp();
        // A default name such as "p1234" would make create() return null, so the tests that open
        // an input need a proper name first.
        GamePlayer::getInstance()->getProfile()["Name"] = Variant("Skipper");
    }
    void TearDown() override {
        // The order matters: the input is closed, then the pool lets it go, and the base fixture
        // takes its own state down last. An input left open would still be in _instance for the
        // next test.
        ChatInput::closeIfExist();
        endFrame();
        ChatSceneFixture::TearDown();
    }

    // The frame ends: what was closed goes.
    static void endFrame() { engine::AutoreleasePool::getInstance()->clear(); }

    // Builds a message on the global channel from a player called "Bo". The sender id can be
    // chosen because the name colour is looked up by it.
    static ChatMessageData* message(int id, const std::string& text, int senderID = 52) {
        return ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, id, text, false,
                                              ChatPlayer(senderID, "Bo", 1, 0, "", -1, 0, 0), ChatPlayer(), 0, 0);
    }
    // Gives null when the input quotes nothing, as the row is then not created.
    static engine::Node* quoteRow(ChatInput* input) {
        return input->getLayoutBox()->getChildByName(ChatInput::kQuoteRowName);
    }
    // Gives null for an index past the end or a child of another type, so a changed row fails an
    // assertion and is not read out of bounds.
    static MenuBubbleText* bubble(engine::Node* row, size_t index) {
        return index < row->getChildren().size() ? dynamic_cast<MenuBubbleText*>(row->getChildren()[index]) : nullptr;
    }
};

TEST_F(ChatInputTest, AQuoteLongerThanSixtyCodePointsIsCutWithAnEllipsis) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    // The limit counts code points, not bytes. Sixty Cyrillic letters are 120 bytes and stay
    // whole; cutting by bytes would halve the text or split a letter. The dots come on top of the
    // sixty, so a cut text is 63 code points long.
    const Case cases[] = {
        {"60 letters stay whole", repeat("a", 60), repeat("a", 60)},
        {"61 letters lose the last", repeat("a", 61), repeat("a", 60) + "..."},
        {"60 Cyrillic letters (120 bytes) stay whole", repeat("ж", 60), repeat("ж", 60)},
        {"61 Cyrillic letters are cut between letters", repeat("ж", 61), repeat("ж", 60) + "..."},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChatInput::getQuotePreviewText(c.text), c.expected) << c.what;
    }
}

TEST_F(ChatInputTest, EachKindOpensAWindowWideStripWithAnEditBoxReadyToSend) {
    ChatMessageData* reported = message(9, "rude");
    // The lambdas return the base type, which lets one loop check what the three kinds have in
    // common.
    const struct {
        const char* kind;
        std::function<ChatInput*()> open;
        const char* placeholder;
    } kinds[] = {
        {"public", [] { return ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr); },
         "LS_CHAT_INPUT_PUBLIC_MESSAGE"},
        {"private", [] { return ChatInputPrivate::create(52, nullptr); }, "LS_CHAT_INPUT_PRIVATE_MESSAGE"},
        {"complaint", [reported] { return ChatInputAdmin::create(reported); }, "LS_CHAT_INPUT_ABUSE_REASON"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.kind);
        // The input of the previous round is still open here and is replaced by this one.
        ChatInput* input = kind.open();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(ChatInput::_instance, input);
        EXPECT_EQ(input->getParent(), scene);
        EXPECT_EQ(input->getLocalZOrder(), 11);

        engine::ui::EditBox* box = input->getEditBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getPlaceHolder(), kind.placeholder);
        EXPECT_EQ(box->getContentSize(), engine::Size(kWidth, 50.0f)) << "as wide as the work area";
        EXPECT_EQ(box->getFontName(), "Roboto-Regular");
        EXPECT_EQ(box->getFontSize(), 24);
        EXPECT_EQ(box->getFontColor(), engine::Color4B(0, 0, 0, 255));
        EXPECT_EQ(box->getMaxLength(), 255);
        EXPECT_EQ(box->getInputMode(), engine::ui::EditBox::InputMode::SINGLE_LINE);
        EXPECT_EQ(box->getReturnType(), engine::ui::EditBox::KeyboardReturnType::SEND);
        EXPECT_TRUE(box->isEditing()) << "the keyboard opens";
        EXPECT_EQ(box->getText(), "");

        MenuLayoutBox* layout = input->getLayoutBox();
        EXPECT_EQ(layout->getPosition(), engine::Vec2(0.0f, 10.0f));
        EXPECT_EQ(layout->getAnchorPoint(), engine::Vec2(0.0f, 0.0f));
        // The layout starts 10 above the strip's lower edge, and the 20 added to its height leaves
        // the same 10 above it.
        const float height = layout->getContentSize().height + 20.0f;
        EXPECT_EQ(input->getContentSize(), engine::Size(kWidth, height));
        EXPECT_EQ(input->getStrip()->getContentSize(), input->getContentSize()) << "the strip follows";
        EXPECT_EQ(input->getStrip()->getColor(), engine::Color3B(0, 0, 0));
        EXPECT_EQ(input->getStrip()->getOpacity(), 180);
        EXPECT_TRUE(input->isTouchEnabled());
        EXPECT_TRUE(input->isSwallowTouches()) << "taps on it reach nothing below";
    }
}

TEST_F(ChatInputTest, AQuoteRowShowsTheSenderInHisColourAndTheCutTextAboveTheEditBox) {
    // The quoted message is on the global channel and the input is opened for the language
    // channel. The input must keep the channel it was given and not take over the quote's.
    ChatMessageData* quoted = message(31, repeat("д", 61), 77);
    ChatInputPublic* input = ChatInputPublic::create(CHAT_CHANNEL_LANGUAGE, quoted);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getChannel(), CHAT_CHANNEL_LANGUAGE);
    EXPECT_EQ(input->getQuote(), quoted);
    engine::Node* row = quoteRow(input);
    ASSERT_NE(row, nullptr);
    MenuBubbleText* name = bubble(row, 0);
    MenuBubbleText* text = bubble(row, 1);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(name->getText(), "Bo");
    EXPECT_EQ(name->getLabel()->getSystemFontName(), "Roboto-Bold");
    EXPECT_EQ(name->getLabel()->getSystemFontSize(), 16.0f);
    // The expected colour comes from the same cache the messages use, so the sender looks the same
    // in the quote as in the chat.
    const engine::Color4B colour = ChatMessageCache::getInstance()->getPlayerNameColor(77);
    EXPECT_EQ(name->getLabel()->getTextColor(), colour);
    EXPECT_EQ(text->getText(), repeat("д", 60) + "...");
    EXPECT_EQ(text->getLabel()->getSystemFontName(), "Roboto-Regular");
    EXPECT_EQ(text->getLabel()->getSystemFontSize(), 22.0f);
    EXPECT_GT(text->getPositionX(), name->getPositionX()) << "the name first";
    EXPECT_GT(row->getPositionY(), input->getEditBox()->getPositionY()) << "above the text";

    // This replaces the quoting input. Its size can still be read below, because the pool is not
    // cleared in between.
    ChatInputPublic* plain = ChatInputPublic::create(CHAT_CHANNEL_LANGUAGE, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(quoteRow(plain), nullptr);
    EXPECT_LT(plain->getContentSize().height, input->getContentSize().height) << "the row makes it taller";
}

TEST_F(ChatInputTest, QuotingAnotherMessageWhileAnInputIsOpenReplacesIt) {
    ChatInputPublic* open = ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr);
    ASSERT_NE(open, nullptr);
    // Keeps the replaced input alive, so its parent and text can be checked after it has been
    // closed. The release at the end balances it.
    open->retain();
    open->getEditBox()->insertText("half a thought");
    ChatMessageData* quoted = message(44, "swiped");
    ChatInputPublic* quoting = ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, quoted);
    ASSERT_NE(quoting, nullptr);
    EXPECT_EQ(ChatInput::_instance, quoting);
    EXPECT_EQ(open->getParent(), nullptr) << "the open one went";
    EXPECT_EQ(open->getEditBox()->getText(), "") << "and its text with it";
    EXPECT_EQ(quoting->getQuote(), quoted);
    // Counting the scene's children catches an old strip that lost its place in _instance but
    // stayed on screen.
    EXPECT_EQ(scene->getChildren().size(), 1u) << "one input on screen";
    open->release();
}

TEST_F(ChatInputTest, ClosingDropsTheTextAndALaterKeyboardHideFindsNoInput) {
    micros() += 1000000; // well after any input an earlier test closed
    ChatInputPublic* input = ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr);
    ASSERT_NE(input, nullptr);
    // The extra reference delays the destruction until the release below, so the closed state can
    // be examined first.
    input->retain();
    input->getEditBox()->insertText("never sent");
    ChatInput::closeIfExist();
    EXPECT_EQ(ChatInput::_instance, nullptr);
    EXPECT_EQ(input->getParent(), nullptr);
    EXPECT_EQ(input->getEditBox()->getText(), "");
    EXPECT_FALSE(input->getEditBox()->isEditing()) << "the keyboard closes";
    // The system may report the keyboard as hidden after the input is gone. The call must cope
    // with a null _instance and must not bring an input back.
    GameLogic::getInstance()->softKeyboardAppeared(false, engine::Rect());
    EXPECT_EQ(ChatInput::_instance, nullptr);
    // Closed is not yet destroyed: the question is answered from the moment the object goes, so it
    // is false while the object still exists.
    EXPECT_FALSE(ChatInput::wasAliveAtTimeAgo(0.1f)) << "still alive until the frame ends";
    // The reference taken above has to go first, otherwise clearing the pool would not destroy the
    // input.
    input->release();
    endFrame();
    EXPECT_TRUE(ChatInput::wasAliveAtTimeAgo(0.1f));
    // The clock counts microseconds, so 100001 is just over the 0.1 seconds asked about below.
    micros() += 100001;
    EXPECT_FALSE(ChatInput::wasAliveAtTimeAgo(0.1f));
}

TEST_F(ChatInputTest, TheShownKeyboardNarrowsTheWorkAreaAndLiftsTheLine) {
    struct Case {
        const char* what;
        engine::Rect keyboard;
        float left;
        float width;
        float y;
    };
    // The work area takes the keyboard's left edge and width, and the strip rises by its height.
    // In the second case 100 + 1180 reaches the right edge of a 1280 wide window. A reported width
    // of zero must fall back to the full window, or the edit box would shrink to nothing.
    const Case cases[] = {
        {"full width", engine::Rect(0, 0, kWidth, 260), 0.0f, kWidth, 260.0f},
        {"starts further right", engine::Rect(100, 0, 1180, 300), 100.0f, 1180.0f, 300.0f},
        {"narrower", engine::Rect(0, 0, 900, 200), 0.0f, 900.0f, 200.0f},
        {"no width reported", engine::Rect(0, 0, 0, 240), 0.0f, kWidth, 240.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChatInputPublic* input = ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr);
        ASSERT_NE(input, nullptr);
        GameLogic::getInstance()->softKeyboardAppeared(true, c.keyboard);
        EXPECT_TRUE(input->isKeyboardShown());
        EXPECT_EQ(input->getWorkArea().getMinX(), c.left);
        EXPECT_EQ(input->getWorkArea().size.width, c.width);
        EXPECT_EQ(input->getEditBox()->getContentSize().width, c.width);
        EXPECT_EQ(input->getLayoutBox()->getPositionX(), c.left);
        // The strip and the edit box part ways here: the box follows the keyboard's width, while
        // the dark strip still covers the window from side to side.
        EXPECT_EQ(input->getContentSize().width, kWidth) << "the strip stays window wide";
        EXPECT_EQ(input->getPositionY(), c.y) << "on the keyboard";
        EXPECT_EQ(ChatInput::_instance, input) << "a shown keyboard sends nothing";
    }
}

TEST_F(ChatInputTest, TheHiddenKeyboardPutsTheInputAwayWithItsText) {
    ChatInputPublic* input = ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr);
    ASSERT_NE(input, nullptr);
    // Hiding the keyboard closes the input, so a reference is held to look at it afterwards.
    input->retain();
    GameLogic::getInstance()->softKeyboardAppeared(true, engine::Rect(0, 0, kWidth, 260));
    input->getEditBox()->insertText("ahoy");
    // Return leaves the input open; the later report that the keyboard is hidden is what closes
    // it.
    input->getEditBox()->pressReturn();
    EXPECT_EQ(ChatInput::_instance, input) << "return alone waits for the keyboard to go";
    GameLogic::getInstance()->softKeyboardAppeared(false, engine::Rect());
    EXPECT_FALSE(input->isKeyboardShown());
    EXPECT_EQ(input->getPositionY(), 0.0f);
    EXPECT_EQ(ChatInput::_instance, nullptr);
    EXPECT_EQ(input->getParent(), nullptr);
    EXPECT_EQ(input->getEditBox()->getText(), "");
    input->release();
}

TEST_F(ChatInputTest, AnInputWithAPanelRemembersTheShownChannelForAPrivateMessage) {
    ChatView* panel = ChatView::create();
    scene->addChild(panel);
    panel->setChannel(CHAT_CHANNEL_GLOBAL);
    ChatInputPrivate* input = ChatInputPrivate::create(52, nullptr);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->getRecipientPlayerID(), 52);
    // The channel is taken from the panel when the input is created, so a private message written
    // from the global channel still knows what was on view.
    EXPECT_EQ(input->getShownChannel(), panel->getShownChannel());
    // Leaving the scene is not enough. The panel clears its _instance once the pool lets it go,
    // and the next input must find no panel, so that it falls back to the private channel.
    panel->removeFromParent();
    endFrame();
    ASSERT_EQ(ChatView::_instance, nullptr);
    ChatInputPrivate* alone = ChatInputPrivate::create(53, nullptr);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->getShownChannel(), CHAT_CHANNEL_PRIVATE);
}

TEST_F(ChatInputTest, ADefaultNameInEitherCaseAsksForARealOneInsteadOfOpening) {
    struct Case {
        const char* name;
        bool asked;
    };
    // A default name is "p" or "P" followed by digits or by nothing at all. One other letter
    // anywhere, as in "pe1234" or "p12a", makes it a chosen name, and so does having the digits
    // first.
    const Case cases[] = {
        {"p1234", true}, {"P1234", true}, {"p", true},      {"pe1234", false},
        {"p12a", false}, {"Bob", false},  {"1234p", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePlayer::getInstance()->getProfile()["Name"] = Variant(c.name);
        // Each round starts without the last prompt or input. Moving the clock on by a second
        // keeps an input destroyed here from counting as just closed in the check below.
        scene->removeAllChildren();
        endFrame();
        micros() += 1000000;
        ChatInputPublic* input = ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr);
        auto* prompt = dynamic_cast<MenuMessage*>(scene->getChildByName(ChatInput::kPromptName));
        EXPECT_EQ(input == nullptr, c.asked);
        EXPECT_EQ(prompt != nullptr, c.asked);
        if (c.asked) {
            EXPECT_EQ(ChatInput::_instance, nullptr);
            // No pool is cleared between create() and this check and the clock stands still, so an
            // age limit of zero holds only if the refused input was destroyed inside create().
            EXPECT_TRUE(ChatInput::wasAliveAtTimeAgo(0.0f)) << "the refused input went at once";
            EXPECT_EQ(prompt->getLocalZOrder(), 15);
            EXPECT_TRUE(prompt->isKeptAcrossScenes());
        }
    }
}

TEST_F(ChatInputTest, TheRenamePromptIsShownOnceAndItsButtonOpensTheNameEntry) {
    GamePlayer::getInstance()->getProfile()["Name"] = Variant("p77");
    // Two refusals from different kinds of input share one prompt name, so the second try finds
    // the first prompt and takes its place.
    EXPECT_EQ(ChatInputPublic::create(CHAT_CHANNEL_GLOBAL, nullptr), nullptr);
    EXPECT_EQ(ChatInputPrivate::create(52, nullptr), nullptr);
    size_t prompts = 0;
    for (engine::Node* child : scene->getChildren()) {
        prompts += child->getName() == ChatInput::kPromptName ? 1 : 0;
    }
    EXPECT_EQ(prompts, 1u) << "a second try replaces the prompt";
    auto* prompt = dynamic_cast<MenuMessage*>(scene->getChildByName(ChatInput::kPromptName));
    ASSERT_NE(prompt, nullptr);
    ASSERT_NE(prompt->getButton(), nullptr);
    // The click builds the name entry, which looks for its resources straight away, so this has to
    // come before the callback is called.
    PackageLines::expectNoNameEntryResources();
    // The callback is called directly with the button itself as the sender, so no touch has to be
    // simulated.
    prompt->getButton()->getClickCallback()(prompt->getButton());
    MenuEditName* entry = MenuEditName::_instance;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getParent(), scene);
    // The entry lies at 15, above the 11 used by an open input, so a strip cannot cover it.
    EXPECT_EQ(entry->getLocalZOrder(), 15);
    EXPECT_EQ(entry->getMaxLength(), 18);
}

} // namespace
