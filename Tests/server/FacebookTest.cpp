// The Facebook client without Java: the profile it builds from the fetch-profile
// data, and a client without a Java object that stays signed out and sends nothing.
// The bridge itself is tested against the Java side in the JVM suite.
#include "server/Facebook.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FacebookTest, TheProfileComesFromTheSixKeysOfTheData) {
    const VariantMap data{{"id", Variant("f-3")},          {"name", Variant("Ann Lee")},
                          {"first_name", Variant("Ann")},  {"last_name", Variant("Lee")},
                          {"email", Variant("ann@x.org")}, {"image_url", Variant("https://img/1.png")}};
    const SocialClient::Profile profile = Facebook::profileFromData(data);
    EXPECT_EQ(profile.id, "f-3");
    EXPECT_EQ(profile.name, "Ann Lee");
    EXPECT_EQ(profile.firstName, "Ann");
    EXPECT_EQ(profile.lastName, "Lee");
    EXPECT_EQ(profile.email, "ann@x.org");
    EXPECT_EQ(profile.imageUrl, "https://img/1.png");
}

TEST(FacebookTest, EmptyDataGiveAnEmptyProfileAndAMissingKeyAnEmptyField) {
    LogCapture::expect("Facebook::profileFromData() -> missing key [name]");
    LogCapture::expect("Facebook::profileFromData() -> missing key [first_name]");
    LogCapture::expect("Facebook::profileFromData() -> missing key [last_name]");
    LogCapture::expect("Facebook::profileFromData() -> missing key [image_url]");
    EXPECT_TRUE(Facebook::profileFromData(VariantMap()).id.empty());

    LogCapture log;
    const SocialClient::Profile partial = Facebook::profileFromData(VariantMap{{"id", Variant("f-3")}});
    EXPECT_EQ(partial.id, "f-3");
    EXPECT_EQ(partial.email, "");
    EXPECT_TRUE(log.contains("Facebook::profileFromData() -> missing key [email]"));
}

TEST(FacebookTest, WithoutAJavaObjectTheClientStaysSignedOut) {
    LogCapture log;
    Facebook facebook;
    EXPECT_EQ(Facebook::_instance, &facebook);
    EXPECT_FALSE(facebook.isLoggedIn());
    EXPECT_EQ(facebook.fetchAccessToken(), "");
    facebook.fetchProfile();
    EXPECT_FALSE(facebook.hasProfile());
    EXPECT_TRUE(log.contains("FacebookImp::FacebookImp() -> no Java VM"));
}

} // namespace
