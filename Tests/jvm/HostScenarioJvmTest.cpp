// The host's scenario loader: the scripted server's part through the Java loader and
// the input script through the host's reader, from one file.
#include "HostScenario.h"

#include "JvmEnvironment.h"
#include "ScriptedGameServer.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

class HostScenarioTest : public ::testing::Test {
protected:
    void SetUp() override { ScriptedGameServer::reset(); }
    void TearDown() override { ScriptedGameServer::reset(); }
};

TEST_F(HostScenarioTest, OneFileScriptsTheServerAndCarriesTheInputSteps) {
    TempDir folder;
    folder.write("session.json", R"({"acceptConnections": true,
        "input": [{"kind": "tap", "node": "LS_SELECT"}, {"kind": "wait", "seconds": 2}]})");
    HostScenario scenario(JvmEnvironment::jvm());
    ASSERT_TRUE(scenario.load(folder.file("session.json"))) << scenario.error();
    ASSERT_EQ(scenario.inputSteps().size(), 2u);
    EXPECT_EQ(scenario.inputSteps()[0].describe(), "tap LS_SELECT");
    EXPECT_EQ(scenario.inputSteps()[1].describe(), "wait 2 s");
}

TEST_F(HostScenarioTest, AMalformedStepIsALoadErrorNamingIt) {
    HostScenario scenario(JvmEnvironment::jvm());
    EXPECT_FALSE(scenario.loadText(R"({"acceptConnections": true, "input": [{"kind": "wait", "seconds": 1},
        {"kind": "drag", "node": "rudder"}]})"));
    EXPECT_EQ(scenario.error(), "input[1] (drag rudder): a drag without an end (by or to)");
    EXPECT_TRUE(scenario.inputSteps().empty());
    // The server's part is read first: its faults come before the script's.
    EXPECT_FALSE(scenario.loadText(R"({"acceptConnection": true, "input": [{"kind": "tapp"}]})"));
    EXPECT_EQ(scenario.error(), "unknown key [acceptConnection] in the scenario");
}

} // namespace
