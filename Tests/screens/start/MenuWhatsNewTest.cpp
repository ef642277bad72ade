/*
 * Checks the news dialog: the address it loads, when its button can be pressed, what closing it
 * records and where its page may lead. The address comes from the language's string table, so a
 * test that needs another one rewrites the table before it creates the dialog. The web view is
 * driven by hand through finishLoading, failLoading and navigate, and the results are read from
 * the dialog, the log and the stored event number.
 */
#include "screens/start/MenuWhatsNew.h"

#include "ListDialogFixture.h"
#include "engine/Label.h"
#include "engine/UIButton.h"
#include "engine/UIWebView.h"
#include "foundation/LocalizationSystem.h"
#include "foundation/Options.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char kPage[] = "https://news.example/en/whats-new";

class MenuWhatsNewTest : public ListDialogFixture {
protected:
    void SetUp() override {
        ListDialogFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        useLink(kPage);
        // The login's event and the stored one differ, so a test can tell them apart afterwards: 6
        // means that the event was recorded as seen, 5 that nothing was written.
        GameServer::getInstance()->_showEventInfo = 6;
        Options::GetInstance()->SetOption(Options::STORE_SHOW_EVENT_INFO, 5);
    }

    // The language's page address, as its string table gives it.
    void useLink(const std::string& link) { useTable("\"LS_WHATS_NEW_LINK\" = \"" + link + "\";\n"); }
    // The localization system is destroyed and made again so that it reads the new table;
    // otherwise a dialog created later could still get the earlier link.
    void useTable(const std::string& text) {
        package.write("lang/localizable/en/Localizable.strings", text);
        LocalizationSystem::destroyInstance();
        LocalizationSystem::getInstance()->setLanguage("en");
    }

    static int seenEvent() { return Options::GetInstance()->GetOption(Options::STORE_SHOW_EVENT_INFO).asInt(); }

    // As a member it exists before set-up runs, so it also catches the lines that a dialog logs
    // while it is being created.
    LogCapture log;
};

TEST_F(MenuWhatsNewTest, ThePageOfTheLanguageLoadsScaledToFitWithTheButtonDisabled) {
    MenuWhatsNew* dialog = shown(MenuWhatsNew::create());
    ASSERT_NE(dialog, nullptr);
    engine::ui::WebView* page = dialog->getWebView();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getURL(), kPage);
    EXPECT_TRUE(page->isLoading());
    EXPECT_TRUE(page->getScalesPageToFit());
    EXPECT_EQ(page->getContentSize(), engine::Size(874, 480));
    EXPECT_EQ(dialog->getContent(), page);
    EXPECT_TRUE(log.contains(std::string("onWebViewShouldStartLoading, url is ") + kPage));
    ASSERT_NE(dialog->getBottomButton(), nullptr);
    EXPECT_EQ(dialog->getBottom(), dialog->getBottomButton());
    // The page is still loading at this point, so the button has to wait.
    EXPECT_FALSE(dialog->getBottomButton()->isEnabled());
    EXPECT_EQ(dynamic_cast<engine::Label*>(dialog->getHeader())->getString(), "LS_WHATS_NEW_TITLE");
}

TEST_F(MenuWhatsNewTest, ALoadedPageEnablesTheButtonAFailedOneLeavesItDisabled) {
    const struct {
        bool loads;
        const char* line;
    } cases[] = {{true, "onWebViewDidFinishLoading, url is "}, {false, "onWebViewDidFailLoading, url is "}};
    // One log serves both cases, but their lines differ, so the line of the first can't satisfy
    // the second.
    for (const auto& c : cases) {
        MenuWhatsNew* dialog = shown(MenuWhatsNew::create());
        ASSERT_NE(dialog, nullptr);
        if (c.loads) {
            dialog->getWebView()->finishLoading();
        } else {
            dialog->getWebView()->failLoading();
        }
        EXPECT_TRUE(log.contains(c.line + std::string(kPage)));
        EXPECT_EQ(dialog->getBottomButton()->isEnabled(), c.loads) << c.line;
        // Takes this dialog off the screen before the next case shows its own.
        dialog->removeFromParent();
    }
}

TEST_F(MenuWhatsNewTest, TheButtonRecordsTheLoginsEventAsSeenAndCloses) {
    MenuWhatsNew* dialog = shown(MenuWhatsNew::create());
    ASSERT_NE(dialog, nullptr);
    dialog->getWebView()->finishLoading();
    ASSERT_TRUE(dialog->getBottomButton()->isEnabled());
    tap(dialog->getBottomButton());
    // The number written is the event the server gave at login.
    EXPECT_EQ(seenEvent(), 6);
    EXPECT_TRUE(closedAndRemoved(dialog));
}

