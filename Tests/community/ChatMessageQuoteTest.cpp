/*
 * Checks the quote shown inside a chat message: how its text is shortened, which lines a deleted
 * quote still shows and to whom, and the labels and bar that are finally built. The first two
 * tests call static functions with plain values. The node tests create real widgets and read them
 * back by walking the node tree, so they depend on the order in which labels are added: name,
 * text, then translation or deletion note. The viewer's status and the options come from
 * singletons that are torn down after each node test.
 */
#include "community/ChatMessageQuote.h"
#include "PackageLines.h"

#include "community/ChatMessageCache.h"
#include "community/ChatTranslatedMessage.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "player/GamePlayer.h"

#include <string>
#include <vector>

#include "TempDir.h"
#include "community/ChatMessageData.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatMessageQuoteTest, AQuoteShowsTwentyCodePointsAndMarksACut) {
    // The letters take two bytes each, so byte and character counts differ. With "!!" added the
    // string has exactly 20 code points and must stay whole, although it is well over 20 bytes; a
    // cut by bytes would shorten it.
    const std::string cyrillic18 = "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xd0\xbc\xd0\xbe\xd1\x80\xd1\x8f"
                                   "\xd0\xba\xd0\xb8 \xd0\xb2\xd1\x81\xd0\xb5\xd0\xbc"; // 18 code points, 33 bytes
    // The limit is 20 code points. Exactly 20 pass unchanged, while 21 become the first 20 plus
    // "...", so a shortened text ends up longer than the limit.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"12345678901234567890", "12345678901234567890"},
        {"123456789012345678901", "12345678901234567890..."},
        {cyrillic18 + "!!", cyrillic18 + "!!"},
        {cyrillic18 + "!!?", cyrillic18 + "!!..."},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ChatMessageQuote::shownText(row.text), row.shown) << row.text;
    }
}

TEST(ChatMessageQuoteTest, ADeletedQuoteShowsItsTextToStaffOnlyAndNeverItsTranslation) {
    TempDir writable;
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    const struct {
        const char* what;
        int deleted;
        int viewerStatus;
        bool text;
        bool translation;
    } cases[] = {
        {"kept, player", 0, 0, true, true},
        {"kept, staff", 0, 1, true, true},
        {"deleted, player", 1, 0, false, false},
        {"deleted, staff", 1, 1, true, false},
    };
    // The viewer's status is passed in as a number, so no player profile has to be set up.
    // Deletion blocks the translation for everyone, but the original text only for viewers who are
    // not staff.
    for (const auto& row : cases) {
        ChatMessageData* quoted =
            ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, 5, "t", false, ChatPlayer(), ChatPlayer(), 0, 0);
        quoted->setDeleted(row.deleted);
        quoted->setTranslatedText("tr");
        const ChatMessage::Bubbles lines = ChatMessageQuote::chooseLines(*quoted, row.viewerStatus);
        EXPECT_EQ(lines.text, row.text) << row.what;
        EXPECT_EQ(lines.translation, row.translation) << row.what;
        EXPECT_EQ(lines.deletedNote, row.deleted > 0) << row.what;
    }
    // This test has no fixture, so it cleans up itself: first the pooled messages, then the
    // options, so that no setting carries over into the next test.
    engine::AutoreleasePool::getInstance()->clear();
    Options::destroyInstance();
}

// Quote widgets built headless, without the chat atlas.
class ChatMessageQuoteNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        PackageLines::expectNoChatResources();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
    }
    void TearDown() override {
        // Pooled widgets and messages go first, while the singletons destroyed below still exist.
        engine::AutoreleasePool::getInstance()->clear();
        ChatMessageCache::destroyInstance();
        GamePlayer::destroyInstance();
        Options::destroyInstance();
    }

    // The nodes of a kind under `node`, depth first in child order.
    template <class Kind> static std::vector<Kind*> find(engine::Node* node) {
        // Excludes the start node itself. A match is listed before its own descendants, and the
        // search continues below it, so nested nodes of the same kind are found too. The pointers
        // stay owned by the tree and are valid only as long as it is.
        std::vector<Kind*> found;
        for (engine::Node* child : node->getChildren()) {
            // A dynamic cast also accepts classes derived from Kind.
            if (auto* match = dynamic_cast<Kind*>(child)) {
                found.push_back(match);
            }
            for (Kind* deeper : find<Kind>(child)) {
                found.push_back(deeper);
            }
        }
        return found;
    }
    static std::vector<std::string> texts(engine::Node* node) {
        std::vector<std::string> found;
        for (engine::Label* label : find<engine::Label>(node)) {
            found.push_back(label->getString());
        }
        return found;
    }

    TempDir writable;
};

