// The Game Center stub: never signed in, no token, and asking it does nothing.
#include "server/GameCenter.h"

#include <gtest/gtest.h>

namespace {

TEST(GameCenterTest, TheStubIsAlwaysSignedOutWithoutToken) {
    {
        GameCenter client;
        EXPECT_EQ(GameCenter::_instance, &client);
        EXPECT_EQ(client.getType(), SocialClient::kTypeGameCenter);
        client.init();
        client.login();
        EXPECT_FALSE(client.isLoggedIn());
        EXPECT_EQ(client.getToken(), "");
        EXPECT_FALSE(client.hasProfile());
        client.logout();
    }
    EXPECT_EQ(GameCenter::_instance, nullptr);
}

} // namespace
