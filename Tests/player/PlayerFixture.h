// A fresh account and session for each test on the fixture game database, with the
// device clock fixed at kPlayerTestNow. giveCaptains() seats captains in the given
// slots and makes the first one active; the helpers below it give ships, play replies
// into the handlers the commands left waiting and run a scene as the topmost node.
#pragma once

#include "../foundation/ZarezaduvDataFixture.h"
#include "PackageLines.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "foundation/Helper.h"
#include "player/GamePlayer.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

constexpr int64_t kPlayerTestNow = 1700000000;

class PlayerFixture : public ZarezaduvDataFixture {
protected:
    void SetUp() override {
        ZarezaduvDataFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Accounts tell the player things in dialogs; the package has no button atlas.
        PackageLines::expectNoDialogResources();
        GamePlayer::destroyInstance();
        GameServer::end();
        engine::Clock::setSource([] { return kPlayerTestNow * 1000000; });
        PackageLines::expectNoScreenResources();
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

    // ---- Ships, replies and scenes shared by the account tests.

    static VariantMap& captain(int slot = 0) { return *player()->getCaptain(slot); }

    // The device clock of the tests that move it, in seconds; useMovingClock() sets it to
    // kPlayerTestNow and makes it the clock's source.
    static int64_t& movingNow() {
        static int64_t now = kPlayerTestNow;
        return now;
    }

    static void useMovingClock() {
        movingNow() = kPlayerTestNow;
        engine::Clock::setSource([] { return movingNow() * 1000000; });
    }

    // Moves the device clock and runs one harbour step.
    static void stepAfter(int seconds) {
        movingNow() += seconds;
        player()->updateActiveCaptain();
    }

    // The game events queued for the captain of slot 0.
    static const VariantVector& events() { return Helper::getMapVector(captain(0), "GameEvents"); }

    // A ship of `type` for the captain of `slot` as a purchase creates it (60 s of
    // construction), with its built flag set; valid until the captain's next ship.
    static VariantMap& giveShip(int slot, int shipID, int type, bool built) {
        player()->createShip(slot, shipID, type, "", 60);
        VariantMap& ship = player()->getShips(slot)->back().asValueMap();
        ship["Built"] = built;
        return ship;
    }

    // A finished ship: built, with no construction time left.
    static VariantMap& giveBuiltShip(int slot, int shipID, int type) {
        VariantMap& ship = giveShip(slot, shipID, type, true);
        ship["TimeLeft"] = 0;
        return ship;
    }

    // How many handlers wait in the session for the reply to `command`.
    static size_t waiting(const std::string& command) {
        return GameServer::getInstance()->getResponses(command).size();
    }

    static bool waitsFor(const std::string& command) { return waiting(command) != 0; }

    // Plays the server's reply to a sent command into the one handler waiting for it.
    static void playReply(const std::string& command, const VariantMap& params) {
        const auto responses = GameServer::getInstance()->getResponses(command);
        ASSERT_EQ(responses.size(), 1u) << command;
        responses[0].callback(params);
    }

    // Plays the server's reply into every handler waiting for it, in registration order,
    // leaving them all registered.
    static void playReplyToAll(const std::string& command, const VariantMap& params) {
        const auto responses = GameServer::getInstance()->getResponses(command);
        ASSERT_FALSE(responses.empty()) << command;
        for (const auto& response : responses) {
            response.callback(params);
        }
    }

    // Delivers a server message as the session does: every handler waiting under the
    // name runs in registration order and the one-shot ones are dropped.
    static void deliverReply(const std::string& command, const VariantMap& params) {
        GameServer::getInstance()->onExtensionResponse(nullptr, command, params);
    }

    // Forgets the replies the sent commands wait for; the new session is logged in.
    static void restartSession() {
        GameServer::end();
        GameServer::getInstance()->_loggedIn = true;
    }

    // A running scene, which is the topmost node while no screen is stacked. The
    // fixture that runs one destroys the director in its TearDown().
    static engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->mainLoop(0.0f);
        return scene;
    }

    template <typename T> static std::vector<T*> childrenOf(engine::Node* parent) {
        std::vector<T*> found;
        for (engine::Node* child : parent->getChildren()) {
            if (T* typed = dynamic_cast<T*>(child)) {
                found.push_back(typed);
            }
        }
        return found;
    }
};