TEST_F(ChatMessageQuoteNodeTest, AQuoteShowsABarAndTheNameInTheSendersColourOverTheStartOfTheText) {
    // The final 1 marks the sender as staff, which gives the red name; the other messages here
    // pass 0. The text is over the limit, and its first 20 characters end right after "quoted".
    ChatMessageData* quoted =
        ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, 3, "a rather long quoted text", false,
                                       ChatPlayer(52, "Bo", 0, 0, "", -1, 0, 0), ChatPlayer(), 0, 1);
    ChatMessageQuote* quote = ChatMessageQuote::create(quoted);
    ASSERT_NE(quote, nullptr);
    EXPECT_EQ(quote->getMessageID(), 3);
    EXPECT_EQ(quote->getSenderID(), 52);
    EXPECT_EQ(texts(quote), (std::vector<std::string>{"Bo", "a rather long quoted..."}));
    const std::vector<engine::Label*> labels = find<engine::Label>(quote);
    const engine::Color4B red(220, 20, 20, 255);
    EXPECT_EQ(labels[0]->getTextColor(), red) << "a staff sender";
    EXPECT_EQ(labels[0]->getSystemFontName(), "Roboto-Bold");
    const std::vector<engine::LayerColor*> bars = find<engine::LayerColor>(quote);
    // Has to stop the test on failure, because bars[0] is read next.
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->getContentSize().width, 2.0f);
    // The bar spans both labels minus 8 units. Labels of 24 and 22, for example, give a bar of 38.
    EXPECT_EQ(bars[0]->getContentSize().height,
              labels[0]->getContentSize().height + labels[1]->getContentSize().height - 8.0f);
    EXPECT_EQ(bars[0]->getDisplayedColor4B(), red);
    EXPECT_EQ(ChatMessageQuote::create(nullptr), nullptr);
}

TEST_F(ChatMessageQuoteNodeTest, ADeletedQuoteShowsTheNoteAndItsTextToStaffOnly) {
    // Set explicitly, so that the translation missing further down is due to the deletion and not
    // to a disabled option.
    Options::GetInstance()->SetOption(Options::STORE_SHOW_TRANSLATE, true);
    ChatMessageData* quoted = ChatMessageData::createRegular(
        CHAT_CHANNEL_GLOBAL, 1, 3, "gone", false, ChatPlayer(52, "Bo", 0, 0, "", -1, 0, 0), ChatPlayer(), 0, 0);
    quoted->setTranslatedText("weg");
    EXPECT_EQ(texts(ChatMessageQuote::create(quoted)), (std::vector<std::string>{"Bo", "gone", "weg"}))
        << "kept: its text and its translation";
    quoted->setDeleted(1);
    const std::string note = "LS_CHAT_MESSAGE_WAS_DELETED";
    // A new widget is built after each change, because the lines are chosen when the quote is
    // created.
    ChatMessageQuote* quote = ChatMessageQuote::create(quoted);
    EXPECT_TRUE(quote->isDeleted());
    EXPECT_EQ(texts(quote), (std::vector<std::string>{"Bo", note}));
    // The note is the last label added, so back() finds it with or without the text before it.
    EXPECT_EQ(find<engine::Label>(quote).back()->getSystemFontName(), "Roboto-Italic");
    // Turns the viewer into staff for the next widget: the original text returns above the note,
    // the translation does not.
    GamePlayer::getInstance()->getProfile()["Status"] = 1;
    EXPECT_EQ(texts(ChatMessageQuote::create(quoted)), (std::vector<std::string>{"Bo", "gone", note}));
}

} // namespace
