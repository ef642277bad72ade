// The scripted game server as a scenario file sets it up, seen through a SmartFox
// facade: the file's connection rules, login, answers, pushes and losses happen, and
// its typed values keep their SmartFox types.
#include "JvmEnvironment.h"
#include "RecordingDelegate.h"
#include "ScriptedGameServer.h"
#include "TempDir.h"

#include "engine/JniHelper.h"
#include "foundation/DataConverter.h"
#include "server/SmartFox.h"

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

constexpr const char* kActivity = "ru/dremolin/kvr/AppActivity";

// Gives each test a freshly reset server and a new activity. The server is static and shared by
// the whole JVM, so a script left by one test would otherwise act in the next.
class ScriptedGameServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the assertion below, because googletest runs TearDown even when SetUp fails,
        // and TearDown uses env.
        env = JvmEnvironment::env();
        ASSERT_TRUE(JvmEnvironment::loadProduct());
        ScriptedGameServer::reset();
        jobject activity = JvmEnvironment::newObject(kActivity);
        engine::JniHelper::setActivity(activity);
        env->DeleteLocalRef(activity);
    }
    void TearDown() override {
        // Checked before the helper is reset, since most JNI calls are not allowed while an
        // exception is pending.
        EXPECT_FALSE(env->ExceptionCheck()) << "a Java exception was left";
        JvmEnvironment::resetJniHelper();
    }

    // The host is the one setting that varies, because scripts refuse connections by host.
    static SmartFox::Config config(const std::string& host) {
        SmartFox::Config c;
        c.host = host;
        c.port = 9933;
        c.zone = "KelvarraZone580";
        return c;
    }

    JNIEnv* env = nullptr;
};

TEST_F(ScriptedGameServerTest, MarkedValuesKeepTheirSmartFoxTypes) {
    // The values probe the edges of the kinds. 4294967301 is 2^32 + 5, too big for an int, and is
    // written as text. The marked 2 must come out as DOUBLE 2.0 although it is whole, while the
    // plain 1 in the list becomes an INT. Marks must also work inside lists and nested objects.
    const VariantMap params = DataConverter::jsonToValueMap(R"({
        "int": 7, "double": 2.5, "bool": true, "text": "Ада 😀", "nothing": null,
        "long": {"$long": "4294967301"}, "longNumber": {"$long": 12},
        "byte": {"$byte": 200}, "short": {"$short": -300},
        "float": {"$float": 1.5}, "wholeDouble": {"$double": 2},
        "bytes": {"$bytes": "abc"}, "null": {"$null": 0},
        "list": [1, {"$long": "5"}, {"inner": {"$short": 3}}]
    })");
    jobject object = ScriptedGameServer::toSFSObject(params);
    ASSERT_NE(object, nullptr) << ScriptedGameServer::lastError();
    // A Java byte is signed, so 200 is shown as 200 - 256 = -56. The bytes of "abc" are 97, 98 and
    // 99.
    EXPECT_EQ(ScriptedGameServer::describe(object),
              "{bool: BOOL true, byte: BYTE -56, bytes: BYTE_ARRAY [97,98,99], double: DOUBLE 2.5, float: FLOAT "
              "1.5, "
              "int: INT 7, list: SFS_ARRAY [INT 1, LONG 5, SFS_OBJECT {inner: SHORT 3}], long: LONG 4294967301, "
              "longNumber: LONG 12, nothing: NULL null, null: NULL null, short: SHORT -300, "
              "text: UTF_STRING \"Ада 😀\", wholeDouble: DOUBLE 2.0}");
    env->DeleteLocalRef(object);
}

