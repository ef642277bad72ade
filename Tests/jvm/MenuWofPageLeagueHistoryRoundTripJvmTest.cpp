// The league history page on the wire: showing the Expert history asks for the newest
// logs with the last id 0; a pull past the last row asks for the logs older than the
// last one shown, once however often the user pulls within 2 s, and a pull while the
// session is down sends nothing and leaves the next pull free to go out.
#include "AccountRoundTripFixture.h"
#include "LogCapture.h"
#include "ScrollPull.h"

#include "engine/UIScrollView.h"
#include "fleets/ConquerManager.h"
#include "fleets/MenuWof.h"
#include "fleets/MenuWofChapter.h"
#include "fleets/MenuWofPageLeagueHistory.h"
#include "fleets/WofManager.h"
#include "ui/MenuLayoutBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

namespace {

class MenuWofPageLeagueHistoryRoundTripTest : public AccountRoundTripFixture {
protected:
    void SetUp() override {
        AccountRoundTripFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        std::filesystem::create_directories(package.file("menu_psd"));
        std::filesystem::copy_file(std::string(KVR_FIXTURES_DIR) + "/ui/league_history/menu_wof.xml",
                                   package.file("menu_psd/menu_wof.xml"));
        PackageLines::expectNoCornerButtonFaces();
        LogCapture::expect(std::regex(
            R"((SpriteFrameCache::addSpriteFramesWithFile\(\)|engine::FileUtils) -> file not found \[menu_psd/menu_wof\.plist\])"));
    }

    void TearDown() override {
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        AccountRoundTripFixture::TearDown();
    }

    // The player of fleet 77 (Expert league) on the league screen's Expert history.
    MenuWofPageLeagueHistory* openHistory() {
        VariantMap account = freshAccount();
        account["Clan"] = VariantMap{{"ID", 77}, {"Name", "Iron Tide"}, {"League", 1}};
        account["ClanRole"] = static_cast<int>(CLAN_ROLE_MEMBER);
        logIn(account);
        MenuWof* screen = MenuWof::create(1);
        EXPECT_NE(screen, nullptr);
        if (!screen) {
            return nullptr;
        }
        logic->pushSceneLayer(screen, false, false);
        MenuWofChapter* expert = screen->getCurrChapter();
        auto* page = expert ? dynamic_cast<MenuWofPageLeagueHistory*>(expert->getPage(1)) : nullptr;
        EXPECT_NE(page, nullptr);
        if (page) {
            expert->setCurrPage(1);
        }
        return page;
    }

    static VariantVector logs(int first, int count) {
        VariantVector list;
        for (int id = first; id > first - count; --id) {
            list.push_back(Variant(VariantMap{{"ID", id}, {"Time", static_cast<int>(kSessionStart)}}));
        }
        return list;
    }

    // The log requests among what the server received since the last look.
    static Lines logRequests() {
        Lines found;
        for (const std::string& line : sent()) {
            if (line.find("requestExpertLogs") != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    // The server's reply to the request out, as the session delivers it.
    void deliver(const VariantVector& list, int lastID) {
        session->onExtensionResponse(nullptr, "requestExpertLogs", VariantMap{{"logs", list}, {"lastID", lastID}});
    }

    static std::string request(int lastID) {
        return "cmd_profile room=none {cmd: UTF_STRING \"requestExpertLogs\", lastID: INT " + std::to_string(lastID) +
               "}";
    }

    static void pullAtBottom(MenuWofPageLeagueHistory* page) {
        ASSERT_NE(page->getScrollView(), nullptr);
        pullPastBottom(page->getScrollView());
    }
};

TEST_F(MenuWofPageLeagueHistoryRoundTripTest, PagingAsksForTheLogsOlderThanTheLastOneOncePerPull) {
    MenuWofPageLeagueHistory* page = openHistory();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(logRequests(), (Lines{request(0)}));
    deliver(logs(30, 3), 0);
    ASSERT_EQ(page->getListBox()->getChildren().size(), 3u);

    // Within 2 s of the first request, then twice at 2 s.
    frame();
    pullAtBottom(page);
    for (int i = 0; i < 19; ++i) {
        frame();
    }
    pullAtBottom(page);
    pullAtBottom(page);
    EXPECT_EQ(logRequests(), (Lines{request(28)}));
    deliver(logs(27, 2), 28);
    EXPECT_EQ(page->getLogs().size(), 5u);
}

TEST_F(MenuWofPageLeagueHistoryRoundTripTest, APullWhileOfflineSendsNothingAndTheNextOneGoesOut) {
    MenuWofPageLeagueHistory* page = openHistory();
    ASSERT_NE(page, nullptr);
    deliver(logs(30, 3), 0);
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    logRequests();
    session->_loggedIn = false;
    pullAtBottom(page);
    EXPECT_TRUE(logRequests().empty());
    session->_loggedIn = true;
    pullAtBottom(page);
    EXPECT_EQ(logRequests(), (Lines{request(28)}));
}

} // namespace
