#include "foundation/KVLog.h"

#include "LogCapture.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

TEST(KVLogTest, WritesTheFormattedText) {
    LogCapture log;
    KVLog("GameServer::onRoomJoinError() -> msg[%s] code[%d]", "full", 7);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "GameServer::onRoomJoinError() -> msg[full] code[7]");
}

TEST(KVLogTest, CutsALongMessageAt16380Characters) {
    const std::string longText(20000, 'x');
    LogCapture log;
    KVLog("%s", longText.c_str());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], longText.substr(0, 16380));
}

TEST(KVLogTest, AMessageThatFitsIsNotCut) {
    const std::string text(16380, 'y');
    LogCapture log;
    KVLog("%s", text.c_str());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].size(), 16380u);
}

TEST(KVLogTest, ABadFormatLogsOneFixedLineInsteadOfGrowingForever) {
    LogCapture::expect("KVLog() -> format error");
    // A wide character that the "C" locale cannot encode makes formatting fail.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "C");
    LogCapture log;
    KVLog("%ls", L"\u00e9t\u00e9");
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "KVLog() -> format error");
}
