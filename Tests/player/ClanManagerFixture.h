// A logged-in account with no fleet, on the fixture database with the fleet levels up
// to 10 (level 10 costs 9000 gold, level 8 delivers every 7 days), fresh conquest-war
// and league managers, and the helpers the fleet tests share: joining a fleet locally,
// setting the server time, playing server messages, the label texts under a node.
#pragma once

#include "PlayerFixture.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "fleets/ConquerManager.h"
#include "fleets/WofManager.h"
#include "foundation/GameLogic.h"
#include "player/ClanManager.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ClanManagerFixture : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        patchDatabase("INSERT INTO CLAN VALUES (4, 2000, 3); INSERT INTO CLAN VALUES (5, 3000, 4);"
                      "INSERT INTO CLAN VALUES (6, 4000, 5); INSERT INTO CLAN VALUES (7, 5000, 6);"
                      "INSERT INTO CLAN VALUES (8, 6000, 7); INSERT INTO CLAN VALUES (9, 7500, 7);"
                      "INSERT INTO CLAN VALUES (10, 9000, 7);");
        Zarezaduv::getInstance();
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        player()->getProfile()["ID"] = kPlayerID;
        GameServer::getInstance()->_loggedIn = true;
    }

    void TearDown() override {
        GameServer::getInstance()->_loggedIn = false;
        ConquerManager::destroyInstance();
        WofManager::destroyInstance();
        GameLogic::destroyInstance();
        engine::Director::destroyInstance();
        PlayerFixture::TearDown();
    }

    static constexpr int kPlayerID = 501;

    static ClanManager* clans() { return player()->getClanManager(); }

    static void joinFleet(int clanID, EClanRole role) {
        clans()->setClanLocal(VariantMap{{"ID", clanID}, {"Name", "Fleet " + std::to_string(clanID)}, {"Icon", 6}});
        player()->setClanRoleLocal(role);
    }

    static void setServerTime(int64_t seconds) {
        static int64_t micros = 0;
        micros = seconds * 1000000;
        engine::Clock::setSource([] { return micros; });
    }

    // The fleet tests play every server message as the session delivers it.
    static void reply(const std::string& command, const VariantMap& params) { deliverReply(command, params); }

    // Every label text under a node, depth first.
    static std::vector<std::string> textsUnder(engine::Node* node) {
        std::vector<std::string> texts;
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            texts.push_back(label->getString());
        }
        for (engine::Node* child : node->getChildren()) {
            for (std::string& text : textsUnder(child)) {
                texts.push_back(std::move(text));
            }
        }
        return texts;
    }
};
