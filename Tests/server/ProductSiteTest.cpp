// The product site's pages at the selected publisher's address, the support id in the
// contact page's query, and a tap without a site.
#include "server/ProductSite.h"

#include "LogCapture.h"
#include "PackageLines.h"
#include "TempDir.h"
#include "TestApplication.h"

#include "engine/FileUtils.h"
#include "foundation/Options.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test gets a fresh writable folder that doubles as the only search path, so the manifest a
// test writes is the one the publisher set-up finds. TestApplication records the last address
// opened.
class ProductSiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        PackageLines::expectNoPackage();
        // The server and the options are shared objects; ending them before and after each test
        // keeps a publisher or an option from leaking between tests.
        GameServer::end();
        Options::destroyInstance();
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(writable.path());
        files->setSearchPaths({writable.path()});
    }

    void TearDown() override {
        GameServer::end();
        Options::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({});
    }

    // The selected publisher's manifest entry with that site address.
    void publishSite(const std::string& site) {
        // ASSERT leaves only this helper on failure: the publisher is then not set up again, but
        // the calling test goes on.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeValueMapToFile(
            VariantMap{{GameServer::PUBLISHER_PRODUCTION, VariantMap{{GameServer::kSiteURLKey, site}}}},
            writable.file("game_manifest.plist")));
        // This must follow the write, as the site address is taken from the manifest. Tests call
        // the helper repeatedly to switch sites.
        GameServer::initPublisher();
    }

    TempDir writable;
    TestApplication application;
};

TEST_F(ProductSiteTest, PagesFollowTheSiteAddressWithOneSlash) {
    // Slashes at the end of the site are dropped before the path is added, however many there are;
    // an empty site gives an empty address, not a bare path.
    const std::pair<const char*, const char*> cases[] = {
        {"https://site.example", "https://site.example/faq/"},
        {"https://site.example/", "https://site.example/faq/"},
        {"https://site.example//", "https://site.example/faq/"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        publishSite(c.first);
        EXPECT_EQ(ProductSite::getPageURL("/faq/"), c.second);
    }
}

TEST_F(ProductSiteTest, TheSupportIdIsPercentEncodedIntoTheContactPage) {
    publishSite("https://site.example");
    // Encoding keeps the id a single value: in "x&cmd=delete" the & becomes %26 and the = becomes
    // %3D, so no second parameter appears. An empty id drops the whole query, question mark
    // included.
    const std::pair<const char*, const char*> cases[] = {
        {"AB12CD34EF", "https://site.example/FAQ/Contactus.aspx?SID=AB12CD34EF"},
        {"x&cmd=delete", "https://site.example/FAQ/Contactus.aspx?SID=x%26cmd%3Ddelete"},
        {"a b#c?d", "https://site.example/FAQ/Contactus.aspx?SID=a%20b%23c%3Fd"},
        {"", "https://site.example/FAQ/Contactus.aspx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(ProductSite::getContactPageURL(c.first), c.second);
    }
    publishSite("");
    EXPECT_EQ(ProductSite::getContactPageURL("AB12"), "") << "no site, no page";
}

TEST_F(ProductSiteTest, OpeningAPageWithoutASiteOpensNothingAndLogsTheCaller) {
    publishSite("");
    LogCapture log;
    // getPageURL gives an empty text here, and openPage takes that as the sign of a missing site.
    // The caller's name is passed in only for the log line.
    ProductSite::openPage(ProductSite::getPageURL("/faq/"), "Caller::tapped()");
    EXPECT_TRUE(
        log.contains("Caller::tapped() -> no product site configured [" + GameServer::PUBLISHER_PRODUCTION + "]"));
    EXPECT_EQ(application.getLastOpenedURL(), "");
    // The counterpart: a full address is opened although no site is configured, so the address
    // passed in decides, and the empty result above was not a deaf recorder.
    ProductSite::openPage("https://site.example/faq/", "Caller::tapped()");
    EXPECT_EQ(application.getLastOpenedURL(), "https://site.example/faq/");
}

} // namespace
