// The chat requests and the harbour attack request on the wire, and their answers
// coming back as pushes: the real SmartFox facade and the app's Java handler, with the
// scripted game server answering.
//
// The file sorts after the native-entry test on purpose: that test must be the first
// in the process to load the product, and these load it in their set-up.
#include "JvmEnvironment.h"
#include "JvmSessionFixture.h"
#include "LogCapture.h"
#include "PackageLines.h"
#include "ScriptedGameServer.h"
#include "TempDir.h"

#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "engine/AutoreleasePool.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/JniHelper.h"
#include "engine/Scene.h"
#include "foundation/GameLogic.h"
#include "foundation/Options.h"
#include "foundation/PlatformHelper.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kActivity = "ru/dremolin/kvr/AppActivity";
// Seconds per frame; frame() turns it into 100000 microseconds on the test clock.
constexpr float kFrame = 0.1f;

// Each test begins logged in, in the lobby, with an empty request record. It calls the session,
// reads the wire text through sent(), and steps frame() until the scripted answer has come in.
class ServerChatTest : public JvmSessionFixture {
protected:
    void SetUp() override {
        JvmSessionFixture::SetUp();
        // A fatal assertion in the base set-up returns from that function only, so it has to be
        // asked for here; otherwise the rest would go on with a half-built fixture.
        if (HasFatalFailure()) {
            return;
        }
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        // The server id and the publisher key must match the two options set further down, and the
        // file has to be on disk before initPublisher() is called.
        VariantMap server{{"id", "eu1"}, {"name", "Europe"}, {"urls", VariantVector{"eu1-a.game.example"}}};
        VariantMap publisher{{"servers", VariantVector{server}}, {"updates", VariantVector{"https://u.example/"}}};
        ASSERT_TRUE(
            files->writeValueMapToFile(VariantMap{{"QUORVANTIS", publisher}}, writable.file("game_manifest.plist")));
        files->setSearchPaths({writable.path()});
        engine::Director::getInstance()->setOpenGLView(
            engine::GLView::createWithRect("test", engine::Rect(0, 0, 1280, 720)));
        // ID 41 is this account. ChatLang "de" is what the language channel sends as chatLang when
        // the caller names no language.
        GamePlayer::getInstance()->getProfile() = VariantMap{{"ID", 41}, {"ChatLang", "de"}};

        Options::GetInstance()->SetOption(Options::STORE_PUBLISHER, "QUORVANTIS");
        Options::GetInstance()->SetOption(Options::STORE_SERVER_ID, "eu1");
        GameServer::initPublisher();
        GameLogic::getInstance()->replaceScene(engine::Scene::create());
        session = GameServer::getInstance();
        connectAndLogIn();
        // Drops the connect and login requests, so that the first request a test makes has index
        // 0.
        ScriptedGameServer::clearRecordedRequests();
    }

    // The singletons outlive the test object. Ending them here, and emptying the search paths and
    // the clock source, keeps this test's session, chat lines and folder out of the next test in
    // the same process.
    void TearDown() override {
        GameServer::end();
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        Options::destroyInstance();
        ChatMessageCache::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::Clock::setSource({});
        JvmSessionFixture::TearDown();
    }

    // The server delivers what is due, then the session's update.
    void frame(float dt = kFrame) {
        // Rounded, because 0.1f is not exactly 0.1 and a truncated product could come out a
        // microsecond short. The clock moves before the delivery, so replies are handled at the
        // new time.
        micros() += static_cast<int64_t>(std::lround(dt * 1e6));
        ScriptedGameServer::advance(dt);
        session->update(dt);
    }

    // The script is laid down before connect(), since the session asks for its answers right
    // after. Both frames have length 0, so no timer advances: the first brings the connection
    // result and sends the login, the second brings the login's events. A failed assertion leaves
    // only this helper, but as SetUp() calls it, GoogleTest then skips the test body.
    void connectAndLogIn() {
        ScriptedGameServer::answerLogin(7, VariantMap());
        ScriptedGameServer::pushAfterLogin(
            "login", VariantMap{{"result", 0}, {"terminalID", ""}, {"password", ""}, {"outData", VariantMap()}});
        ScriptedGameServer::joinRoomAfterLogin(5, "Lobby", false);
        session->reinit();
        session->connect();
        frame(0.0f);
        frame(0.0f);
        ASSERT_TRUE(session->_loggedIn);
    }

