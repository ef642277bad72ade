/*
 * Checks how wide a chat bubble gets, when its text wraps and where its time is placed. The text
 * is measured on one line together with its time, and that width decides between a label of the
 * same width and one wrapped at 420. The first tests call the static helpers alone; the later ones
 * build whole bubbles and compare their labels with widths measured from the same font. Those need
 * a fixed time zone, since the local time is part of the measured text.
 */
#include "community/ChatBubbleMessage.h"
#include "PackageLines.h"

#include "TempDir.h"
#include "community/ChatMessageData.h"
#include "community/ChatMessageQuote.h"
#include "community/ChatTranslatedMessage.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/FontFreeType.h"
#include "engine/Label.h"
#include "foundation/Options.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ChatBubbleMessageTest, TextsUpTo419WideStayOnOneLineAndWiderOnesWrapAt420) {
    struct Case {
        float oneLine;
        bool wraps;
        float width;
    };
    // The limit itself belongs to the wrapping side: 419.5 keeps its own width, while 420 already
    // wraps. Above it the label stays at 420, however long the text is.
    const Case cases[] = {{12.0f, false, 12.0f},  {419.0f, false, 419.0f}, {419.5f, false, 419.5f},
                          {420.0f, true, 420.0f}, {421.0f, true, 420.0f},  {2000.0f, true, 420.0f}};
    for (const Case& row : cases) {
        EXPECT_EQ(ChatBubbleMessage::wraps(row.oneLine), row.wraps) << row.oneLine;
        EXPECT_EQ(ChatBubbleMessage::labelWidth(row.oneLine), row.width) << row.oneLine;
    }
}

TEST(ChatBubbleMessageTest, TheTextIsMeasuredWithItsLocal24HourTime) {
    // Three hours ahead of UTC moves 21:05 past midnight, so the hour must roll over to 00 and not
    // show 24.
    engine::Clock::setZoneOffsetSource([](int64_t) { return 3 * 3600; });
    const int64_t utc2105 = 1735678800 + 5 * 60; // 2024-12-31 21:05 UTC, 00:05 local
    EXPECT_EQ(ChatBubbleMessage::timeText(utc2105), "00:05");
    // Twelve hours earlier is 09:05 UTC and 12:05 local. The time follows the text after one
    // space, which counts towards the width.
    EXPECT_EQ(ChatBubbleMessage::measuredText("ahoy", utc2105 - 12 * 3600), "ahoy 12:05");
}

// Bubbles built headless, without the chat atlas.
class ChatBubbleMessageNodeTest : public ::testing::Test {
protected:
    // The writable path goes to a temporary directory, which keeps stored options away from the
    // real one. With a zero zone offset the local time equals UTC, so kTime reads 09:41.
    void SetUp() override {
        PackageLines::expectNoChatResources();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        engine::Clock::setZoneOffsetSource([](int64_t) { return 0; });
    }
    void TearDown() override {
        // The pool is emptied first, so nodes waiting in it are released while the player and the
        // options still exist.
        engine::AutoreleasePool::getInstance()->clear();
        GamePlayer::destroyInstance();
        Options::destroyInstance();
    }

    // Repeats the bubble's own measurement with the same font, size and time suffix, so the
    // expected widths follow the font and need no fixed numbers.
    static float oneLineWidth(const std::string& text) {
        const auto size = static_cast<float>(ChatMessage::getMessageTextFontSize());
        return engine::FontFreeType::getInstance()->measureLine(ChatBubbleMessage::kFont, size,
                                                                ChatBubbleMessage::measuredText(text, kTime));
    }

    static constexpr int64_t kTime = 1733011200 + 9 * 3600 + 41 * 60; // 09:41 UTC
    // As a member it outlives TearDown(), so the directory is still there while the singletons are
    // destroyed.
    TempDir writable;
};