TEST_F(MenuWhatsNewTest, ClosingItAnyOtherWayRecordsNothing) {
    MenuWhatsNew* dialog = shown(MenuWhatsNew::create());
    ASSERT_NE(dialog, nullptr);
    // The page is fully loaded and the button enabled, as in the test before, so the way of
    // closing is the one thing that differs.
    dialog->getWebView()->finishLoading();
    EXPECT_TRUE(dialog->backButtonPressed());
    EXPECT_TRUE(closedAndRemoved(dialog));
    EXPECT_EQ(seenEvent(), 5);
}

TEST_F(MenuWhatsNewTest, ThePageMayLeadToWebAddressesOnAnyHostAndNowhereElse) {
    // The scheme decides: http and https pass with any host, even a bare IP address, and the other
    // four schemes are refused.
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"javascript:alert(document.cookie)", false},
        {"file:///data/data/kvr/shared_prefs/options.plist", false},
        {"intent://details#Intent;scheme=market;end", false},
        {"data:text/html;base64,PHNjcmlwdD4=", false},
        {"https://elsewhere.example/offer", true},
        {"http://10.1.2.3/promo", true},
    };
    MenuWhatsNew* dialog = shown(MenuWhatsNew::create());
    ASSERT_NE(dialog, nullptr);
    engine::ui::WebView* page = dialog->getWebView();
    page->finishLoading();
    // Holds the address the page should be on. From here on it hides the fixture's function of the
    // same name, which has already been called above.
    std::string shown = kPage;
    for (const auto& c : cases) {
        page->navigate(c.url);
        // A refused address must leave the page where it was, so the expected one moves on only
        // when a case is allowed. The four refused cases come first and all stay on the start
        // page.
        if (c.allowed) {
            shown = c.url;
        }
        EXPECT_EQ(page->getURL(), shown) << c.url;
        EXPECT_TRUE(log.contains(std::string("onWebViewShouldStartLoading, url is ") + c.url));
        // The log is kept over all cases, but the line contains the full address, so each case
        // finds only its own entry.
        EXPECT_EQ(log.contains(std::string("MenuWhatsNew::onWebViewShouldStartLoading() -> not a web address [") +
                               c.url + "]"),
                  !c.allowed)
            << c.url;
    }
}

// The start link goes through the same check as later navigation. A missing entry gives back its
// key, which has no scheme and is therefore refused as well.
TEST_F(MenuWhatsNewTest, AStartLinkThatIsNoWebAddressIsNotLoaded) {
    const struct {
        const char* table;
        const char* link;
    } cases[] = {
        {"\"LS_WHATS_NEW_LINK\" = \"file:///sdcard/page.html\";\n", "file:///sdcard/page.html"},
        {"", "LS_WHATS_NEW_LINK"}, // a table without the entry gives the key back
    };
    for (const auto& c : cases) {
        // Must come before the dialog is created, since the link is loaded at that moment.
        useTable(c.table);
        MenuWhatsNew* dialog = shown(MenuWhatsNew::create());
        ASSERT_NE(dialog, nullptr);
        // An empty address means that no load was begun. Nothing can then finish loading, so the
        // button stays disabled.
        EXPECT_EQ(dialog->getWebView()->getURL(), "") << c.link;
        EXPECT_FALSE(dialog->getWebView()->isLoading());
        EXPECT_TRUE(log.contains(std::string("MenuWhatsNew::onWebViewShouldStartLoading() -> not a web address [") +
                                 c.link + "]"));
        EXPECT_FALSE(dialog->getBottomButton()->isEnabled());
        dialog->removeFromParent();
    }
}

TEST_F(MenuWhatsNewTest, ThePageIsHiddenAndShownWithTheDialog) {
    MenuWhatsNew* dialog = shown(MenuWhatsNew::create());
    ASSERT_NE(dialog, nullptr);
    dialog->setVisible(false);
    // The flag is read from the web view itself. Hiding a parent node does not by itself change a
    // child's own flag, so the dialog has to pass the change on.
    EXPECT_FALSE(dialog->getWebView()->isVisible());
    dialog->setVisible(true);
    EXPECT_TRUE(dialog->getWebView()->isVisible());
}

} // namespace