    // Each recorded extension request as "<extension> <parameters>".
    static Lines sent() {
        Lines found;
        const Lines all = ScriptedGameServer::recordedRequests();
        // Counts over the full record, not only the extension requests, because
        // describeRequestParams() takes the position among all of them.
        for (size_t index = 0; index < all.size(); ++index) {
            const std::string& text = all[index];
            if (text.rfind("extension ", 0) != 0) {
                continue;
            }
            // 10 is the length of "extension ". In "extension cmd_chat room=none ..." the next
            // space is at 18, so 8 characters are taken: "cmd_chat".
            const std::string extension = text.substr(10, text.find(' ', 10) - 10);
            found.push_back(extension + " " + params(static_cast<int>(index)));
        }
        return found;
    }

    static std::string params(int index) { return ScriptedGameServer::describeRequestParams(index); }

    // Seconds, written straight into the profile; the sends and deletes made afterwards are judged
    // by it.
    static void ban(int seconds) { GamePlayer::getInstance()->getProfile()["BanTimeLeft"] = seconds; }

    TempDir writable;
    // Belongs to the GameServer singleton and is not to be used after GameServer::end().
    GameServer* session = nullptr;
};

TEST_F(ServerChatTest, EveryChatRequestTravelsOnItsExtensionWithItsParameters) {
    // The history requests register their reply handlers under this owner, so it lives in the
    // test's own scope and outlasts the calls.
    struct Owner : GameServerDelegate {
    } owner;
    const auto ignore = [](const VariantMap&) {};
    // Channels are 0 global, 1 language, 2 clan, 3 admin and 4 private. The routes are not
    // regular: a clan message is sent on cmd_profile with its words under "text", yet deleted on
    // cmd_chat. A language history request carries the language passed in ("fr"), while sending
    // and deleting use the profile's "de".
    const struct {
        std::function<void(GameServer*)> call;
        // The whole text expected from sent(), with the parameters in alphabetical order of their
        // keys.
        const char* wire;
    } cases[] = {
        {[](GameServer* s) { s->sendChatMessage(0, "hi", 3); },
         "cmd_chat {cmd: UTF_STRING \"globalMessage\", message: UTF_STRING \"hi\", quoteID: INT 3}"},
        {[](GameServer* s) { s->sendChatMessage(1, "hi", 0); },
         "cmd_chat {chatLang: UTF_STRING \"de\", cmd: UTF_STRING \"languageMessage\", message: UTF_STRING \"hi\", "
         "quoteID: INT 0}"},
        {[](GameServer* s) { s->sendChatMessage(2, "hi", 0); },
         "cmd_profile {cmd: UTF_STRING \"sendClanMessage\", quoteID: INT 0, text: UTF_STRING \"hi\"}"},
        {[](GameServer* s) { s->sendChatMessage(3, "hi", 0); },
         "cmd_chat {cmd: UTF_STRING \"adminMessage\", message: UTF_STRING \"hi\", quoteID: INT 0}"},
        {[](GameServer* s) { s->sendPrivateMessage("psst", 52, 0); },
         "cmd_chat {cmd: UTF_STRING \"privateMessage\", message: UTF_STRING \"psst\", quoteID: INT 0, "
         "recipientPlayerID: INT 52}"},
        {[](GameServer* s) { s->deleteChatMessage(0, 9); },
         "cmd_chat {cmd: UTF_STRING \"deleteGlobalMessage\", msgID: INT 9}"},
        {[](GameServer* s) { s->deleteChatMessage(1, 9); },
         "cmd_chat {chatLang: UTF_STRING \"de\", cmd: UTF_STRING \"deleteLanguageMessage\", msgID: INT 9}"},
        {[](GameServer* s) { s->deleteChatMessage(2, 9); },
         "cmd_chat {cmd: UTF_STRING \"deleteClanMessage\", msgID: INT 9}"},
        {[](GameServer* s) { s->deleteChatMessage(4, 9); },
         "cmd_chat {cmd: UTF_STRING \"deletePrivateMessage\", msgID: INT 9}"},
        {[&](GameServer* s) { s->requestGlobalMessages(12, &owner, ignore); },
         "cmd_chat {cmd: UTF_STRING \"requestGlobalMessages\", lastMsgID: INT 12}"},
        {[&](GameServer* s) { s->requestAdminMessages(12, &owner, ignore); },
         "cmd_chat {cmd: UTF_STRING \"requestAdminMessages\", lastMsgID: INT 12}"},
        {[&](GameServer* s) { s->requestPrivateMessages(12, &owner, ignore); },
         "cmd_chat {cmd: UTF_STRING \"requestPrivateMessages\", lastMsgID: INT 12}"},
        {[&](GameServer* s) { s->requestLanguageMessages("fr", 12, &owner, ignore); },
         "cmd_chat {chatLang: UTF_STRING \"fr\", cmd: UTF_STRING \"requestLanguageMessages\", lastMsgID: INT 12}"},
        {[&](GameServer* s) { s->requestClanMessages(12, &owner, ignore); },
         "cmd_profile {cmd: UTF_STRING \"requestClanMessages\", lastMsgID: INT 12}"},
        {[](GameServer* s) { s->banPlayerInChat(52); },
         "cmd_chat {cmd: UTF_STRING \"banPlayerInChat\", playerID: INT 52}"},
        {[](GameServer* s) { s->startHarbourOnlineBattle(3300, 0); },
         "cmd_profile {cmd: UTF_STRING \"startHarbourOnlineBattle\", harbourCharID: INT 3300, "
         "revengeBattleID: INT 0}"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.wire);
        // Without this the record would grow with each row, and the comparison with a single line
        // would fail from the second row on.
        ScriptedGameServer::clearRecordedRequests();
        row.call(session);
        EXPECT_EQ(sent(), (Lines{row.wire}));
    }
    ScriptedGameServer::clearRecordedRequests();
    // A private message needs a recipient, which this call cannot carry; sendPrivateMessage() is
    // the way for it.
    session->sendChatMessage(4, "hi", 0);
    session->deleteChatMessage(3, 9);
    EXPECT_TRUE(sent().empty()) << "no sending route on the private channel, no deleting on the admin one";
}

