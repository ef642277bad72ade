/*
 * Drives the web page of the news dialog by hand and checks where it goes, what it logs and
 * whether it is visible. The tests open a dialog through shown() of the fixture, take the web view
 * from it and call its loading steps directly. The outcome is read from the view's address and
 * from a log capture that lives as long as the test.
 */
#include "screens/start/MenuNews.h"

#include "ListDialogFixture.h"
#include "engine/Label.h"
#include "engine/UIWebView.h"
#include "foundation/LocalizationSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MenuNewsTest : public ListDialogFixture {
protected:
    void SetUp() override {
        ListDialogFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        package.write("lang/localizable/en/Localizable.strings", "\"LS_NEWS\" = \"Fleet news\";\n");
        // A new instance is needed for the title just written to be found.
        LocalizationSystem::destroyInstance();
        LocalizationSystem::getInstance()->setLanguage("en");
    }

    LogCapture log;
};

TEST_F(MenuNewsTest, TheGivenPageLoadsUnderTheLocalisedTitleWithNoBottomRow) {
    MenuNews* dialog = shown(MenuNews::create("LS_NEWS", "https://fleet.example/news/12"));
    ASSERT_NE(dialog, nullptr);
    engine::ui::WebView* page = dialog->getWebView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getURL(), "https://fleet.example/news/12");
    EXPECT_TRUE(page->getScalesPageToFit());
    EXPECT_EQ(page->getContentSize(), engine::Size(874, 510));
    EXPECT_EQ(dialog->getContent(), page);
    EXPECT_EQ(dialog->getBottom(), nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(dialog->getHeader())->getString(), "Fleet news");
    page->finishLoading();
    // The failure is reported for the page moved to, 13, and not for the one that finished before.
    page->navigate("https://fleet.example/news/13");
    page->failLoading();
    EXPECT_TRUE(log.contains("onWebViewShouldStartLoading, url is https://fleet.example/news/12"));
    EXPECT_TRUE(log.contains("onWebViewDidFinishLoading, url is https://fleet.example/news/12"));
    EXPECT_TRUE(log.contains("onWebViewDidFailLoading, url is https://fleet.example/news/13"));
    EXPECT_FALSE(dialog->isClosing()) << "a failed page leaves the dialog open";
}

TEST_F(MenuNewsTest, ThePageMayLeadToWebAddressesOnAnyHostAndNowhereElse) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"javascript:void(0)", false}, {"file:///etc/hosts", false},     {"intent://open#Intent;end", false},
        {"data:text/html,hi", false},  {"https://other.example/", true},
    };
    MenuNews* dialog = shown(MenuNews::create("LS_NEWS", "http://fleet.example/"));
    ASSERT_NE(dialog, nullptr);
    engine::ui::WebView* page = dialog->getWebView();
    // From here on this name hides the fixture's shown(), so the dialog has to be opened before
    // it.
    std::string shown = "http://fleet.example/";
    for (const auto& c : cases) {
        page->navigate(c.url);
        if (c.allowed) {
            shown = c.url;
        }
        // A refused address leaves the page where it was. The first four cases therefore still
        // expect the start page, and the fifth, on another host, replaces it.
        EXPECT_EQ(page->getURL(), shown) << c.url;
        EXPECT_EQ(
            log.contains(std::string("MenuNews::onWebViewShouldStartLoading() -> not a web address [") + c.url + "]"),
            !c.allowed)
            << c.url;
    }
}

TEST_F(MenuNewsTest, ThePageIsHiddenAndShownWithTheDialog) {
    MenuNews* dialog = shown(MenuNews::create("LS_NEWS", "https://fleet.example/"));
    ASSERT_NE(dialog, nullptr);
    dialog->setVisible(false);
    EXPECT_FALSE(dialog->getWebView()->isVisible());
    dialog->setVisible(true);
    EXPECT_TRUE(dialog->getWebView()->isVisible());
}

} // namespace