TEST_F(ChatBubbleMessageNodeTest, ABubbleIsAsWideAsItsTextWithTimeUpTo420AndWrapsInsideWordsFromThere) {
    // The longest run of "w" whose one-line width with the time stays below 420, and one more.
    std::string text = "w";
    // On leaving the loop, text is below the limit and one more "w" reaches it. The two bubbles
    // below therefore stand on either side of the limit.
    while (oneLineWidth(text + "w") < ChatBubbleMessage::kTextWidthLimit) {
        text += "w";
    }
    ChatBubbleMessage* fits = ChatBubbleMessage::create(kTime, text, nullptr);
    ASSERT_NE(fits, nullptr);
    EXPECT_LT(oneLineWidth(text), 420.0f);
    EXPECT_EQ(fits->getTextLabel()->getContentSize().width, oneLineWidth(text));
    EXPECT_EQ(fits->getTextLabel()->getStringNumLines(), 1);

    ChatBubbleMessage* wrapped = ChatBubbleMessage::create(kTime, text + "w", nullptr);
    EXPECT_GE(oneLineWidth(text + "w"), 420.0f);
    engine::Label* label = wrapped->getTextLabel();
    EXPECT_EQ(label->getContentSize().width, 420.0f);
    EXPECT_GT(label->getContentSize().height, label->getLineHeight()) << "room for the time on a second line";

    // If the long word were moved to a new line as a whole, the first line would hold "ab" alone.
    // More than two characters there show that the word is broken where the space runs out.
    const std::string words = "ab " + std::string(80, 'x');
    label = ChatBubbleMessage::create(kTime, words, nullptr)->getTextLabel();
    ASSERT_GT(label->getStringNumLines(), 1);
    EXPECT_GT(label->getLines().front().size(), 2u) << "the long word starts on the first line and breaks inside";
    for (float width : label->getLineWidths()) {
        EXPECT_LE(width, 420.0f);
    }
}

TEST_F(ChatBubbleMessageNodeTest, TheBubbleFramesItsBoxAndTheTimeSitsInItsCorner) {
    ChatBubbleMessage* bubble = ChatBubbleMessage::create(kTime, "ahoy", nullptr);
    const engine::Size size = bubble->getContentSize();
    const engine::Size label = bubble->getTextLabel()->getContentSize();
    // The box is 20 wider and 6 taller than the label, which leaves a margin around the text.
    EXPECT_EQ(size, label + engine::Size(20, 6));
    EXPECT_EQ(bubble->getBubble()->getContentSize(), size);
    EXPECT_EQ(bubble->getBubble()->getColor(), engine::Color3B(255, 255, 255)) << "white by default";
    EXPECT_EQ(bubble->getTextLabel()->getTextColor(), engine::Color4B(0, 0, 0, 255));
    engine::Label* time = bubble->getTimeLabel();
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getString(), "09:41");
    EXPECT_EQ(time->getSystemFontSize(), 14.0f);
    // The anchor is the label's lower right corner, so a longer time would grow to the left and
    // stay 5 from both edges.
    EXPECT_EQ(time->getAnchorPoint(), engine::Vec2(1, 0));
    EXPECT_EQ(time->getPosition(), engine::Vec2(size.width - 5, 5));

    bubble->setBackgroundColor(engine::Color3B(1, 2, 3));
    EXPECT_EQ(bubble->getBubble()->getColor(), engine::Color3B(1, 2, 3));
    bubble->enableItalics();
    EXPECT_EQ(bubble->getTextLabel()->getSystemFontName(), "Roboto-Italic");
    // Italics change the font and must leave the text as it was.
    EXPECT_EQ(bubble->getTextLabel()->getString(), "ahoy");

    ChatTranslatedMessage* translation = ChatTranslatedMessage::create("hello");
    EXPECT_EQ(translation->getTimeLabel(), nullptr) << "a translation shows no time";
    EXPECT_EQ(translation->getBubble()->getColor(), engine::Color3B(169, 239, 252));
}

TEST_F(ChatBubbleMessageNodeTest, FontOption2MakesTextsAndQuotes26) {
    // The option has to be set before the bubble is created, because the labels take their size
    // while being built.
    Options::GetInstance()->SetOption(Options::STORE_CHAT_FONT_SIZE, 2);
    ChatMessageData* quoted = ChatMessageData::createRegular(
        CHAT_CHANNEL_GLOBAL, 1, 3, "quoted words", false, ChatPlayer(52, "Bo", 0, 0, "", -1, 0, 0), ChatPlayer(), 0, 0);
    ChatBubbleMessage* bubble = ChatBubbleMessage::create(kTime, "answer", quoted);
    EXPECT_EQ(bubble->getTextLabel()->getSystemFontSize(), 26.0f);
    ChatMessageQuote* quote = bubble->getQuote();
    ASSERT_NE(quote, nullptr);
    std::vector<const engine::Label*> labels;
    std::vector<const engine::Node*> open{quote};
    // Walks the quote's whole node tree with an explicit stack, so the test finds the label by its
    // text and does not depend on how the quote is nested.
    while (!open.empty()) {
        const engine::Node* node = open.back();
        open.pop_back();
        if (auto* label = dynamic_cast<const engine::Label*>(node)) {
            labels.push_back(label);
        }
        for (const engine::Node* child : node->getChildren()) {
            open.push_back(child);
        }
    }
    bool sawText = false;
    for (const engine::Label* label : labels) {
        if (label->getString() == "quoted words") {
            sawText = true;
            EXPECT_EQ(label->getSystemFontSize(), 26.0f);
        }
    }
    // Without this check the loop would pass even if no label carried the quoted text.
    EXPECT_TRUE(sawText);
}

} // namespace
