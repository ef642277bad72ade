// An account with captains in slots 0 (active) and 3 and a logged-in session, so that
// the commands a test sends wait in the session for their replies.
#pragma once

#include "PlayerFixture.h"
#include "server/GameServer.h"

class LoggedInPlayerFixture : public PlayerFixture {
  protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        giveCaptains({0, 3});
        GameServer::getInstance()->_loggedIn = true;
    }

    void TearDown() override {
        GameServer::getInstance()->_loggedIn = false;
        PlayerFixture::TearDown();
    }
};