TEST_F(ScriptedGameServerTest, ABadMarkIsRefusedWithItsPlace) {
    // In turn: a number above the short maximum of 32767, text that is not wholly a number, a
    // number where text is needed, and an unknown mark. The place of a list element is given as
    // a[], without its index.
    const char* cases[][2] = {
        {R"({"a": {"$short": 40000}})", "bad value for $short at a"},
        {R"({"a": [{"$long": "12x"}]})", "bad value for $long at a[]"},
        {R"({"a": {"$bytes": 5}})", "bad value for $bytes at a"},
        {R"({"a": {"$colour": 5}})", "bad value for $colour at a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        // The conversion has to come before lastError() is read, as it is what sets the text.
        EXPECT_EQ(ScriptedGameServer::toSFSObject(DataConverter::jsonToValueMap(c[0])), nullptr);
        EXPECT_EQ(ScriptedGameServer::lastError(), c[1]);
    }
}

TEST_F(ScriptedGameServerTest, AScenarioFileScriptsTheWholeRoad) {
    TempDir folder;
    folder.write("scenario.json", R"({
        "refuseHosts": ["10.0.0.9"],
        "login": {
            "userId": 7,
            "data": {"motd": "welcome"},
            "pushes": [{"command": "login", "params": {"result": 0, "outData": {"time": {"$long": "1700000000"}}}}],
            "room": {"id": 5, "name": "Lobby", "isGame": false}
        },
        "answers": [
            {"command": "cmd_profile", "response": "ping", "params": {"ok": true}},
            {"command": "cmd_chat", "params": {"sent": 1}, "delay": 1.5}
        ],
        "ignore": ["cmd_never"],
        "pushes": [{"time": 4.0, "command": "serverMaintenance", "params": {"serverStopped": false}}],
        "connectionLost": [{"time": 6.0, "reason": "idle"}]
    })");
    ASSERT_TRUE(ScriptedGameServer::loadScenario(folder.file("scenario.json"))) << ScriptedGameServer::lastError();

    // Declared before the client, so it is destroyed after it and the client's pointer stays valid
    // throughout.
    RecordingDelegate delegate;
    SmartFox fox(&delegate);
    fox.connect(config("10.0.0.9"));
    // Advancing by zero moves no time but delivers what is already due, here the refusal. The same
    // step is needed after the second connect and after the login, before the next request relies
    // on their result.
    ScriptedGameServer::advance(0.0);
    fox.connect(config("10.0.0.1"));
    ScriptedGameServer::advance(0.0);
    fox.sendLoginRequest("term-1", "pw", "KelvarraZone580", VariantMap());
    ScriptedGameServer::advance(0.0);
    fox.sendExtensionRequest("cmd_profile", VariantMap{{"cmd", "ping"}}, SmartFox::Room());
    fox.sendExtensionRequest("cmd_chat", VariantMap{{"cmd", "say"}}, SmartFox::Room());
    fox.sendExtensionRequest("cmd_never", VariantMap(), SmartFox::Room());
    // The clock reaches 1, 2, 4 and 6. The ping answer has no delay and comes in the first step,
    // the chat answer due at 1.5 in the second, the push at 4.0 in the third and the loss at 6.0
    // in the last.
    ScriptedGameServer::advance(1.0);
    ScriptedGameServer::advance(1.0);
    ScriptedGameServer::advance(2.0);
    ScriptedGameServer::advance(2.0);

    // The refused host gives the first line and the other host the second. The login push arrives
    // before the room join, and cmd_never leaves no line.
    EXPECT_EQ(delegate.events, (Events{
                                   "onConnection false",
                                   "onConnection true",
                                   "onLogin 7 term-1 me zone=KelvarraZone580",
                                   "onExtensionResponse login",
                                   "onRoomJoin 5 Lobby",
                                   "onExtensionResponse ping",
                                   "onExtensionResponse cmd_chat",
                                   "onExtensionResponse serverMaintenance",
                                   "onConnectionLost 0",
                               }));
    // Login data, the login push, the ping answer, the chat answer and the maintenance push, at
    // indexes 0 to 4. Asserted first because the lines below index into the list.
    ASSERT_EQ(delegate.maps.size(), 5u);
    EXPECT_EQ(delegate.maps[0], (VariantMap{{"motd", "welcome"}}));
    // 1700000000 fits in 32 bits; the long arrives as its low 32 bits all the same.
    EXPECT_EQ(delegate.maps[1], (VariantMap{{"result", 0}, {"outData", VariantMap{{"time", 1700000000}}}}));
    EXPECT_EQ(delegate.maps[3], (VariantMap{{"sent", 1}}));
    // Six calls were made above: two connects, one login and three extension requests. The refused
    // connect and the ignored command count as well.
    EXPECT_EQ(ScriptedGameServer::recordedRequests().size(), 6u);
}

