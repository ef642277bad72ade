// The checks of reply and push handlers: every key or a log line naming the command and
// the first key missing; numbers where the account keeps numbers, or a line naming the
// handler and the first value of the wrong kind.
#include "server/ServerReply.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

namespace {

// The null fuel value shows that only presence is tested; the kind of value is left to hasNumbers.
TEST(ServerReplyTest, AllKeysPresentPassSilently) {
    LogCapture log;
    EXPECT_TRUE(ServerReply::hasKeys("shipState", VariantMap{{"shipID", 0}, {"fuel", Variant()}}, {"shipID", "fuel"}))
        << "a key counts when present, whatever its value";
    // An empty list of required keys passes for any reply, even an empty one.
    EXPECT_TRUE(ServerReply::hasKeys("ping", VariantMap(), {}));
    EXPECT_TRUE(log.lines().empty());
}

TEST(ServerReplyTest, TheFirstMissingKeyIsLoggedWithTheCommand) {
    LogCapture::expect("ServerReply::hasKeys() -> [shipState] ignored, missing key [shipID]");
    LogCapture log;
    // Both shipID and condition are absent, but the check stops at the first one in the order of
    // the list, so a single line is logged.
    EXPECT_FALSE(ServerReply::hasKeys("shipState", VariantMap{{"fuel", 3}}, {"shipID", "fuel", "condition"}));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"ServerReply::hasKeys() -> [shipState] ignored, missing key [shipID]"}));
}

TEST(ServerReplyTest, NumbersAreNumberKindsOrTextsThatAreWhollyANumber) {
    struct Case {
        Variant value;
        bool number;
    };
    // Texts pass only if the whole of them is a decimal number, with optional sign, fraction and
    // exponent. This is stricter than strtod, which would skip the blank in " 12" and accept
    // "0x10" and "inf". A bool is refused too, as are null and the containers.
    const Case cases[] = {
        {Variant(static_cast<unsigned char>(3)), true},
        {Variant(-7), true},
        {Variant(7u), true},
        {Variant(1.5f), true},
        {Variant(2.5), true},
        {Variant("42"), true},
        {Variant("-42"), true},
        {Variant("+4.5"), true},
        {Variant("1e3"), true},
        {Variant(".5"), true},
        {Variant("lots"), false},
        {Variant(""), false},
        {Variant("12abc"), false},
        {Variant(" 12"), false},
        {Variant("12 "), false},
        {Variant("0x10"), false},
        {Variant("1e"), false},
        {Variant("-"), false},
        {Variant("."), false},
        {Variant("inf"), false},
        {Variant(true), false},
        {Variant(), false},
        {Variant(VariantVector{Variant(1)}), false},
        {Variant(VariantMap{{"n", 1}}), false},
        {Variant(VariantIntMap{{1, Variant(1)}}), false},
    };
    for (const Case& c : cases) {
        // The kind goes into the message because several values can print as the same text.
        EXPECT_EQ(ServerReply::isNumber(c.value), c.number)
            << "kind " << static_cast<int>(c.value.getType()) << " [" << c.value.asString() << "]";
    }
}

TEST(ServerReplyTest, TheFirstValueOfTheWrongKindIsLoggedWithTheHandlerAndAbsentKeysPass) {
    LogCapture::expect("GamePlayer::handleBuySteel() -> ignored, wrong kind [steel]");
    LogCapture::expect("ServerReply::hasKeys() -> [buySteel] ignored, missing key [oil]");
    LogCapture log;
    // One reply serves all the checks: gold is a number, steel a text that is none, fuel is null,
    // and oil is absent.
    const VariantMap reply{{"gold", 5}, {"steel", "much"}, {"fuel", Variant()}};
    // The missing oil is no fault here: hasNumbers judges only the values that are present, which
    // suits optional keys.
    EXPECT_TRUE(ServerReply::hasNumbers("GamePlayer::handleBuySteel()", reply, {"gold", "oil"}));
    EXPECT_TRUE(log.lines().empty());
    // Both steel and fuel are of the wrong kind; steel is listed first, so it alone is named.
    EXPECT_FALSE(ServerReply::hasNumbers("GamePlayer::handleBuySteel()", reply, {"gold", "steel", "fuel"}));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"GamePlayer::handleBuySteel() -> ignored, wrong kind [steel]"}));

    // The lines so far must go, since the next comparison is against the whole log.
    log.clear();
    // Here oil is missing and steel is wrong. Only the missing key is logged, so the kinds are not
    // looked at once a key is absent. The two names serve different lines: the command for a
    // missing key, the handler for a wrong kind.
    EXPECT_FALSE(ServerReply::hasNumberKeys("buySteel", "GamePlayer::handleBuySteel()", reply, {"oil", "steel"}));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"ServerReply::hasKeys() -> [buySteel] ignored, missing key [oil]"}))
        << "presence is checked first";
}

} // namespace
