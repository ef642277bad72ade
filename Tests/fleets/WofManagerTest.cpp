#include "fleets/WofManager.h"

#include "../player/ClanManagerFixture.h"
#include "foundation/Helper.h"
#include "player/ClanManagerDelegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WofManagerTest : public ClanManagerFixture {};

class Observer : public ClanManagerDelegate {
public:
    void clanChanged(int clanID, const VariantMap& /*clan*/, const std::string& reason, int senderID) override {
        calls.push_back(std::to_string(clanID) + " " + reason + " " + std::to_string(senderID));
    }
    std::vector<std::string> calls;
};

TEST_F(WofManagerTest, AWarOfThePlayersFleetIsKeptAndBringsBothFleetsToTheFleetModel) {
    joinFleet(7, CLAN_ROLE_MEMBER);
    Observer observer;
    const VariantMap war{{"ID", 3},
                         {"ClanAID", 8},
                         {"ClanBID", 7},
                         {"ClanA", VariantMap{{"ID", 8}, {"Level", 2}}},
                         {"ClanB", VariantMap{{"ID", 7}, {"Level", 5}}}};
    WofManager::getInstance()->updateWar(war, false, "wofDeclareWar", 40);
    EXPECT_EQ(WofManager::getInstance()->getWar(), war);
    EXPECT_EQ(clans()->getClanLevel(), 5);
    EXPECT_EQ(observer.calls, (std::vector<std::string>{"8 wofDeclareWar 40", "7 wofDeclareWar 40"}));

    WofManager::getInstance()->updateWar(war, true, "wofCompleteWar", 0);
    EXPECT_TRUE(WofManager::getInstance()->getWar().empty());
}

TEST_F(WofManagerTest, AWarOfOtherFleetsIsNotKept) {
    joinFleet(7, CLAN_ROLE_MEMBER);
    Observer observer;
    WofManager::getInstance()->updateWar(
        VariantMap{{"ID", 3}, {"ClanAID", 8}, {"ClanBID", 9}, {"ClanA", VariantMap{{"ID", 8}}}}, false, "wofDeclareWar",
        40);
    EXPECT_TRUE(WofManager::getInstance()->getWar().empty());
    EXPECT_TRUE(observer.calls.empty());
    EXPECT_FALSE(WofManager::clanParticipatesInWar(0, VariantMap{{"ClanAID", 0}}));
}

} // namespace

namespace {

class Owner : public GameServerDelegate {};

TEST_F(WofManagerTest, TheStateReplySetsTheWarBeforeTheCallerHearsIt) {
    GameServer::getInstance()->_loggedIn = true;
    Owner owner;
    VariantMap heard;
    WofManager::getInstance()->requestWofState(&owner, [&heard](const VariantMap& reply) {
        // The manager's own handler ran first.
        EXPECT_EQ(WofManager::getInstance()->getWar(), Helper::getMapMap(reply, "war"));
        heard = reply;
    });
    const VariantMap reply{{"war", VariantMap{{"ID", 3}, {"ClanAID", 7}}}, {"season", VariantMap{{"ID", 1}}}};
    GameServer::getInstance()->onExtensionResponse(nullptr, "requestWofState", reply);
    EXPECT_EQ(heard, reply);
    EXPECT_EQ(WofManager::getInstance()->getWar(), (VariantMap{{"ID", 3}, {"ClanAID", 7}}));
    // Once only.
    EXPECT_TRUE(GameServer::getInstance()->getResponses("requestWofState").empty());
    GameServer::getInstance()->_loggedIn = false;
}

TEST_F(WofManagerTest, ACallerAskingWhileLoggedOutStillHearsALaterReply) {
    GameServer::getInstance()->_loggedIn = false;
    Owner owner;
    bool heard = false;
    WofManager::getInstance()->requestWofState(&owner, [&heard](const VariantMap&) { heard = true; });
    ASSERT_EQ(GameServer::getInstance()->getResponses("requestWofState").size(), 1u);
    GameServer::getInstance()->onExtensionResponse(nullptr, "requestWofState", VariantMap());
    EXPECT_TRUE(heard);
}

} // namespace
