// The fleet flow, played as the desktop host plays it (HostFlowFixture) after the first
// session's cold and warm start, in the same writable folder: on the nation hub the
// captain opens the chat, taps to write, types a message and hides the keyboard, which
// sends it; the server pushes it back into the list. A fleet's invitation drops in and
// is accepted with a tap, and the league screen opens from the hub's league button.
// Checked: the requests the server got in their order, the message in the chat, the
// joined fleet, the league screen on top with the fleet's tab, and the pictures of the
// chat and of the league screen, which stay under the build folder.
#include "HostFlowFixture.h"
#include "community/ChatChannel.h"
#include "community/ChatMessage.h"
#include "community/ChatMessageCache.h"
#include "community/ChatMessageData.h"
#include "community/ChatScrollView.h"
#include "community/ChatView.h"
#include "fleets/MenuWof.h"
#include "fleets/MenuWofChapter.h"
#include "foundation/GameLogic.h"
#include "foundation/Helper.h"
#include "player/ClanManager.h"
#include "ui/ButtonToggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the scenario types and what its fleet's invitation carries.
constexpr const char* kTyped = "Ahoy! Any fleet looking for a captain?";
constexpr int kPushedBackID = 501;
constexpr int kFleetID = 77;

class FleetFlowTest : public HostFlowFixture {
protected:
    FleetFlowTest() : HostFlowFixture("fleet_flow_pictures") {}

    // The ids of the messages the chat panel's global list shows.
    static std::vector<int> shownGlobalIDs() {
        std::vector<int> ids;
        ChatScrollView* list = ChatView::_instance ? ChatView::_instance->getList(CHAT_CHANNEL_GLOBAL) : nullptr;
        for (ChatMessage* item : list ? list->getItems() : std::vector<ChatMessage*>()) {
            if (item->getMessage()) {
                ids.push_back(item->getMessage()->getMessageID());
            }
        }
        return ids;
    }
};

TEST_F(FleetFlowTest, TheCaptainWritesInTheChatJoinsAnInvitingFleetAndOpensTheLeagueScreen) {
    {
        LogCapture log;
        ASSERT_TRUE(play("scenario_first_session.json", pictures + "cold"));
    }
    endProcess();
    {
        LogCapture log;
        ASSERT_TRUE(play("scenario_first_session_warm.json", pictures + "warm"));
    }
    endProcess();
    LogCapture log;
    ASSERT_TRUE(play("scenario_fleet_flow.json", pictures + "fleet"));

    // The message as typed, then the invitation's key, then the league's state.
    const std::vector<std::string> chat = requestsOn("cmd_chat");
    const std::vector<std::string> sent = ScriptedGameServer::recordedRequests();
    const int message = indexOf(sent, std::string("cmd: UTF_STRING \"globalMessage\", message: UTF_STRING \"") +
                                          kTyped + "\", quoteID: INT 0");
    const int join = indexOf(sent, "cmd: UTF_STRING \"clanJoin\", inviteKey: UTF_STRING \"invite-77-1002\", "
                                   "inviterPlayerID: INT 2044");
    const int state = indexOf(sent, "cmd: UTF_STRING \"requestWofState\"");
    ASSERT_GE(message, 0) << ::testing::PrintToString(chat);
    EXPECT_NE(sent[static_cast<size_t>(message)].rfind("extension cmd_chat ", 0), std::string::npos);
    ASSERT_GT(join, message) << ::testing::PrintToString(sent);
    EXPECT_NE(sent[static_cast<size_t>(join)].find("clanID: INT 77"), std::string::npos)
        << sent[static_cast<size_t>(join)];
    EXPECT_GT(state, join) << ::testing::PrintToString(sent);
    EXPECT_TRUE(contains(chat, "\"requestGlobalMessages\"")) << "the panel asked for the channel's history";

    // Nothing is added locally: the list shows the message the server pushed back.
    const std::vector<ChatMessageData*>& global = ChatMessageCache::getInstance()->getMessages(CHAT_CHANNEL_GLOBAL);
    ASSERT_FALSE(global.empty());
    EXPECT_EQ(global.back()->getMessageID(), kPushedBackID);
    EXPECT_EQ(global.back()->getText(), kTyped);
    EXPECT_TRUE(global.back()->isMine());
    const std::vector<int> shown = shownGlobalIDs();
    EXPECT_NE(std::find(shown.begin(), shown.end(), kPushedBackID), shown.end()) << ::testing::PrintToString(shown);

    // In the fleet, on the league screen, whose fleet tab is there.
    EXPECT_EQ(GamePlayer::getInstance()->getClanManager()->getClanID(), kFleetID);
    MenuWof* league = MenuWof::_instance;
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(GameLogic::getInstance()->getTopSceneLayer(), league) << "the league screen is the top layer";
    auto* fleetTab = Helper::findNodeByName<ButtonToggle>(league, "#toggle_fleet");
    ASSERT_NE(fleetTab, nullptr);
    EXPECT_TRUE(fleetTab->isVisible());
    EXPECT_TRUE(fleetTab->isEnabled());
    ASSERT_GT(league->getChapterCount(), 0);
    EXPECT_EQ(league->getChapter(0)->getToggle(), fleetTab) << "the fleet's chapter comes first";

    // The chat with the pushed-back message, and the league screen.
    for (const char* picture : {"step_007_wait_1_5_s.png", "step_014_wait_1_5_s.png"}) {
        expectPicture(pictures + "fleet/" + picture);
    }
}

} // namespace
