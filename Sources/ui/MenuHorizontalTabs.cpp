/*
 * Arranges a tab row along the top edge and the pages beneath it, using the container and inner
 * size inherited from MenuTabs. The base init must therefore run first; init then places the row
 * and derives the page size, and addTabContent places each page.
 */
#include "ui/MenuHorizontalTabs.h"

#include "ui/MenuLayoutBoxHorizontal.h"

#include <new>

namespace {

// The height of the tab row above the pages.
constexpr float kTabRowHeight = 50.0f;

} // namespace

MenuHorizontalTabs* MenuHorizontalTabs::create(const engine::Size& size) {
    auto* tabBar = new (std::nothrow) MenuHorizontalTabs();
    if (tabBar && tabBar->init(size)) {
        tabBar->autorelease();
        return tabBar;
    }
    delete tabBar;
    return nullptr;
}

bool MenuHorizontalTabs::init(const engine::Size& size) {
    if (!MenuTabs::init(size)) {
        return false;
    }
    tabBox = MenuLayoutBoxHorizontal::create(kTabSpacing);
    tabBox->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    tabBox->setPosition(engine::Vec2(0.0f, innerSize.height));
    container->addChild(tabBox);
    // With an inner height of 400 the pages get 350, the row keeping its 50.
    pageSize = engine::Size(innerSize.width, innerSize.height - kTabRowHeight);
    return true;
}

std::string MenuHorizontalTabs::getDescription() const { return "MenuHorizontalTabs"; }

void MenuHorizontalTabs::addTabContent(engine::Node* page) {
    if (!page) {
        return;
    }
    page->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    page->setPosition(engine::Vec2(innerSize.width / 2.0f, 0.0f));
    // Pages share one spot, so each is added hidden.
    page->setVisible(false);
    container->addChild(page);
}
