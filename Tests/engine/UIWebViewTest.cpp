/*
 * Follows the loading state of a web view, with the test itself ending each load through
 * finishLoading() or failLoading(). Both loadURL() and navigate() first ask the start callback, if
 * one is set; only when it agrees do the address and the loading flag change. listen() writes the
 * callbacks into `events` as text, so their order and addresses are compared together.
 */
#include "engine/UIWebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ui::WebView;

class UIWebViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = WebView::create();
        view->retain();
    }
    void TearDown() override { view->release(); }

    // Every callback writes what it saw into `events`.
    void listen(bool allow) {
        // `allow` is captured by value because the callback runs after listen() has returned.
        view->setOnShouldStartLoading([this, allow](WebView* from, const std::string& url) {
            EXPECT_EQ(from, view);
            events.push_back("start " + url);
            return allow;
        });
        view->setOnDidFinishLoading([this](WebView*, const std::string& url) { events.push_back("finish " + url); });
        view->setOnDidFailLoading([this](WebView*, const std::string& url) { events.push_back("fail " + url); });
    }

    WebView* view = nullptr;
    std::vector<std::string> events;
};

TEST_F(UIWebViewTest, AnAllowedLoadShowsTheAddressUntilItFinishesOrFails) {
    listen(true);
    view->loadURL("https://a.example/news");
    EXPECT_EQ(view->getURL(), "https://a.example/news");
    EXPECT_TRUE(view->isLoading());
    view->finishLoading();
    EXPECT_FALSE(view->isLoading());
    // The load has already ended, so these two calls must leave no entry; the failLoading() after
    // navigate() has a new load to end.
    view->finishLoading();
    view->failLoading();
    view->navigate("https://a.example/next");
    view->failLoading();
    EXPECT_EQ(events, (std::vector<std::string>{"start https://a.example/news", "finish https://a.example/news",
                                                "start https://a.example/next", "fail https://a.example/next"}))
        << "an ended load reports nothing more";
    EXPECT_EQ(view->getURL(), "https://a.example/next");
}

TEST_F(UIWebViewTest, ARefusedNavigationLeavesThePageAsItWas) {
    view->loadURL("https://a.example/news");
    view->finishLoading();
    // Listening starts after the first page has finished, so `events` holds only the refused
    // attempts.
    listen(false);
    view->navigate("file:///etc/passwd");
    view->loadURL("javascript:alert(1)");
    EXPECT_EQ(view->getURL(), "https://a.example/news");
    EXPECT_FALSE(view->isLoading());
    // A refusal starts no load, so there is nothing to finish and no "finish" entry may appear.
    view->finishLoading();
    EXPECT_EQ(events, (std::vector<std::string>{"start file:///etc/passwd", "start javascript:alert(1)"}));
}

TEST_F(UIWebViewTest, WithoutCallbacksEveryLoadGoesAheadQuietly) {
    view->setScalesPageToFit(true);
    view->loadURL("http://b.example/");
    EXPECT_TRUE(view->isLoading());
    view->failLoading();
    EXPECT_FALSE(view->isLoading());
    EXPECT_TRUE(view->getScalesPageToFit());
}

} // namespace
