// An account with captains in slots 0 (active) and 3 and a logged-in session, so that
// the commands a test sends wait in the session for their replies.
#pragma once

#include "LogCapture.h"
#include "PlayerFixture.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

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

    // The check of a row of refusal cases: with no `refusal` the command was sent and
    // `handlers` wait for its reply; otherwise nothing waits and the log has the refusal.
    static void expectSentOrRefused(const std::string& command, const LogCapture& log, const char* refusal,
                                    size_t handlers = 1) {
        EXPECT_EQ(waiting(command), refusal == nullptr ? handlers : 0u) << command;
        if (refusal != nullptr) {
            EXPECT_TRUE(log.contains(refusal)) << refusal;
        }
    }
};