TEST_F(ServerChatTest, ABannedPlayerSendsNothingPublicButStillTalksToHisFleetAndLoadsHistory) {
    ban(3601);
    struct Owner : GameServerDelegate {
    } owner;
    // Refusals are filed as lines in the chat store. With channel 0 chosen, all three land there,
    // those of the two private calls included.
    ChatMessageCache::getInstance()->setChannel(0);
    session->sendChatMessage(0, "hi", 0);
    session->sendPrivateMessage("hi", 52, 0);
    session->deleteChatMessage(4, 9);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(ChatMessageCache::getInstance()->getMessages(0).size(), 3u) << "one ban line per try";
    session->sendChatMessage(2, "hi", 0);
    session->requestGlobalMessages(0, &owner, [](const VariantMap&) {});
    const Lines wire = sent();
    ASSERT_EQ(wire.size(), 2u);
    // rfind() with position 0 can match at the start only, which makes this a "begins with" check.
    EXPECT_EQ(wire[0].rfind("cmd_profile {cmd: UTF_STRING \"sendClanMessage\"", 0), 0u);
    EXPECT_EQ(wire[1].rfind("cmd_chat {cmd: UTF_STRING \"requestGlobalMessages\"", 0), 0u);
}

TEST_F(ServerChatTest, AMessageSentComesBackAsAPushIntoTheChatStore) {
    // The answer bears the request's own command name and comes 0.2 s later. Its sender is a
    // nested map, unlike the flat fields of a history page.
    ScriptedGameServer::answer(
        "cmd_chat", "globalMessage",
        VariantMap{{"sender", VariantMap{{"ID", 41}, {"Name", "Me"}}}, {"id", 300}, {"message", "ahoy"}}, 0.2);
    session->sendChatMessage(0, "ahoy", 0);
    EXPECT_TRUE(ChatMessageCache::getInstance()->getMessages(0).empty()) << "the server has not answered yet";
    // Two frames of 0.1 s reach the 0.2 s delay; the third leaves room for rounding in the sum.
    frame();
    frame();
    frame();
    const std::vector<ChatMessageData*>& global = ChatMessageCache::getInstance()->getMessages(0);
    ASSERT_EQ(global.size(), 1u);
    EXPECT_EQ(global[0]->getMessageID(), 300);
    EXPECT_EQ(global[0]->getText(), "ahoy");
    EXPECT_EQ(global[0]->getSender().getName(), "Me");
}

