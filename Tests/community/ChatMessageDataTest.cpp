#include "community/ChatMessageData.h"
#include "PackageLines.h"

#include "LogCapture.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "foundation/LocalizationSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ChatMessageDataTest : public ::testing::Test {
protected:
    // The fixture tables are the package's: "LS_ATTENTION" reads "Attention".
    void SetUp() override {
        PackageLines::expectNoPackage();
        LocalizationSystem::destroyInstance();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(KVR_FIXTURES_DIR) + "/");
        engine::FileUtils::getInstance()->setSearchPaths({});
    }
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        LocalizationSystem::destroyInstance();
    }
};

TEST_F(ChatMessageDataTest, AServerMessageHasNoPlayersAndTranslatesWhenAsked) {
    LogCapture::expect("reloadLocaleTable() -> cannot parse: 'this line has no separator'");
    const struct {
        bool localized;
        const char* text;
    } cases[] = {{true, "Attention"}, {false, "LS_ATTENTION"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.localized);
        ChatMessageData* message =
            ChatMessageData::createServer(CHAT_CHANNEL_LANGUAGE, 7, "LS_ATTENTION", row.localized);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getType(), CHAT_MESSAGE_SERVER);
        EXPECT_EQ(message->getChannel(), CHAT_CHANNEL_LANGUAGE);
        EXPECT_EQ(message->getChannelCode(), 7);
        EXPECT_EQ(message->getMessageID(), 0);
        EXPECT_EQ(message->getText(), row.text);
        EXPECT_EQ(message->getSender().getID(), 0);
        EXPECT_EQ(message->getSender().getClanIcon(), -1) << "the empty player";
        EXPECT_EQ(message->getRecipient().getID(), 0);
        EXPECT_EQ(message->getQuote(), nullptr);
    }
}

TEST_F(ChatMessageDataTest, ARegularMessageKeepsItsOwnCopiesOfThePlayers) {
    auto sender = std::make_unique<ChatPlayer>(VariantMap{{"ID", 41}, {"Name", "Ada"}});
    auto recipient = std::make_unique<ChatPlayer>(VariantMap{{"ID", 52}, {"Name", "Bo"}});
    ChatMessageData* message =
        ChatMessageData::createRegular(CHAT_CHANNEL_PRIVATE, 4, 901, "hi", false, *sender, *recipient, 3, 1);
    sender.reset();
    recipient.reset();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getType(), CHAT_MESSAGE_REGULAR);
    EXPECT_EQ(message->getMessageID(), 901);
    EXPECT_EQ(message->getSender().getName(), "Ada");
    EXPECT_EQ(message->getRecipient().getName(), "Bo");
    EXPECT_EQ(message->getClanID(), 3);
    EXPECT_EQ(message->getStatus(), 1);
}

TEST_F(ChatMessageDataTest, AQuoteLivesAsLongAsTheMessageThatHoldsIt) {
    ChatMessageData* message =
        ChatMessageData::createRegular(CHAT_CHANNEL_GLOBAL, 1, 2, "yes", false, ChatPlayer(), ChatPlayer(), 0, 0);
    ChatMessageData* quote = ChatMessageData::createData(
        CHAT_MESSAGE_REGULAR, VariantMap{{"ID", 1}, {"Message", "really?"}, {"PlayerID", 8}, {"Name", "Cy"}});
    message->retain();
    message->setQuote(quote);
    engine::AutoreleasePool::getInstance()->clear();
    ASSERT_NE(message->getQuote(), nullptr);
    EXPECT_EQ(message->getQuote()->getText(), "really?");
    EXPECT_EQ(message->getQuote()->getSender().getName(), "Cy");
    message->release();
}

} // namespace
