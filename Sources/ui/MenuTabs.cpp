/*
 * Ties each toggle button to its page by storing the page as the button's user object, so a tap
 * leads through the button's tag to setSelectedTab, which swaps the visible pages. A derived class
 * must set tabBox before the first addTab, since init leaves it null.
 */
#include "ui/MenuTabs.h"

#include "foundation/KVLog.h"
#include "ui/ButtonToggle.h"
#include "ui/ButtonToggleText.h"
#include "ui/MenuLayoutBox.h"

MenuTabs::~MenuTabs() = default;

bool MenuTabs::init(const engine::Size& size) {
    if (!engine::ui::Widget::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setContentSize(size);
    // The margin is the total per axis: 600 by 400 gives 580 by 380, which leaves 10 on each side
    // once centred.
    innerSize = engine::Size(size.width - kInnerMargin, size.height - kInnerMargin);
    container = engine::Node::create();
    container->setContentSize(innerSize);
    container->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    container->setPositionNormalized(engine::Vec2(0.5f, 0.5f));
    addChild(container);
    pageSize = engine::Size();
    return true;
}

void MenuTabs::addTab(const std::string& titleKey, engine::Node* page) {
    addTab(ButtonToggleText::create(titleKey, titleKey), page);
}

void MenuTabs::addTab(ButtonToggle* tab, engine::Node* page) {
    if (!tab) {
        return;
    }
    tab->addClickEventListener([this, tab](engine::Ref*) { btnTabTapped(tab); });
    // The tag is the tab's index in tabs, so it must be taken before push_back; the first tab gets
    // 0.
    tab->setTag(static_cast<int>(tabs.size()));
    tabs.push_back(tab);
    tabBox->addChild(tab);
    tab->setUserObject(page);
    pages.emplace_back(page, tab);
    // A null page arrives here too, so overrides must accept it.
    addTabContent(page);
}

engine::Node* MenuTabs::pageOf(ButtonToggle* tab) { return dynamic_cast<engine::Node*>(tab->getUserObject()); }

void MenuTabs::setSelectedTab(int index) {
    if (index < 0 || index >= static_cast<int>(tabs.size())) {
        return;
    }
    // Only the previously selected page is hidden; other pages keep the visibility they had.
    if (selectedTab) {
        selectedTab->setToggleState(false);
        if (engine::Node* page = pageOf(selectedTab)) {
            page->setVisible(false);
        }
    }
    selectedTab = tabs[static_cast<size_t>(index)];
    selectedTab->setToggleState(true);
    if (engine::Node* page = pageOf(selectedTab)) {
        page->setVisible(true);
    }
}

void MenuTabs::btnTabTapped(ButtonToggle* tab) {
    KVLog("btnTabTapped tag:%d", tab->getTag());
    setSelectedTab(tab->getTag());
}