TEST_F(ServerChatTest, TheChatStoreAsksEveryChannelsNewestPageAndFilesTheReply) {
    const struct {
        int channel;
        const char* extension;
        const char* command;
        // The clan's reply on cmd_profile spells this key in lower case, the other four with a
        // capital.
        const char* listKey;
        const char* wire;
    } rows[] = {
        {0, "cmd_chat", "requestGlobalMessages", "Messages",
         "cmd_chat {cmd: UTF_STRING \"requestGlobalMessages\", lastMsgID: INT 0}"},
        {1, "cmd_chat", "requestLanguageMessages", "Messages",
         "cmd_chat {chatLang: UTF_STRING \"de\", cmd: UTF_STRING \"requestLanguageMessages\", lastMsgID: INT 0}"},
        {2, "cmd_profile", "requestClanMessages", "messages",
         "cmd_profile {cmd: UTF_STRING \"requestClanMessages\", lastMsgID: INT 0}"},
        {3, "cmd_chat", "requestAdminMessages", "Messages",
         "cmd_chat {cmd: UTF_STRING \"requestAdminMessages\", lastMsgID: INT 0}"},
        {4, "cmd_chat", "requestPrivateMessages", "Messages",
         "cmd_chat {cmd: UTF_STRING \"requestPrivateMessages\", lastMsgID: INT 0}"},
    };
    ChatMessageCache* store = ChatMessageCache::getInstance();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        // Gives each channel ids of its own, such as 32 and 31 for channel 3, so a page filed
        // under the wrong channel would show.
        const int newest = row.channel * 10 + 2;
        VariantVector page;
        // Builds the page newest first, 32 before 31; the store has to turn it round to pass the
        // order checks below.
        for (int id = newest; id > newest - 2; --id) {
            page.push_back(Variant(VariantMap{{"ID", id}, {"PlayerID", 52}, {"Name", "Bo"}, {"Message", "old"}}));
        }
        ScriptedGameServer::answer(row.extension, row.command, VariantMap{{row.listKey, Variant(page)}}, 0.0);
        // Clears the recorded requests only; the answer scripted on the line before stays in
        // force.
        ScriptedGameServer::clearRecordedRequests();
        // A last id of 0 asks for the newest page and travels as lastMsgID 0.
        store->requestMessages(row.channel, 0);
        EXPECT_EQ(sent(), (Lines{row.wire}));
        frame();
        frame();
        const std::vector<ChatMessageData*>& filed = store->getMessages(row.channel);
        ASSERT_EQ(filed.size(), 2u);
        EXPECT_EQ(filed[0]->getMessageID(), newest - 1) << "oldest first";
        EXPECT_EQ(filed[1]->getMessageID(), newest);
        EXPECT_EQ(filed[1]->getSender().getName(), "Bo");
        // Once the reply is filed the channel is back at -1, with no page awaited.
        EXPECT_EQ(store->getRequestedLastMsgID(row.channel), -1);
    }
}

TEST_F(ServerChatTest, AJoinAnsweredByTheServerSetsTheWaitAndMaintenanceCountsDown) {
    // The timer comes in milliseconds: 15000 becomes a wait of 15.0 s.
    ScriptedGameServer::answer("cmd_profile", "battleJoin", VariantMap{{"onlineBattleType", 2}, {"timer", 15000}}, 0.0);
    // Takes a point in script time, not a delay: half a second from now, after the join's reply
    // has been checked.
    ScriptedGameServer::pushAt(ScriptedGameServer::getTime() + 0.5, "serverMaintenance",
                               VariantMap{{"timeToServerUpgrade", 90}});
    GameLogic::getInstance()->joinToBattle(2);
    frame();
    // Holds exactly because frame() runs the session's update and not GameLogic's, so nothing has
    // counted the wait down yet.
    EXPECT_FLOAT_EQ(GameLogic::getInstance()->_battleJoinTimer, 15.0f);
    EXPECT_EQ(GameLogic::getInstance()->_onlineBattleType, 2);
    // Five more frames make 0.6 s in all. The push due at 0.5 s is then in and has lost a frame or
    // two of countdown at most, which the range of 89 to 90 allows for.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_GT(session->_serverUpgradeTime, 89.0f);
    EXPECT_LE(session->_serverUpgradeTime, 90.0f);
}

} // namespace