TEST_F(ScriptedGameServerTest, AnAnswerWithACmdAnswersOnlyThatProfileCommand) {
    // The first answer names no response, so the client should see its cmd, createNation. The
    // second sets its own response name and a delay.
    ASSERT_TRUE(ScriptedGameServer::loadScenarioText(R"({
        "login": {"room": {"id": 1, "name": "Lobby", "isGame": false}},
        "answers": [
            {"command": "cmd_profile", "cmd": "createNation", "params": {"nationID": 1, "charID": 601}},
            {"command": "cmd_profile", "cmd": "activeSlot", "response": "slotAnswer", "params": {"slot": 0},
             "delay": 0.5}
        ]
    })"))
        << ScriptedGameServer::lastError();

    RecordingDelegate delegate;
    SmartFox fox(&delegate);
    fox.connect(config("10.0.0.1"));
    ScriptedGameServer::advance(0.0);
    fox.sendLoginRequest("term-1", "pw", "KelvarraZone580", VariantMap());
    ScriptedGameServer::advance(0.0);
    // Drops what connecting and logging in produced, so that the first answer's params are at
    // maps[0].
    delegate.events.clear();
    delegate.maps.clear();
    // buyShip has no scripted answer, and the last request carries a matching cmd on the wrong
    // command, so neither may produce an event. activeSlot is sent before createNation but is
    // answered after it because of its 0.5 delay.
    fox.sendExtensionRequest("cmd_profile", VariantMap{{"cmd", "buyShip"}}, SmartFox::Room());
    fox.sendExtensionRequest("cmd_profile", VariantMap{{"cmd", "activeSlot"}}, SmartFox::Room());
    fox.sendExtensionRequest("cmd_profile", VariantMap{{"cmd", "createNation"}}, SmartFox::Room());
    fox.sendExtensionRequest("cmd_chat", VariantMap{{"cmd", "createNation"}}, SmartFox::Room());
    ScriptedGameServer::advance(0.0);
    EXPECT_EQ(delegate.events, Events{"onExtensionResponse createNation"}) << "the response defaults to the cmd";
    ScriptedGameServer::advance(0.5);
    EXPECT_EQ(delegate.events, (Events{"onExtensionResponse createNation", "onExtensionResponse slotAnswer"}));
    ASSERT_EQ(delegate.maps.size(), 2u);
    EXPECT_EQ(delegate.maps[0], (VariantMap{{"nationID", 1}, {"charID", 601}}));
    EXPECT_EQ(delegate.maps[1], (VariantMap{{"slot", 0}}));
}

// {"answers": [{"command": "x", "params": {"v": [[...]]}}]}: four containers before
// the `arrays` nested ones.
std::string nestedScenario(int arrays) {
    // Parentheses choose the constructor that repeats a character: for 2 arrays it gives "[[" and
    // "]]".
    return R"({"answers": [{"command": "x", "params": {"v": )" + std::string(arrays, '[') + std::string(arrays, ']') +
           "}}]}";
}

TEST_F(ScriptedGameServerTest, AScenarioNestedDeeperThan128IsRefusedWithAClearError) {
    // 124 arrays and the four outer containers make exactly 128, the deepest nesting accepted. 125
    // arrays make 129, the first depth refused, and 3000 must end in the same message too.
    EXPECT_TRUE(ScriptedGameServer::loadScenarioText(nestedScenario(128 - 4))) << ScriptedGameServer::lastError();
    for (int arrays : {128 - 3, 3000}) {
        SCOPED_TRACE(arrays);
        ScriptedGameServer::reset();
        EXPECT_FALSE(ScriptedGameServer::loadScenarioText(nestedScenario(arrays)));
        EXPECT_EQ(ScriptedGameServer::lastError(), "the scenario is nested deeper than 128");
    }
}

TEST_F(ScriptedGameServerTest, ABrokenScenarioSaysWhatIsWrong) {
    // Each script has one fault, and the whole message is compared, so rewording an error in the
    // loader means changing it here. The byte case fails because 999 does not fit in 8 bits,
    // whereas 200 is accepted in the test of marked values. Its place, v, is counted from params
    // and not from the top of the file.
    const char* cases[][2] = {
        {"not json", "the scenario is not a JSON object, or an empty one"},
        {R"({"answer": []})", "unknown key [answer] in the scenario"},
        {R"({"login": {"user": 7}})", "unknown key [user] in login"},
        {R"({"answers": [{"response": "x"}]})", "an answer without a command"},
        {R"({"answers": [{"command": "cmd_profile", "cmd": 5}]})", "answers.cmd is not text"},
        {R"({"pushes": [{"command": "x"}]})", "an entry of pushes without a time"},
        {R"({"answers": [{"command": "x", "params": {"v": {"$byte": 999}}}]})", "bad value for $byte at v"},
        {R"({"acceptConnections": "yes"})", "acceptConnections is not true or false"},
        {R"({"login": {"data": []}})", "login.data is not an object"},
        {R"({"ignore": [1]})", "ignore holds something other than command names"},
        // A bare word is a typo, not a string.
        {R"({"answers": [{"command": tru}]})", "the scenario is not a JSON object, or an empty one"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        // A refused script keeps the part read before its fault, so each case starts from an empty
        // server.
        ScriptedGameServer::reset();
        EXPECT_FALSE(ScriptedGameServer::loadScenarioText(c[0]));
        EXPECT_EQ(ScriptedGameServer::lastError(), c[1]);
    }
    // A file that cannot be read has its own message with the path in it, distinct from the one
    // for text that is not a JSON object.
    EXPECT_FALSE(ScriptedGameServer::loadScenario("/no/such/scenario.json"));
    EXPECT_EQ(ScriptedGameServer::lastError(), "cannot read the scenario [/no/such/scenario.json]");
}

} // namespace
