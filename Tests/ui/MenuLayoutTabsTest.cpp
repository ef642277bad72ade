/*
 * Checks a tab strip that lays out toggle buttons in a row, links each to an index and a content
 * node, and switches contents when a tab is chosen. Selection from code and a tap on a button end
 * in the same state change and the same callback. The strip only shows and hides the contents; it
 * does not add them to a parent.
 */
#include "ui/MenuLayoutTabs.h"
#include "PackageLines.h"

#include "engine/Director.h"
#include "ui/ButtonToggle.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class MenuLayoutTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::destroyInstance();
        tabs = MenuLayoutTabs::createHorizontal(4);
        // Each report is recorded with its sender, so the tests can check both the order and the
        // number of callbacks.
        tabs->tabChangedCallback = [this](MenuLayoutTabs* sender, int index) { calls.emplace_back(sender, index); };
        for (int i = 0; i < 3; ++i) {
            pages.push_back(engine::Node::create());
            ButtonToggle* button = ButtonToggle::create();
            button->setContentSize(engine::Size(30, 10));
            tabs->addTabWithButton(button, pages.back());
        }
    }
    void TearDown() override { engine::Director::destroyInstance(); }

    MenuLayoutTabs* tabs = nullptr;
    std::vector<engine::Node*> pages;
    std::vector<std::pair<MenuLayoutTabs*, int>> calls;
};

TEST_F(MenuLayoutTabsTest, EachButtonCarriesItsIndexAndContent) {
    PackageLines::expectNoPackage();
    EXPECT_EQ(tabs->getTabCount(), 3u);
    // Three 30-wide buttons with two gaps of 4 make 3 * 30 + 2 * 4 = 98.
    EXPECT_EQ(tabs->getContentSize(), engine::Size(98, 10)) << "the strip is a row of its buttons";
    EXPECT_EQ(tabs->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs->getTabButton(i)->getTag(), i);
        EXPECT_EQ(tabs->getTabButton(i)->getUserObject(), pages[static_cast<size_t>(i)]);
        EXPECT_EQ(pages[static_cast<size_t>(i)]->getParent(), nullptr) << "the screen places the contents";
    }
    EXPECT_EQ(tabs->getTabButton(3), nullptr);
    EXPECT_EQ(tabs->getTabButton(-1), nullptr);
    engine::Node* other = engine::Node::create();
    // Replacing a tab's content keeps its button, which now carries the new node as its user
    // object.
    tabs->setTab(1, other);
    EXPECT_EQ(tabs->getTabButton(1)->getUserObject(), other);
}

TEST_F(MenuLayoutTabsTest, SelectingATabSwitchesButtonsAndContents) {
    PackageLines::expectNoPackage();
    // Three tabs accept the indexes 0 to 2. Anything else is ignored without a callback, and since
    // nothing was selected before, there is still no selected button.
    tabs->setSelectedTab(5);
    tabs->setSelectedTab(-1);
    EXPECT_TRUE(calls.empty()) << "out of range: nothing";
    EXPECT_EQ(tabs->getSelectedTabButton(), nullptr);
    tabs->setSelectedTab(0);
    tabs->btnTabTapped(tabs->getTabButton(2));
    EXPECT_FALSE(tabs->getTabButton(0)->getToggleState());
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_TRUE(tabs->getTabButton(2)->getToggleState());
    EXPECT_TRUE(pages[2]->isVisible());
    EXPECT_EQ(tabs->getSelectedTabButton(), tabs->getTabButton(2));
    // Choosing the current tab again must not toggle its button off. It still notifies, which is
    // why the expected list ends with index 2 twice.
    tabs->setSelectedTab(2);
    EXPECT_TRUE(tabs->getTabButton(2)->getToggleState()) << "selecting it again keeps it on";
    EXPECT_EQ(calls, (std::vector<std::pair<MenuLayoutTabs*, int>>{{tabs, 0}, {tabs, 2}, {tabs, 2}}));
}

} // namespace
