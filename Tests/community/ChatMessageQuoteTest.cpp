#include "community/ChatMessageQuote.h"

#include "TempDir.h"
#include "community/ChatMessageData.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

namespace {

TEST(ChatMessageQuoteTest, AQuoteShowsTwentyCodePointsAndMarksACut) {
    const std::string cyrillic18 = "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xd0\xbc\xd0\xbe\xd1\x80\xd1\x8f"
                                   "\xd0\xba\xd0\xb8 \xd0\xb2\xd1\x81\xd0\xb5\xd0\xbc"; // 18 code points, 33 bytes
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
    engine::AutoreleasePool::getInstance()->clear();
    Options::destroyInstance();
}

} // namespace
