// The sign-in clients' web addresses: query values travel percent-encoded byte by
// byte, the query is joined in the order given, and the logged form stops before it.
#include "server/SignInUrl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SignInUrlTest, OnlyTheUnreservedCharactersTravelAsTheyAre) {
    struct Case {
        const char* text;
        const char* encoded;
    };
    const Case cases[] = {
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a+b/c=&d", "a%2Bb%2Fc%3D%26d"},
        {"two words?", "two%20words%3F"},
        // "é" in UTF-8 is 0xC3 0xA9: each byte on its own, in capitals.
        {"\xC3\xA9", "%C3%A9"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SignInUrl::percentEncoded(c.text), c.encoded) << "text [" << c.text << "]";
    }
    EXPECT_EQ(SignInUrl::percentEncoded(std::string("a\0b", 3)), "a%00b") << "a NUL byte is encoded too";
}

TEST(SignInUrlTest, TheQueryFollowsThePathInTheOrderGiven) {
    EXPECT_EQ(SignInUrl::build("api.example:8443", "/sns/userinfo", {{"openid", "O 1"}, {"access_token", "t=1"}}),
              "https://api.example:8443/sns/userinfo?openid=O%201&access_token=t%3D1");
    EXPECT_EQ(SignInUrl::build("api.example", "/sns/auth", {}), "https://api.example/sns/auth")
        << "no query, no question mark";
}

TEST(SignInUrlTest, TheLoggedFormStopsBeforeTheQuery) {
    EXPECT_EQ(SignInUrl::withoutQuery("https://api.example/sns/auth?access_token=SECRET&openid=O"),
              "https://api.example/sns/auth");
    EXPECT_EQ(SignInUrl::withoutQuery("https://api.example/sns/auth"), "https://api.example/sns/auth");
}

} // namespace
