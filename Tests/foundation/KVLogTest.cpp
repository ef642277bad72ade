/*
 * Checks what KVLog puts into the log by opening a LogCapture before the call and reading its
 * lines afterwards. The cases cover plain formatting, the length limit from both sides, a format
 * that fails, and two threads logging at once.
 */
#include "foundation/KVLog.h"

#include "LogCapture.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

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
    // One line here means the surplus 3620 characters are dropped, not carried over into a second
    // line.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], longText.substr(0, 16380));
}

TEST(KVLogTest, AMessageThatFitsIsNotCut) {
    // Exactly at the limit: counting a terminator into the 16380 would lose the last character.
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
    // A later setlocale() may overwrite the string it returned before, so the name is copied
    // first.
    std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "C");
    LogCapture log;
    KVLog("%ls", L"\u00e9t\u00e9");
    // Restored before the assertions: a failing ASSERT_EQ returns at once and would leave later
    // tests in the "C" locale.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "KVLog() -> format error");
}

// The replay decoder logs from its own thread while the engine thread logs too.
TEST(KVLogTest, LinesFromTwoThreadsArriveWhole) {
    constexpr int kLines = 2000;
    const std::string a(300, 'a');
    const std::string b(300, 'b');
    LogCapture log;
    auto writer = [kLines](const std::string& body, char name) {
        for (int i = 0; i < kLines; ++i) {
            KVLog("%c:%d:%s", name, i, body.c_str());
        }
    };
    std::thread first(writer, a, 'A');
    std::thread second(writer, b, 'B');
    first.join();
    second.join();
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(2 * kLines));
    // next[who] is the number due from that writer. The threads may interleave freely, so A:0,
    // B:0, A:1 passes, but A:1 ahead of A:0 fails.
    std::vector<int> next(2, 0);
    for (const std::string& line : lines) {
        const int who = line[0] == 'A' ? 0 : 1;
        const std::string expected =
            std::string(1, line[0]) + ":" + std::to_string(next[who]) + ":" + (who == 0 ? a : b);
        ASSERT_EQ(line, expected);
        ++next[who];
    }
}
