// The required-keys check of reply and push handlers: every key or a log line naming
// the command and the first key missing.
#include "server/ServerReply.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerReplyTest, AllKeysPresentPassSilently) {
    LogCapture log;
    EXPECT_TRUE(ServerReply::hasKeys("shipState", VariantMap{{"shipID", 0}, {"fuel", Variant()}}, {"shipID", "fuel"}))
        << "a key counts when present, whatever its value";
    EXPECT_TRUE(ServerReply::hasKeys("ping", VariantMap(), {}));
    EXPECT_TRUE(log.lines().empty());
}

TEST(ServerReplyTest, TheFirstMissingKeyIsLoggedWithTheCommand) {
    LogCapture::expect("ServerReply::hasKeys() -> [shipState] ignored, missing key [shipID]");
    LogCapture log;
    EXPECT_FALSE(ServerReply::hasKeys("shipState", VariantMap{{"fuel", 3}}, {"shipID", "fuel", "condition"}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"ServerReply::hasKeys() -> [shipState] ignored, missing key [shipID]"}));
}

} // namespace
