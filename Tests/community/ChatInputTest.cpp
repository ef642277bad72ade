#include "community/ChatInput.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(ChatInputTest, AQuoteLongerThanSixtyCodePointsIsCutWithAnEllipsis) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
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

} // namespace
