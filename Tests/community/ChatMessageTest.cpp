#include "community/ChatMessage.h"

#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"

#include "TempDir.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(ChatMessageTest, TheChatFontOptionSetsTheMessageTextSize) {
    TempDir writable;
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    struct Case {
        int option;
        int size;
    };
    const Case cases[] = {{0, 16}, {1, 20}, {2, 26}, {3, 20}, {-1, 20}};
    for (const Case& row : cases) {
        Options::GetInstance()->SetOption(Options::STORE_CHAT_FONT_SIZE, row.option);
        EXPECT_EQ(ChatMessage::getMessageTextFontSize(), row.size) << row.option;
    }
    Options::destroyInstance();
}

TEST(ChatMessageTest, ARightwardDragQuotesAt100AndAVerticalOneOver20Cancels) {
    using Step = ChatMessage::DragStep;
    struct Move {
        float dx;
        float dy;
        Step step;
    };
    struct Case {
        const char* what;
        std::vector<Move> moves;
        bool tap;
    };
    const Case cases[] = {
        {"99 px right then release returns", {{50, 0, Step::MOVE}, {49, 0, Step::MOVE}}, false},
        {"100 px right quotes", {{50, 0, Step::MOVE}, {50, 0, Step::QUOTE}}, false},
        {"leftward movement does not count", {{-80, 0, Step::MOVE}, {99, 0, Step::MOVE}}, false},
        {"21 px down cancels", {{30, 15, Step::MOVE}, {10, 6, Step::CANCEL}}, false},
        {"20 px up still swipes", {{30, -20, Step::MOVE}, {70, 0, Step::QUOTE}}, false},
        {"a small wobble is a tap", {{6, 4, Step::MOVE}, {-3, -9, Step::MOVE}}, true},
        {"no movement is a tap", {}, true},
    };
    for (const Case& row : cases) {
        ChatMessage::Drag drag;
        for (const Move& move : row.moves) {
            EXPECT_EQ(ChatMessage::stepDrag(drag, move.dx, move.dy), move.step) << row.what;
        }
        EXPECT_EQ(ChatMessage::isTap(drag), row.tap) << row.what;
    }
}

TEST(ChatMessageTest, StaffNamesAreRedAndAPlayerKeepsOneColour) {
    TempDir writable;
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    const ChatPlayer bo(52, "Bo", 0, 0, "", -1, 0, 0);
    auto widget = [&bo](int status) {
        return ChatMessage::create(
            ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, 5, "t", false, bo, ChatPlayer(), 0, status));
    };
    EXPECT_EQ(widget(1)->getSenderNameColor(), engine::Color4B(220, 20, 20, 255));
    const engine::Color4B colour = widget(0)->getSenderNameColor();
    EXPECT_EQ(widget(0)->getSenderNameColor(), colour);
    EXPECT_EQ(colour, ChatMessageCache::getInstance()->getPlayerNameColor(52));
    engine::AutoreleasePool::getInstance()->clear();
    ChatMessageCache::destroyInstance();
    Options::destroyInstance();
}

TEST(ChatMessageTest, AChannelCodeNamesItsChannelOrTheLanguage) {
    const std::pair<int, std::string> cases[] = {
        {1, "LS_CHAT_GLOBAL"}, {2, "LS_CHAT_CLAN"}, {3, "LS_CHAT_ADMIN"}, {4, "LS_CHAT_PRIVATE_MARK"},
        {0, "UNKNOWN"},        {99, "UNKNOWN"},     {-5, "UNKNOWN"},      {100, LocalizationSystem::getLangCode(0)},
        {100000, "UNKNOWN"},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(ChatMessage::getChannelName(code), name) << code;
    }
    EXPECT_NE(ChatMessage::getChannelName(101), "UNKNOWN");
}

TEST(ChatMessageTest, ADeletedMessageShowsOnlyTheNoteExceptToStaffInTheAdminChannel) {
    TempDir writable;
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    struct Case {
        const char* what;
        ChatChannel channel;
        int deleted;
        int viewerStatus;
        bool text;
        bool note;
    };
    const Case cases[] = {
        {"a player, deleted", CHAT_CHANNEL_GLOBAL, 1, 0, false, true},
        {"staff, deleted in the global channel", CHAT_CHANNEL_GLOBAL, 1, 1, false, true},
        {"a player, deleted in the admin channel", CHAT_CHANNEL_ADMIN, 1, 0, false, true},
        {"staff, deleted in the admin channel", CHAT_CHANNEL_ADMIN, 1, 2, true, true},
        {"staff, kept in the admin channel", CHAT_CHANNEL_ADMIN, 0, 2, true, false},
        {"a player, kept", CHAT_CHANNEL_GLOBAL, 0, 0, true, false},
    };
    for (const Case& row : cases) {
        ChatMessageData* message =
            ChatMessageData::createRegular(row.channel, 1, 5, "t", false, ChatPlayer(), ChatPlayer(), 0, 0);
        message->setDeleted(row.deleted);
        message->setTranslatedText("tr");
        const ChatMessage::Bubbles bubbles = ChatMessage::chooseBubbles(*message, row.viewerStatus);
        EXPECT_EQ(bubbles.text, row.text) << row.what;
        EXPECT_EQ(bubbles.translation, row.text) << row.what << ": translations are shown by default";
        EXPECT_EQ(bubbles.deletedNote, row.note) << row.what;
    }
    engine::AutoreleasePool::getInstance()->clear();
    Options::destroyInstance();
}

} // namespace
