// Tab bars: selection bounds, one page and one tab on at a time, pageless tabs and
// the order of the tabs in both arrangements.
#include "ui/MenuTabs.h"

#include "DialogTestFixture.h"
#include "LogCapture.h"
#include "ui/ButtonToggle.h"
#include "ui/MenuHorizontalTabs.h"
#include "ui/MenuLayoutBox.h"
#include "ui/MenuVerticalTabs.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Builds tab bars in both arrangements, adds tabs with and without pages, and checks what a
// selection by index or by tap leaves visible and switched on. Each test creates a bar, adds its
// tabs and only then selects, because adding a tab selects nothing. A selection is judged from
// three sides: the tab the bar reports, the toggle state of the buttons and the visibility of the
// pages.
class MenuTabsTest : public DialogTestFixture {
protected:
    // The pattern matches any frame name, so one expectation covers the missing sprite frames of
    // both arrangements. It is registered before a test builds its bar.
    void SetUp() override {
        DialogTestFixture::SetUp();
        LogCapture::expect(std::regex(R"(Sprite::initWithSpriteFrameName\(\) -> frame not found \[.*\])"));
    }

    // Counts from the buttons' own toggle state and not from getSelectedTab(), so a tab left on
    // beside the selected one shows up as 2.
    static int tabsOn(MenuTabs* tabBar) {
        int on = 0;
        for (ButtonToggle* tab : tabBar->getTabs()) {
            on += tab->getToggleState() ? 1 : 0;
        }
        return on;
    }
};

TEST_F(MenuTabsTest, SelectingShowsOnePageAndLeavesOneTabOn) {
    MenuHorizontalTabs* tabBar = MenuHorizontalTabs::create(engine::Size(600, 400));
    ASSERT_NE(tabBar, nullptr);
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    tabBar->addTab("LS_FIRST", first);
    tabBar->addTab("LS_SECOND", second);
    EXPECT_EQ(tabBar->getSelectedTab(), nullptr) << "the owner selects the first page";
    EXPECT_EQ(tabBar->getPageSize(), engine::Size(580, 330));
    EXPECT_FALSE(first->isVisible());

    // With two tabs the valid indexes are 0 and 1, so -1 and 2 are the nearest values outside.
    // They are tried here with nothing selected, and 2 again below with the second tab selected.
    for (int outside : {-1, 2}) {
        tabBar->setSelectedTab(outside);
        EXPECT_EQ(tabBar->getSelectedTab(), nullptr) << outside;
        EXPECT_EQ(tabsOn(tabBar), 0) << outside;
    }
    tabBar->setSelectedTab(0);
    EXPECT_TRUE(first->isVisible());
    tabBar->setSelectedTab(1);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(tabsOn(tabBar), 1);
    EXPECT_EQ(tabBar->getSelectedTab(), tabBar->getTabs()[1]);
    tabBar->setSelectedTab(2);
    EXPECT_TRUE(second->isVisible()) << "an index outside the tabs changes nothing";
    EXPECT_EQ(tabBar->getSelectedTab(), tabBar->getTabs()[1]);
}

TEST_F(MenuTabsTest, ATabWithoutAPageAddsOnlyTheButton) {
    MenuVerticalTabs* tabBar = MenuVerticalTabs::create(engine::Size(800, 400));
    engine::Node* page = engine::Node::create();
    tabBar->addTab("LS_PAGE", page);
    // Taken after the first tab so that its page is already counted; the pageless tab must leave
    // this number as it is.
    const size_t containerChildren = tabBar->getContainer()->getChildren().size();
    tabBar->addTab("LS_EMPTY", nullptr);
    EXPECT_EQ(tabBar->getTabs().size(), 2u);
    EXPECT_EQ(tabBar->getContainer()->getChildren().size(), containerChildren);
    // The tag equals the tab's index, and a tab without a page takes its number like the others.
    EXPECT_EQ(tabBar->getTabs()[1]->getTag(), 1);
    // Selecting the page first makes its later hiding meaningful, since a page that was never
    // shown would be hidden anyway.
    tabBar->setSelectedTab(0);
    tabBar->setSelectedTab(1);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(tabsOn(tabBar), 1);
    EXPECT_EQ(tabBar->getPageSize(), engine::Size(560, 380));
}

TEST_F(MenuTabsTest, AVerticalBarPutsItsFirstTabOnTopAndAHorizontalOneOnTheLeft) {
    MenuVerticalTabs* column = MenuVerticalTabs::create(engine::Size(800, 400));
    MenuHorizontalTabs* row = MenuHorizontalTabs::create(engine::Size(800, 400));
    for (MenuTabs* tabBar : {static_cast<MenuTabs*>(column), static_cast<MenuTabs*>(row)}) {
        tabBar->addTab("LS_A", engine::Node::create());
        tabBar->addTab("LS_B", engine::Node::create());
    }
    // Y grows upwards, so the first tab of the column has the larger Y, while in the row it has
    // the smaller X.
    EXPECT_GT(column->getTabs()[0]->getPositionY(), column->getTabs()[1]->getPositionY());
    EXPECT_LT(row->getTabs()[0]->getPositionX(), row->getTabs()[1]->getPositionX());
}

TEST_F(MenuTabsTest, ATapSelectsTheTappedTabAndKeepsItSelected) {
    MenuHorizontalTabs* tabBar = MenuHorizontalTabs::create(engine::Size(600, 400));
    tabBar->setPosition(engine::Vec2(640, 360));
    scene->addChild(tabBar);
    tabBar->addTab("LS_A", engine::Node::create());
    tabBar->addTab("LS_B", engine::Node::create());
    tabBar->setSelectedTab(0);
    frames(2, 0.1f);
    LogCapture::expect("btnTabTapped tag:1");
    tapAt(centreOf(tabBar->getTabs()[1]));
    frames(2, 0.1f);
    EXPECT_EQ(tabBar->getSelectedTab(), tabBar->getTabs()[1]);
    // A second tap on the tab that is already on must not toggle it off, or the bar would be left
    // with no tab on.
    tapAt(centreOf(tabBar->getTabs()[1]));
    frames(2, 0.1f);
    EXPECT_EQ(tabBar->getSelectedTab(), tabBar->getTabs()[1]);
    EXPECT_EQ(tabsOn(tabBar), 1);
}

} // namespace
