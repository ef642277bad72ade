/*
 * Checks that shown message boxes are recorded in order and also passed to the installed handler
 * at once.
 */
#include "engine/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MessageBoxTest, BoxesAreKeptInOrderAndHandedToTheHandler) {
    engine::MessageBox::clearShown();
    std::vector<std::string> handled;
    // The handler writes into a local list, so the previous one must be put back before the test
    // returns. It receives the title first, whereas show() takes the message first: show("first",
    // "A") is handled as "A:first".
    engine::MessageBox::Handler previous = engine::MessageBox::setHandler(
        [&handled](const std::string& title, const std::string& message) { handled.push_back(title + ":" + message); });
    engine::MessageBox::show("first", "A");
    engine::MessageBox::show("second", "B");
    ASSERT_EQ(engine::MessageBox::getShown().size(), 2u);
    EXPECT_EQ(engine::MessageBox::getShown()[0].title, "A");
    EXPECT_EQ(engine::MessageBox::getShown()[1].message, "second");
    EXPECT_EQ(handled, std::vector<std::string>({"A:first", "B:second"}));
    engine::MessageBox::setHandler(std::move(previous));
    engine::MessageBox::clearShown();
    EXPECT_TRUE(engine::MessageBox::getShown().empty());
}

} // namespace
