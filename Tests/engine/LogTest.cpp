/*
 * Pins down which log lines count as failures, and shows how a test announces the failure lines it
 * provokes so that they don't fail it.
 */
#include "engine/Log.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Wording decides, not position: "Fail" after the arrow counts, but "operationMissionFailed" has
// it inside a longer word. Likewise "error:-3" counts while "errcode:0" doesn't, and an empty line
// is no failure.
TEST(LogTest, FailureFormsAreRecognisedAtTheStartOfAWord) {
    const struct {
        const char* line;
        bool failure;
    } cases[] = {
        {"ServerReply::hasKeys() -> [login] ignored, missing key [result]", true},
        {"PureSQLite::open() -> database not found [kvr_dbase.dbase]", true},
        {"Options::LoadOptions() -> unreadable options file, defaults used [o.plist]", true},
        {"GameServer::handleLogin() -> Fail", true},
        {"uncompressData() -> error:-3", true},
        {"PsdScene::init() -> cannot load 'menu_psd/none.xml'", true},
        {"AssetsManager[x]::unzip() -> can not open downloaded zip file z", true},
        {"JniUtils::valueMapToJsonObject() -> Java exception [org.json.JSONException: NaN]", true},
        {"Zarezaduv::getSailorLevelName() -> level out of range [4]", true},
        {"GameLogic::loadHistory() -> damaged history file, kept aside [h.plist]", true},
        {"Zarezaduv loaded", false},
        {"GameServer::sendCommand() -> command[login]", false},
        {"lag 0 [operationMissionFailed]", false},
        {"WeChat::requestAccessToken() -> errcode:0", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::isFailureLine(c.line), c.failure) << c.line;
    }
}

TEST(LogTest, AnExpectedFailureLineKeepsTheTestGreen) {
    // Expectations are set before the lines are logged. The text form covers the first line and
    // the pattern the second: "[exact]" has no digits, so the pattern can't stand in for the text.
    LogCapture::expect("KVLogTest::run() -> cannot run [exact]");
    LogCapture::expect(std::regex(R"(KVLogTest::run\(\) -> cannot run \[\d+\])"));
    engine::log("KVLogTest::run() -> cannot run [exact]");
    engine::log("KVLogTest::run() -> cannot run [%d]", 42);
}

} // namespace
