// A fresh account and session for each test on the fixture game database, with the
// device clock fixed at kPlayerTestNow. giveCaptains() seats captains in the given
// slots and makes the first one active.
#pragma once

#include "../foundation/ZarezaduvDataFixture.h"
#include "engine/Clock.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <cstdint>
#include <initializer_list>
#include <string>

constexpr int64_t kPlayerTestNow = 1700000000;

class PlayerFixture : public ZarezaduvDataFixture {
protected:
    void SetUp() override {
        ZarezaduvDataFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        GamePlayer::destroyInstance();
        GameServer::end();
        engine::Clock::setSource([] { return kPlayerTestNow * 1000000; });
    }

    void TearDown() override {
        GamePlayer::destroyInstance();
        GameServer::end();
        engine::Clock::setSource({});
        ZarezaduvDataFixture::TearDown();
    }

    static GamePlayer* player() { return GamePlayer::getInstance(); }

    static void giveCaptains(std::initializer_list<int> slots) {
        VariantMap caps;
        for (int slot : slots) {
            caps[std::to_string(slot)] = GamePlayer::createCaptainImp(slot);
        }
        player()->getProfile()["Caps"] = caps;
        player()->setActiveCaptain(*slots.begin());
    }
};
